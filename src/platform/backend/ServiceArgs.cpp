/*
 * Reads typed arguments out of a JSON object, builds the service's error replies, and turns reward
 * items into JSON text and back. Each reader gives nullopt for a missing member, a wrong type or a
 * value outside its limits, so a caller needs one test before it answers BadParameter. Key builds
 * on Text, and ItemsFromJson applies Text and Int to stored entries too.
 */
#include "platform/backend/ServiceArgs.h"

#include <charconv>

#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace platform::backend::args {
namespace {

// The whole text must be one integer: "12x", "1.5", "+3" and empty text are refused, and so is a
// value beyond 64 bits.
std::optional<std::int64_t> ParseInt(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> Text(const json::Value& args, std::string_view key, std::size_t maxLength) {
    const json::Value* value = args.Find(key);
    // The length is counted in bytes, so a Korean syllable in UTF-8 uses three. Empty text is
    // accepted here.
    if (!value || !value->IsString() || value->GetString().size() > maxLength) return std::nullopt;
    for (const char c : value->GetString()) {
        // The cast keeps UTF-8 bytes from 0x80 up from turning negative where char is signed and
        // being refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
    }
    return value->GetString();
}

std::optional<std::int64_t> Int(const json::Value& args, std::string_view key, std::int64_t low, std::int64_t high) {
    const json::Value* value = args.Find(key);
    std::optional<std::int64_t> number;
    if (value && value->IsNumber()) number = ParseInt(value->GetNumberText());
    // Lets 64-bit values travel as text, since many JSON readers lose precision above 2^53.
    if (value && value->IsString()) number = ParseInt(value->GetString());
    if (!number || *number < low || *number > high) return std::nullopt;
    return number;
}

std::optional<bool> Bool(const json::Value& args, std::string_view key) {
    const json::Value* value = args.Find(key);
    if (!value || !value->IsBool()) return std::nullopt;
    return value->GetBool();
}

// At most 64 characters, not empty, and only ASCII letters, digits and hyphens, which a
// 36-character UUID fits.
std::optional<std::string> Key(const json::Value& args, std::string_view key) {
    std::optional<std::string> text = Text(args, key, 64);
    if (!text || text->empty()) return std::nullopt;
    for (const char c : *text) {
        const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        if (!allowed) return std::nullopt;
    }
    return text;
}

json::Value Str(std::string text) { return json::Value::String(std::move(text)); }
// Keeps the number as decimal text, so no digit is lost to a double.
json::Value Num(std::int64_t number) { return json::Value::Number(std::to_string(number)); }

// BadParameter("nickname") gives status 400 with the message "bad nickname".
ServiceReply BadParameter(std::string_view what) {
    return ServiceReply::Fail(400, "BadParameterException", "bad " + std::string(what));
}
ServiceReply NotFound(std::string_view what) {
    return ServiceReply::Fail(404, "NotFoundException", std::string(what) + " not found");
}
ServiceReply Forbidden(std::string_view what) {
    return ServiceReply::Fail(403, "ForbiddenException", "forbidden " + std::string(what));
}
// Passes the text on as the whole message, with nothing added.
ServiceReply Precondition(std::string_view what) {
    return ServiceReply::Fail(412, "PreconditionFailed", std::string(what));
}

std::string ItemsToJson(const std::vector<ServiceItem>& items) {
    json::Value list = json::Value::EmptyArray();
    for (const ServiceItem& item : items) {
        json::Value entry = json::Value::EmptyObject();
        entry.Add("name", Str(item.name));
        entry.Add("count", Num(item.count));
        entry.Add("id", Num(item.id));
        list.Push(std::move(entry));
    }
    return json::Serialize(list);
}

// Text that is not a JSON array gives an empty list. An entry with a missing or refused member,
// such as a negative count, is dropped alone and the others are kept.
std::vector<ServiceItem> ItemsFromJson(std::string_view text) {
    std::vector<ServiceItem> items;
    const auto parsed = json::Parse(text);
    if (!parsed || !parsed->IsArray()) return items;
    for (const json::Value& entry : parsed->GetItems()) {
        const auto name = Text(entry, "name", 64);
        const auto count = Int(entry, "count", 0, INT64_MAX);
        const auto id = Int(entry, "id", INT64_MIN, INT64_MAX);
        if (name && count && id) items.push_back({*name, *count, *id});
    }
    return items;
}

}  // namespace platform::backend::args
