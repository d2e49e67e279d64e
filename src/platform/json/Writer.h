#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>
#include <string>
#include <string_view>

#include "platform/json/Value.h"

namespace platform::json {

// RapidJSON's compact writer, with keys that need no escaping copied as they are: a large save
// record spends most of its writing on its many short keys.
class TextWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    explicit TextWriter(rapidjson::StringBuffer& buffer) : Writer(buffer) {}

    void PlainKey(std::string_view name) {
        Prefix(rapidjson::kStringType);
        char* out = os_->Push(name.size() + 2);
        out[0] = '"';
        std::memcpy(out + 1, name.data(), name.size());
        out[name.size() + 1] = '"';
    }
};

// Compact JSON text of value: members in their order, number literals written bare as they are.
std::string Serialize(const Value& value);

} // namespace platform::json
