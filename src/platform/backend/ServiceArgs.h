#pragma once

// Reading a call's arguments and making the service's failure replies; shared by the parts of
// ServiceCore.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/ServiceCore.h"
#include "platform/json/Value.h"

namespace platform::backend::args {

// A text member of at most maxLength bytes, with no control characters.
std::optional<std::string> Text(const json::Value& args, std::string_view key, std::size_t maxLength);
// An integer member (a JSON number, or a text of digits) within [low, high].
std::optional<std::int64_t> Int(const json::Value& args, std::string_view key, std::int64_t low, std::int64_t high);
std::optional<bool> Bool(const json::Value& args, std::string_view key);
// A key of a row, guild, post or player made by the service.
std::optional<std::string> Key(const json::Value& args, std::string_view key);

json::Value Str(std::string text);
json::Value Num(std::int64_t number);

ServiceReply BadParameter(std::string_view what);
ServiceReply NotFound(std::string_view what);
ServiceReply Forbidden(std::string_view what);
ServiceReply Precondition(std::string_view what);

// Reward lines as stored, and as each reply shape gives them.
std::string ItemsToJson(const std::vector<ServiceItem>& items);
std::vector<ServiceItem> ItemsFromJson(std::string_view text);

}  // namespace platform::backend::args
