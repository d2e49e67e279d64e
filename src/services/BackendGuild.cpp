// The guild requests of BackendManager.

#include "engine/Log.h"
#include "services/BackendManager.h"
#include "services/ReplyText.h"
#include "userdata/UserInfo.h"

namespace Managers {
namespace {

using platform::backend::ServiceReply;
using platform::json::Value;

// The number travels as its decimal text, so 7 is built from "7" but stays a JSON number rather
// than a string.
Value Int(int number) { return Value::Number(std::to_string(number)); }

}  // namespace

// True means the saved guild record was parsed from this very reply. A refused request returns
// before the record is touched, and a reply that arrives but does not parse is logged as an error
// and counts as false too.
bool BackendManager::ReadMyGuild() {
    const ServiceReply reply = social().GetMyGuild();
    if (!reply.ok()) {
        engine::Log::Info("===> 길드 가입 안했어");
        return false;
    }
    engine::Log::Info("===> My Guild : ", Body(reply));
    // UserGuildParse returns its error, so a set result is the failure branch.
    if (auto error = Data::UserInfo::saved.UserGuildParse(reply.body)) {
        engine::Log::Error("Guild: ", error->message);
        return false;
    }
    return true;
}

// The request is keyed by the inDate in the saved guild record, so the members are those of the
// guild read last. The record has to be filled first, which is why the callers that refresh both
// run ReadMyGuild before this.
bool BackendManager::ReadGuildMembers() {
    const auto& guild = Data::UserInfo::saved.guild;
    // Both tests are needed before inDate is dereferenced below: after IWithdrawGuild the record
    // is still present, but it is a blank GuildItem, so its presence alone does not mean
    // membership.
    if (!guild || !guild->inDate) {
        engine::Log::Info("===> 길드 회원 리스트 실패 : no guild");
        return false;
    }
    const ServiceReply reply = social().GetGuildMembers(*guild->inDate, kGuildMemberLimit);
    if (!reply.ok()) {
        engine::Log::Info("===> 길드 회원 리스트 실패 : ", Described(reply));
        return false;
    }
    engine::Log::Info("===> 길드 회원 리스트 : ", Body(reply));
    // Reached only with a good reply, so a failed request keeps the member list that was there
    // before.
    ServerLists::I().UpdateGuildMemberList(ListOf(reply, "rows"));
    return true;
}

engine::Routine BackendManager::GetMyGuildInfo(std::function<void(bool)> callback) {
    // The order matters: the member request takes its key from the record the guild read has just
    // written, and && sends no member request when that read failed.
    const bool ok = ReadMyGuild() && ReadGuildMembers();
    if (callback) callback(ok);
    // co_return is what makes this body a coroutine. With no co_await in it, it runs from the
    // first request to the callback without suspending.
    co_return;
}

engine::Routine BackendManager::GetMyGuild(std::function<void(bool)> callback) {
    const bool ok = ReadMyGuild();
    if (callback) callback(ok);
    co_return;
}

// Works from the guild already in the saved record and does not refresh it; without one the
// callback hears false and no request is sent.
engine::Routine BackendManager::GetGuildMemberList(std::function<void(bool)> callback) {
    const bool ok = ReadGuildMembers();
    if (callback) callback(ok);
    co_return;
}

engine::Routine BackendManager::GetGuildList() {
    const ServiceReply reply = social().GetGuildList(guildFirstKey, guildLimit);
    engine::Log::Info("===> ", reply.ok() ? Body(reply) : Described(reply));
    if (reply.ok()) {
        ServerLists::I().UpdateGuildList(ListOf(reply, "rows"));
        engine::Log::Info("===> 길드 정보 업데이트");
    } else {
        engine::Log::Info("===> 길드가 없음");
    }
    co_return;
}

// The creation step shared by CreateGuild and CreateGuildV3. It leaves the saved guild record
// alone, so a new guild shows there only after a later read.
bool BackendManager::CreateGuildRequest(const std::string& name, const std::string& desc, int flag, int symbol) {
    Value metadata = Value::EmptyObject();
    metadata.Add("description", Value::String(desc));
    metadata.Add(GUILD_META_FLAG, Int(flag));
    metadata.Add(GUILD_META_SYMBOL, Int(symbol));
    metadata.Add(GUILD_META_LEVEL, Value::String("1"));
    const ServiceReply reply = social().CreateGuild(name, kGuildGoodsCount, metadata);
    if (!reply.ok()) {
        // Called for the toast it shows; the classification it returns is not needed, since the
        // callers learn only whether the guild was made.
        CheckErrorStatus(reply);
        engine::Log::Info("===> 길드 생성 실패 : ", Described(reply));
        return false;
    }
    engine::Log::Info("===> 길드 생성 완료 : ", Body(reply));
    return true;
}

// A refusal is logged and told by the return value alone. GuildRegistrationValueV3 hands that
// value to its callback, while CreateGuild drops it.
bool BackendManager::SetJoinRule(bool autoJoin) {
    const ServiceReply reply = social().SetGuildJoinRule(autoJoin);
    if (!reply.ok()) {
        engine::Log::Info("===> 길드 가입 방법 변경 실패 : ", Described(reply));
        return false;
    }
    engine::Log::Info("===> 길드 가입 방법 : ", autoJoin ? "True" : "False");
    engine::Log::Info("===> 길드 가입 방법 변경 완료 : ", Body(reply));
    return true;
}

// The texts are taken by value so that the coroutine frame owns them and does not depend on the
// caller's strings staying alive.
engine::Routine BackendManager::CreateGuild(std::string name, std::string desc, int flag, int symbol, bool autoJoin,
                                            std::function<void(bool)> callback) {
    // The joining rule's outcome is not reported: the caller reads the guild next.
    const bool made = CreateGuildRequest(name, desc, flag, symbol);
    // A second request, sent only once the guild exists, as it names no guild itself. If it fails,
    // the guild stays and the callback still hears true.
    if (made) SetJoinRule(autoJoin);
    if (callback) callback(made);
    co_return;
}

engine::Routine BackendManager::CreateGuildV3(std::string name, std::string desc, int flag, int symbol,
                                              std::function<void(bool)> callback) {
    const bool ok = CreateGuildRequest(name, desc, flag, symbol);
    if (callback) callback(ok);
    co_return;
}

engine::Routine BackendManager::GuildRegistrationValueV3(bool autoJoin, std::function<void(bool)> callback) {
    const bool ok = SetJoinRule(autoJoin);
    if (callback) callback(ok);
    co_return;
}

engine::Routine BackendManager::ApplyGuild(std::string indate, std::function<void(bool)> callback) {
    const ServiceReply reply = social().ApplyGuild(indate);
    engine::Log::Info("ApplyGuild ===> ", reply.ok() ? Body(reply) : Described(reply));
    if (!reply.ok()) {
        CheckErrorStatus(reply);
        // A refusal ends here without reading the guild, so the saved record and member list stay
        // as they were.
        if (callback) callback(false);
        co_return;
    }
    // The members too, as at login, so the guild's page lists them at once. A join waiting for
    // approval reads no guild, and so no members.
    if (ReadMyGuild()) ReadGuildMembers();
    // True means the service took the application, not that the player is a member: a join
    // awaiting approval ends here as well, with ReadMyGuild having returned false.
    if (callback) callback(true);
}

engine::Routine BackendManager::IWithdrawGuild() {
    const ServiceReply reply = social().WithdrawGuild();
    engine::Log::Info(" ===> IWithdrawGuild : ", reply.ok() ? Body(reply) : Described(reply));
    // Local state follows the service's answer: after a refusal the guild and its members are
    // still shown as before.
    if (reply.ok()) {
        Data::UserInfo::saved.guild = Data::GuildItem{};
        // The members were those of the guild just left; a later guild's page must not list them.
        ServerLists::I().myGuildMemberList.clear();
    } else {
        CheckErrorStatus(reply);
    }
    co_return;
}

// All three values are sent each time, so a caller that changes only the colour has to pass the
// current symbol and level too.
bool BackendManager::ChangeMetaData(int color, int symbol, int level) {
    Value metadata = Value::EmptyObject();
    metadata.Add(GUILD_META_FLAG, Int(color));
    metadata.Add(GUILD_META_SYMBOL, Int(symbol));
    metadata.Add(GUILD_META_LEVEL, Int(level));
    const ServiceReply reply = social().ChangeGuildMetadata(metadata);
    if (!reply.ok()) {
        CheckErrorStatus(reply);
        return false;
    }
    // Copied only after the service accepted the change, so the saved flag does not run ahead of
    // the service's. With no saved record none is created.
    if (auto& guild = Data::UserInfo::saved.guild) {
        guild->flagColor = color;
        guild->flagSymbol = symbol;
    }
    return true;
}

}  // namespace Managers
