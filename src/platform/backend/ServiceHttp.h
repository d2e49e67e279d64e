#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/backend/ServiceReply.h"

namespace httplib {
class Server;
class Client;
}  // namespace httplib

namespace platform::backend {

// The header that carries a session token both ways.
inline constexpr std::string_view kTokenHeader = "X-Session-Token";

// The service over HTTP/JSON: POST /v1/<call> with the arguments as a JSON object, the session
// token in kTokenHeader. Loopback unless TLS is set up: tokens and credentials never cross a
// network in clear.
class ServiceHttpServer {
public:
    struct Options {
        std::string bind = "127.0.0.1";
        // 0 picks a free port.
        int port = 0;
        std::filesystem::path cert;
        std::filesystem::path key;
        std::size_t maxBody = 64 * 1024;
        int threads = 64;
        // How long an idle kept-alive connection keeps its thread.
        int keepAliveSeconds = 5;
        // One line per request: method, path, status, milliseconds; never a header or a body.
        std::function<void(const std::string&)> log;
    };

    ServiceHttpServer(IServiceChannel& service, Options options);
    ~ServiceHttpServer();
    ServiceHttpServer(const ServiceHttpServer&) = delete;
    ServiceHttpServer& operator=(const ServiceHttpServer&) = delete;

    // Binds the port; the reason on failure, empty on success.
    std::string Bind();
    int port() const { return port_; }
    // Serves until Stop; call after a successful Bind.
    void Run();
    void Stop();
    // Waits, at most the given time, until Run is serving; a Stop before that would be lost.
    bool WaitRunning(std::chrono::milliseconds limit);

    static bool IsLoopback(std::string_view address);

private:
    void Route();

    IServiceChannel& service_;
    Options options_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
};

// The service reached over HTTP from the game: each call blocks up to its timeouts; a network
// failure answers as the game's error classifier expects of one (502 "HttpRequestException", or
// 408 for a timeout).
class ServiceHttpChannel final : public IServiceChannel {
public:
    struct Options {
        // "http://HOST:PORT" (loopback only) or "https://HOST:PORT".
        std::string url;
        // A CA file for a private certificate; the system's store otherwise.
        std::filesystem::path ca;
        int connectTimeoutMs = 3000;
        int readTimeoutMs = 5000;
        // A connection idle this long is opened anew: the server may have closed it meanwhile,
        // and a request sent on a closed connection fails.
        int reconnectAfterIdleMs = 2000;
    };

    explicit ServiceHttpChannel(Options options);
    ~ServiceHttpChannel() override;

    // Empty when the url can be used, else why not.
    const std::string& problem() const { return problem_; }

    ServiceReply Call(std::string_view call, const json::Value& args, std::string_view token) override;

private:
    std::mutex mutex_;
    std::unique_ptr<httplib::Client> client_;
    std::chrono::milliseconds reconnectAfterIdle_;
    std::chrono::steady_clock::time_point lastUse_;
    std::string problem_;
};

}  // namespace platform::backend
