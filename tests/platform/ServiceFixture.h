/*
 * Builds a fresh service for each test and lets the test body call it the same way in both modes.
 * A call passes through the FaultyChannel, then goes either straight to the core or through the
 * HTTP client and server to that same core. SetUp builds this chain from the store outwards, and
 * TearDown takes it down from the client inwards, because the outer layers work on the inner ones.
 * The clock and the request log are shared with the service through lambdas that capture the
 * fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/FaultyChannel.h"
#include "platform/backend/ServiceCore.h"
#include "platform/backend/ServiceHttp.h"
#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace servicetest {

using platform::backend::FaultyChannel;
using platform::backend::IServiceChannel;
using platform::backend::ServiceCore;
using platform::backend::ServiceHttpChannel;
using platform::backend::ServiceHttpServer;
using platform::backend::ServiceReply;
using platform::json::Value;

// Throws on bad text, so a typo in a test's literal ends that test instead of reaching the service
// as some other request.
inline Value J(std::string_view text) {
    auto parsed = platform::json::Parse(text);
    if (!parsed) throw std::invalid_argument("bad test JSON: " + std::string(text));
    return std::move(*parsed);
}

// Strings come back without quotes and other values as JSON text, so the string "7" and the number
// 7 both give 7.
inline std::string Text(const Value& value, std::string_view key) {
    const Value* found = value.Find(key);
    if (!found) return "<missing " + std::string(key) + ">";
    if (found->IsString()) return found->GetString();
    return platform::json::Serialize(*found);
}

// The service on a fresh store, reached in this process ("embedded") or through its HTTP server
// on a free loopback port ("http"); the tests drive it through a FaultyChannel either way.
class ServiceFixture : public ::testing::TestWithParam<std::string> {
protected:
    // The real work factor is for real credentials; these tests only need the scheme.
    static constexpr int kTestIterations = 1000;

    void SetUp() override {
        // The process id keeps parallel test processes apart, and the counter keeps fixtures
        // within one process apart.
        folder_ = std::filesystem::temp_directory_path() /
                  ("idle-service-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The lambda reads now_ at each call, so assigning now_ moves the service's clock.
        core_ = std::make_unique<ServiceCore>(folder_ / "service.sqlite", [this] { return now_; }, kTestIterations);
        IServiceChannel* inner = core_.get();
        if (GetParam() == "http") {
            ServiceHttpServer::Options options;
            options.threads = 4;
            options.log = [this](const std::string& line) {
                std::lock_guard lock(logMutex_);
                log_ += line + "\n";
            };
            server_ = std::make_unique<ServiceHttpServer>(*core_, options);
            // Bind reports a problem as text, empty on success. A fatal failure here leaves http_
            // and channel_ null, which TearDown copes with.
            ASSERT_EQ(server_->Bind(), "");
            serving_ = std::thread([this] { server_->Run(); });
            // Run occupies its own thread, so wait here or the first call could arrive before the
            // server is up.
            ASSERT_TRUE(server_->WaitRunning(std::chrono::seconds(5)));
            http_ = std::make_unique<ServiceHttpChannel>(ServiceHttpChannel::Options{.url = Url(), .ca = {}});
            inner = http_.get();
        }
        channel_ = std::make_unique<FaultyChannel>(*inner);
    }

    void TearDown() override {
        // The client goes first, so that no kept-alive connection holds the server's threads.
        channel_.reset();
        http_.reset();
        // Joins the serving thread before the core goes, since requests run against it.
        StopServer();
        core_.reset();
        std::filesystem::remove_all(folder_);
    }

    // A test may call this itself before TearDown does; joinable() then skips the second join.
    // Embedded mode has no server and returns at once.
    void StopServer() {
        if (!server_) return;
        server_->Stop();
        if (serving_.joinable()) serving_.join();
    }

    // Only for "http" mode, after Bind, because it reads the port from server_.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }
    bool IsHttp() const { return GetParam() == "http"; }

    ServiceReply Call(std::string_view call, std::string_view args = "{}", std::string_view token = "") {
        return channel_->Call(call, J(args), token);
    }
    ServiceReply Call(std::string_view call, const Value& args, std::string_view token) {
        return channel_->Call(call, args, token);
    }

    // Signs a new custom account up and in; its session token.
    std::string Player(const std::string& id, const std::string& nickname = "") {
        // The id is pasted in unescaped, so it must hold no quotes or backslashes; the nickname
        // goes through Value and may.
        const std::string args = R"({"id":")" + id + R"(","credential":")" + Credential(id) + R"("})";
        EXPECT_TRUE(Call("signup", args).ok());
        ServiceReply login = Call("login", args);
        EXPECT_TRUE(login.ok()) << login.message;
        if (!nickname.empty()) {
            Value name = Value::EmptyObject();
            name.Add("nickname", Value::String(nickname));
            EXPECT_TRUE(Call("nickname", name, login.token).ok());
        }
        return login.token;
    }
    static std::string Credential(const std::string& id) { return "secret-credential-of-" + id; }

    // The platform's one-time code exchanged for its access token, then the federated login with it.
    ServiceReply FederatedLogin(const std::string& code) {
        // A failed exchange is returned as it is, so the caller sees the reply of whichever step
        // failed.
        const ServiceReply exchanged = Call("exchangeCode", R"({"code":")" + code + R"("})");
        if (!exchanged.ok()) return exchanged;
        const Value* token = exchanged.body.Find("access_token");
        return Call("federatedLogin", R"({"accessToken":")" + (token ? token->GetString() : "") + R"("})");
    }

    std::string PlayerInDate(const std::string& token) { return Text(*Call("userInfo", "{}", token).body.Find("row"), "inDate"); }

    static platform::DateTime Start() { return platform::DateTime(2026, 12, 28, 12, 0, 0, 0, platform::DateTimeKind::Utc); }

    inline static int counter_ = 0;
    std::filesystem::path folder_;
    platform::DateTime now_ = Start();
    std::unique_ptr<ServiceCore> core_;
    std::unique_ptr<ServiceHttpServer> server_;
    std::thread serving_;
    std::unique_ptr<ServiceHttpChannel> http_;
    std::unique_ptr<FaultyChannel> channel_;
    std::mutex logMutex_;
    // Appended to from the server's log callback, so hold logMutex_ to read it too.
    std::string log_;
};

}  // namespace servicetest
