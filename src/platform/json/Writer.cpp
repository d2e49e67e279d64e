/*
 * Turns a Value into compact JSON text: EmitValue drives a RapidJSON writer over a local buffer,
 * which is copied out before it dies.
 */
#include "platform/json/Writer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/json/Converters.h"

namespace platform::json {

std::string Serialize(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    EmitValue(writer, value);
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace platform::json
