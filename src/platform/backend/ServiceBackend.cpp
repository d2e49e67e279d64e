/*
 * Turns the game's backend calls into named calls with JSON arguments on a service channel, and
 * keeps the session token for them. Plain calls block the caller until the channel answers. Calls
 * with a callback go through Later, which runs the request on another thread and hands the answer
 * back from an engine routine, so the channel can be entered from several threads at once. A
 * successful login stores the token; later calls send it, and a successful logout or account
 * deletion clears it.
 */
#include "platform/backend/ServiceBackend.h"

#include <chrono>
#include <future>
#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform::backend {
namespace {

// The parameters are taken by value because the routine outlives the call that started it.
engine::Routine AwaitReply(std::shared_future<ServiceReply> reply, std::chrono::milliseconds nextFrameWait,
                           std::function<void(const ServiceReply&)> answer) {
    // Never within the call that asked, as a remote service would answer.
    co_await engine::NextFrame{};
    // Holds this frame up for at most nextFrameWait, so that a quick service answers on the very
    // next frame. A slower one is then polled without blocking.
    reply.wait_for(nextFrameWait);
    const engine::WaitUntil ready(
        [reply] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_await ready;
    // The future is ready by now, so get does not block; an exception thrown by the request would
    // come out here.
    answer(reply.get());
}

// Makes text members only; a nested value such as "row" is added by the caller afterwards.
json::Value Args(std::initializer_list<std::pair<const char*, std::string>> members) {
    json::Value args = json::Value::EmptyObject();
    for (const auto& [key, value] : members) args.Add(key, json::Value::String(value));
    return args;
}

// Logs a failure by its status, error code and message, which never carry a secret.
void LogFailure(std::string_view call, const ServiceReply& reply) {
    engine::Log::Warning("Backend ", call, " failed: ", reply.StatusText(), " ", reply.errorCode, " ", reply.message);
}

}  // namespace

ServiceBackend::ServiceBackend(IServiceChannel& channel, std::chrono::milliseconds nextFrameWait)
    : channel_(channel), nextFrameWait_(nextFrameWait) {}

// For calls within a session: sends the current token and logs a failure. The login calls use the
// channel directly, with an empty token.
ServiceReply ServiceBackend::Call(std::string_view call, const json::Value& args) {
    ServiceReply reply = channel_.Call(call, args, token_);
    if (!reply.ok()) LogFailure(call, reply);
    return reply;
}

ServiceBackend::~ServiceBackend() {
    // The requests use channel_ through this object, so it must outlive them. Dropping the futures
    // would not wait for them, since a waiting routine can hold its own copy.
    for (const auto& reply : running_) reply.wait();
}

// Needs a running engine, as the answer is delivered by its scheduler.
void ServiceBackend::Later(std::function<ServiceReply()> request, std::function<void(const ServiceReply&)> answer) {
    // Forgets finished requests, so the list does not grow with each call. Their routines keep
    // their own copies of the reply.
    std::erase_if(running_, [](const std::shared_future<ServiceReply>& reply) {
        return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The async policy is needed: a deferred task would never report ready to the polling routine,
    // and the answer would not come.
    std::shared_future<ServiceReply> reply = std::async(std::launch::async, std::move(request)).share();
    running_.push_back(reply);
    engine::Engine::Current().scheduler().Start(AwaitReply(std::move(reply), nextFrameWait_, std::move(answer)));
}

bool ServiceBackend::BackendSDKInit() {
    const bool ok = Call("init", json::Value::EmptyObject()).ok();
    engine::Log::Info("Backend: ", ok ? "initialised" : "cannot be initialised");
    return ok;
}

// No usable answer gives nullopt, while any number other than 0 or 2 counts as offline. The number
// is compared as text, so "2.0" would be offline as well.
std::optional<SERVER_STATUS> ServiceBackend::GetServerState() {
    const ServiceReply reply = Call("status", json::Value::EmptyObject());
    const json::Value* status = reply.ok() ? reply.body.Find("serverStatus") : nullptr;
    if (!status || !status->IsNumber()) return std::nullopt;
    const std::string_view text = status->GetNumberText();
    if (text == "0") return SERVER_STATUS::ONLINE;
    if (text == "2") return SERVER_STATUS::MAINTENANCE;
    return SERVER_STATUS::OFFLINE;
}

ServiceReply ServiceBackend::StartSession(ServiceReply reply) {
    // A failed login also drops the token of an earlier session. The token is copied before the
    // reply's own is cleared.
    token_ = reply.ok() ? reply.token : std::string();
    // The game never needs the token itself.
    reply.token.clear();
    return reply;
}

ServiceReply ServiceBackend::CustomLogin(const std::string& id, const std::string& credential) {
    return StartSession(channel_.Call("login", Args({{"id", id}, {"credential", credential}}), ""));
}

// Starts no session; a CustomLogin has to follow.
ServiceReply ServiceBackend::CustomSignUp(const std::string& id, const std::string& credential) {
    return channel_.Call("signup", Args({{"id", id}, {"credential", credential}}), "");
}

void ServiceBackend::ExchangeAccessCode(std::string code, std::function<void(const ServiceReply&)> callback) {
    Later([this, args = Args({{"code", std::move(code)}})] { return channel_.Call("exchangeCode", args, ""); },
          std::move(callback));
}

ServiceReply ServiceBackend::FederationLogin(const std::string& accessToken) {
    return StartSession(
        channel_.Call("federatedLogin",
                      Args({{"accessToken", accessToken}, {"federation", "GPGS2"}, {"note", "GPGS2로 가입함"}}), ""));
}

void ServiceBackend::UpdateNickname(std::string nickname, std::function<void(const ServiceReply&)> callback) {
    // The token is copied when the call is made, so the request thread never reads token_ while a
    // login or logout changes it.
    Later([this, token = token_,
           args = Args({{"nickname", std::move(nickname)}})] { return channel_.Call("nickname", args, token); },
          std::move(callback));
}

void ServiceBackend::Logout(std::function<void(const ServiceReply&)> callback) {
    Later([this, token = token_] { return channel_.Call("logout", json::Value::EmptyObject(), token); },
          [this, callback = std::move(callback)](const ServiceReply& reply) {
              // Cleared only once the service has agreed; after a failed logout the session goes
              // on.
              if (reply.ok()) token_.clear();
              if (callback) callback(reply);
          });
}

void ServiceBackend::DeleteAccount(std::function<void(const ServiceReply&)> callback) {
    Later([this, token = token_] { return channel_.Call("deleteAccount", json::Value::EmptyObject(), token); },
          [this, callback = std::move(callback)](const ServiceReply& reply) {
              // As with a logout, a refusal keeps the session usable.
              if (reply.ok()) token_.clear();
              if (callback) callback(reply);
          });
}

void ServiceBackend::GetUserInfo(std::function<void(std::optional<UserInfoReply>)> callback) {
    Later([this, token = token_] { return channel_.Call("userInfo", json::Value::EmptyObject(), token); },
          [callback = std::move(callback)](const ServiceReply& reply) {
              std::optional<UserInfoReply> info;
              const json::Value* row = reply.ok() ? reply.body.Find("row") : nullptr;
              const json::Value* gamerId = row ? row->Find("gamerId") : nullptr;
              // A reply that succeeded but lacks a text gamerId is treated as a failure and
              // logged. A missing or null nickname only gives an empty one.
              if (gamerId && gamerId->IsString()) {
                  const json::Value* nickname = row->Find("nickname");
                  info = UserInfoReply{gamerId->GetString(),
                                       nickname && nickname->IsString() ? nickname->GetString() : std::string()};
              } else {
                  LogFailure("userInfo", reply);
              }
              if (callback) callback(std::move(info));
          });
}

std::optional<DateTime> ServiceBackend::GetServerTime() {
    const ServiceReply reply = Call("time", json::Value::EmptyObject());
    const json::Value* time = reply.ok() ? reply.body.Find("utcTime") : nullptr;
    if (!time || !time->IsString()) return std::nullopt;
    return DateTime::TryParseIsoMilliseconds(time->GetString());
}

// An empty "rows" array means the player has no row yet (NODATA). A failed call, or a row without
// a readable time, gives a default GameDataRow instead, so the two can be told apart. Only the
// first row is used.
GameDataRow ServiceBackend::GetMyData(std::string_view table) {
    const ServiceReply reply = Call("getMyData", Args({{"table", std::string(table)}}));
    const json::Value* rows = reply.ok() ? reply.body.Find("rows") : nullptr;
    if (!rows || !rows->IsArray()) return {};
    if (rows->GetItems().empty()) return {GAMEDATA_STATE::NODATA, {}, {}};
    const json::Value& first = rows->GetItems().front();
    const json::Value* updatedAt = first.Find("updatedAt");
    const auto when = updatedAt && updatedAt->IsString() ? DateTime::TryParseIsoMilliseconds(updatedAt->GetString())
                                                         : std::nullopt;
    if (!first.IsObject() || !when) return {};
    // The game sees its own columns; the keys the service manages stay out.
    json::Value columns = json::Value::EmptyObject();
    for (const auto& member : first.GetMembers()) {
        // A row with inDate, updatedAt, owner_inDate and gold comes out with gold alone; the
        // update time is returned separately.
        if (member.key != "inDate" && member.key != "updatedAt" && member.key != "owner_inDate") {
            columns.Add(member.key, member.value);
        }
    }
    return {GAMEDATA_STATE::SUCCESS, std::move(columns), *when};
}

bool ServiceBackend::Insert(std::string_view table, const json::Value& columns) {
    json::Value args = Args({{"table", std::string(table)}});
    args.Add("row", columns);
    return Call("insert", args).ok();
}

// Sends one call for the whole batch, as {"entries": [{"table": ..., "row": {...}}, ...]}, so
// there is a single result for all rows.
bool ServiceBackend::WriteRows(const std::vector<TableRow>& rows) {
    json::Value entries = json::Value::EmptyArray();
    for (const auto& [table, columns] : rows) {
        json::Value entry = Args({{"table", table}});
        entry.Add("row", columns);
        entries.Push(std::move(entry));
    }
    json::Value args = json::Value::EmptyObject();
    args.Add("entries", std::move(entries));
    return Call("insertRows", args).ok();
}

}  // namespace platform::backend
