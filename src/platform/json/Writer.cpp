#include "platform/json/Writer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace platform::json {

namespace {

using TextWriter = rapidjson::Writer<rapidjson::StringBuffer>;

rapidjson::SizeType Length(std::string_view text) { return static_cast<rapidjson::SizeType>(text.size()); }

void WriteValue(TextWriter& writer, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        writer.Null();
        break;
    case Value::Kind::Bool:
        writer.Bool(value.GetBool());
        break;
    case Value::Kind::Number: {
        const std::string_view literal = value.GetNumberText();
        writer.RawValue(literal.data(), literal.size(), rapidjson::kNumberType);
        break;
    }
    case Value::Kind::String:
        writer.String(value.GetString().data(), Length(value.GetString()));
        break;
    case Value::Kind::Array:
        writer.StartArray();
        for (const Value& item : value.GetItems()) {
            WriteValue(writer, item);
        }
        writer.EndArray();
        break;
    case Value::Kind::Object:
        writer.StartObject();
        for (const Value::Member& member : value.GetMembers()) {
            writer.Key(member.key.data(), Length(member.key));
            WriteValue(writer, member.value);
        }
        writer.EndObject();
        break;
    }
}

} // namespace

std::string Serialize(const Value& value) {
    rapidjson::StringBuffer buffer;
    TextWriter writer(buffer);
    WriteValue(writer, value);
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace platform::json
