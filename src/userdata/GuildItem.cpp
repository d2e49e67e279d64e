/*
 * Turns a guild object from the service's JSON into a GuildItem or a message saying what was
 * wrong. ParseObject runs every read through one reader, which notes the first failure and carries
 * on, and looks at that note once at the end. A half-filled item therefore never reaches the
 * caller.
 */
#include "userdata/GuildItem.h"

#include <stdexcept>

#include "platform/json/Converters.h"

namespace Data {
namespace {

using platform::json::Value;
using Failure = platform::Unexpected<std::string>;

// Reads the guild's values one by one and remembers the first that was missing or wrong.
class GuildReader {
public:
    explicit GuildReader(const Value& guild) : guild_(guild) {}

    // A null counts as present and leaves the text unset, while an absent key or another kind of
    // value is a failure.
    void Text(const char* key, std::optional<std::string>& out) {
        if (const Value* value = Required(key)) {
            if (value->IsString()) {
                out = value->GetString();
            } else if (!value->IsNull()) {
                Fail(key);
            }
        }
    }

    // Integers come as numbers or as their text.
    void Integer(const char* key, std::int32_t& out, bool onlyWhenPresent = false) {
        // With onlyWhenPresent an absent key is no failure and out keeps its value; a key that is
        // there must still be readable.
        const Value* value = onlyWhenPresent ? guild_.Find(key) : Required(key);
        if (!value) return;
        const auto number = value->IsString() ? platform::json::Read<std::int32_t>(NumberFromText(value->GetString()))
                                              : platform::json::Read<std::int32_t>(*value);
        if (number) {
            out = *number;
        } else {
            Fail(key);
        }
    }

    void ViceMasters(std::map<std::string, std::string>& out) {
        const Value* list = Required("viceMasterList");
        if (!list) return;
        if (!list->IsArray()) return Fail("viceMasterList");
        for (const Value& member : list->GetItems()) {
            const Value* key = member.Find("inDate");
            const Value* nickname = member.Find("nickname");
            if (!key || !nickname || !key->IsString() || !nickname->IsString()) return Fail("viceMasterList");
            // A key that occurs twice keeps the later nickname. Entries stored before a bad member
            // stay in the map, but the failure makes ParseObject drop the whole item.
            out.insert_or_assign(key->GetString(), nickname->GetString());
        }
    }

    const std::optional<std::string>& error() const { return error_; }

private:
    static Value NumberFromText(const std::string& text) {
        try {
            return Value::Number(text);
        } catch (const std::invalid_argument&) {
            // The exception ends here, and Integer reads this default value in place of a number.
            return Value();
        }
    }

    const Value* Required(const char* key) {
        const Value* value = guild_.Find(key);
        if (!value) Fail(key);
        return value;
    }

    void Fail(const char* key) {
        // Later failures do not replace the first, so the message names the earliest key in
        // reading order.
        if (!error_) error_ = std::string("the guild reply's \"") + key + "\" is missing or unreadable";
    }

    // Held by reference, so the guild value must outlive the reader.
    const Value& guild_;
    std::optional<std::string> error_;
};

}  // namespace

platform::Expected<GuildItem, std::string> GuildItem::Parse(const Value& reply) {
    const Value* guild = reply.Find("guild");
    if (!guild || !guild->IsObject()) return Failure{"the guild reply has no \"guild\" object"};
    return ParseObject(*guild);
}

platform::Expected<GuildItem, std::string> GuildItem::ParseObject(const Value& guild) {
    if (!guild.IsObject()) return Failure{"a guild is not an object"};
    GuildItem item;
    GuildReader read(guild);
    read.Integer("memberCount", item.memberCount);
    read.Text("masterNickname", item.masterNickname);
    read.Text("inDate", item.inDate);
    read.Text("guildName", item.guildName);
    read.Integer("goodsCount", item.goodsCount);
    if (const Value* registration = guild.Find("_immediateRegistration")) {
        // Only the exact text "True" sets the flag; "true" or a JSON boolean gives false without a
        // failure.
        item._immediateRegistration = registration->IsString() && registration->GetString() == "True";
    }
    // Text insists on its key, so this optional one is looked up beforehand.
    if (guild.Find("_countryCode")) read.Text("_countryCode", item._countryCode);
    read.Integer("flagColor", item.flagColor, true);
    read.Integer("flagSymbol", item.flagSymbol, true);
    read.Integer("level", item.level, true);
    read.Text("masterInDate", item.masterInDate);
    read.ViceMasters(item.viceMasterList);
    read.Text("description", item.description);
    if (read.error()) return Failure{*read.error()};
    return item;
}

}  // namespace Data
