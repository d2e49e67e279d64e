#pragma once

#include <string>

#include "platform/json/Value.h"

namespace platform::json {

// Compact JSON text of value: members in their order, number literals written bare as they are.
std::string Serialize(const Value& value);

} // namespace platform::json
