/*
 * Carries service calls over HTTP in both directions: the server half turns a POST into
 * IServiceChannel::Call and writes the reply back as JSON, and the client half implements that
 * same interface by doing the reverse. A success travels as the bare body with its status, a
 * failure as an object with two text fields, and the token goes in a header. Bind has to come
 * first, since it creates and configures the listener that Run then serves on until Stop. The
 * client checks its url once, when constructed, and keeps what is wrong with it for later calls to
 * report.
 */
#include "platform/backend/ServiceHttp.h"

#include <httplib.h>

#include <chrono>
#include <regex>
#include <thread>

#include "platform/json/Reader.h"
#include "platform/json/Writer.h"

namespace platform::backend {
namespace {

void SendJson(httplib::Response& res, int status, const json::Value& body) {
    res.status = status;
    res.set_content(json::Serialize(body), "application/json");
}

// The two keys are the ones ServiceHttpChannel::Call looks up again, so they have to change on
// both sides together. A body or token in the reply is not sent from here.
void SendFailure(httplib::Response& res, const ServiceReply& reply) {
    json::Value body = json::Value::EmptyObject();
    body.Add("errorCode", json::Value::String(reply.errorCode));
    body.Add("message", json::Value::String(reply.message));
    SendJson(res, reply.status, body);
}

// Built on first use and then shared by the worker threads, which only read it.
const ServiceReply& BadRequest() {
    static const ServiceReply reply = ServiceReply::Fail(400, "BadParameterException", "bad request body");
    return reply;
}

}  // namespace

bool ServiceHttpServer::IsLoopback(std::string_view address) {
    return address == "127.0.0.1" || address == "::1" || address == "localhost";
}

ServiceHttpServer::ServiceHttpServer(IServiceChannel& service, Options options)
    : service_(service), options_(std::move(options)) {}

// Defined here because the header only forward-declares httplib::Server, and unique_ptr needs the
// full type to delete it.
ServiceHttpServer::~ServiceHttpServer() = default;

std::string ServiceHttpServer::Bind() {
    // Either option alone asks for TLS, so a certificate without its key fails the validity check
    // below instead of falling back to plain HTTP.
    const bool tls = !options_.cert.empty() || !options_.key.empty();
    if (!tls && !IsLoopback(options_.bind)) return "binding to " + options_.bind + " needs --cert and --key";
    if (tls) {
        auto secure = std::make_unique<httplib::SSLServer>(options_.cert.c_str(), options_.key.c_str());
        if (!secure->is_valid()) return "the certificate or key cannot be used";
        server_ = std::move(secure);
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // Copied into a local so that the factory does not capture this. The library calls the factory
    // when it starts to listen and owns the pool it gets.
    const int threads = options_.threads;
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server_->set_payload_max_length(options_.maxBody);
    server_->set_keep_alive_timeout(options_.keepAliveSeconds);
    // The library's listen backlog is short: a client that keeps its connection spares it.
    server_->set_keep_alive_max_count(1'000'000);
    // Small requests and replies go out at once rather than wait on the peer's delayed ack.
    server_->set_tcp_nodelay(true);
    Route();
    // Both ways of binding end in one number: the real port, or -1 on failure. With port 0 this is
    // the only place the chosen port becomes known.
    port_ = options_.port == 0 ? server_->bind_to_any_port(options_.bind)
                               : (server_->bind_to_port(options_.bind, options_.port) ? options_.port : -1);
    if (port_ <= 0) return "cannot bind " + options_.bind + ":" + std::to_string(options_.port);
    return {};
}

void ServiceHttpServer::Route() {
    const std::size_t maxBody = options_.maxBody;
    // Refuses what is too big or has no length before the body is read.
    server_->set_pre_routing_handler([maxBody](const httplib::Request& req, httplib::Response& res) {
        const std::string length = req.get_header_value("Content-Length");
        // The tests run left to right, so stoull only sees 1 to 11 digits and can neither throw
        // nor overflow. With maxBody 65536, "65536" passes, while "65537", "+5" and an empty value
        // do not.
        const bool sized = !length.empty() && length.size() < 12 &&
                           length.find_first_not_of("0123456789") == std::string::npos &&
                           std::stoull(length) <= maxBody;
        if (req.method == "POST" && (!sized || req.has_header("Transfer-Encoding"))) {
            SendFailure(res, BadRequest());
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // The pattern admits a call name of letters only; any other path matches no route and ends in
    // the error handler. Handlers run on the pool's threads, so the service can be entered by
    // several at once.
    server_->Post(R"(/v1/([A-Za-z]{1,32}))", [this](const httplib::Request& req, httplib::Response& res) {
        const auto args = json::Parse(req.body);
        if (!args || !args->IsObject()) {
            SendFailure(res, BadRequest());
            return;
        }
        // A request without the token header passes an empty token, the same as a caller that has
        // not logged in.
        const ServiceReply reply = service_.Call(req.matches[1].str(), *args, req.get_header_value(kTokenHeader.data()));
        if (!reply.token.empty()) res.set_header(kTokenHeader.data(), reply.token);
        if (reply.ok()) SendJson(res, reply.status, reply.body);
        else SendFailure(res, reply);
    });
    const httplib::Server::HandlerWithResponse onError = [](const httplib::Request&, httplib::Response& res) {
        // Runs for every failure; only those the library made itself have no body yet.
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        // An oversized body is a bad request like any other malformed one.
        if (res.status == 413) {
            SendFailure(res, BadRequest());
        } else {
            SendFailure(res, ServiceReply::Fail(res.status, "NotFoundException", "no such call"));
        }
        return httplib::Server::HandlerResponse::Handled;
    };
    server_->set_error_handler(onError);
    if (options_.log) {
        auto log = options_.log;
        server_->set_logger([log](const httplib::Request& req, const httplib::Response& res) {
            log(req.method + " " + req.path + " " + std::to_string(res.status) + " from " + req.remote_addr);
        });
    }
}

void ServiceHttpServer::Run() {
    if (server_) server_->listen_after_bind();
}

// Polls once a millisecond. The deadline is tested only while the server is not running, so a zero
// limit still succeeds when it already serves.
bool ServiceHttpServer::WaitRunning(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (server_ && !server_->is_running()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return server_ != nullptr;
}

void ServiceHttpServer::Stop() {
    if (server_) server_->stop();
}

ServiceHttpChannel::ServiceHttpChannel(Options options) : reconnectAfterIdle_(options.reconnectAfterIdleMs) {
    // The port is required, and a path or trailing slash is refused. Group 1 is the scheme and
    // group 2 the host.
    static const std::regex kUrl(R"(^(https?)://([A-Za-z0-9.\-]+|\[[0-9a-fA-F:]+\]):([0-9]{1,5})$)");
    std::smatch parts;
    if (!std::regex_match(options.url, parts, kUrl)) {
        problem_ = "the server address must look like http://HOST:PORT";
        return;
    }
    const bool tls = parts[1] == "https";
    // The same rule as in Bind, seen from the client. Returning here leaves client_ null, which is
    // what Call tests.
    if (!tls && !ServiceHttpServer::IsLoopback(parts[2].str())) {
        problem_ = "a server other than this machine needs https";
        return;
    }
    client_ = std::make_unique<httplib::Client>(options.url);
    if (tls) {
        client_->enable_server_certificate_verification(true);
        if (!options.ca.empty()) client_->set_ca_cert_path(options.ca.c_str());
    }
    client_->set_connection_timeout(std::chrono::milliseconds(options.connectTimeoutMs));
    client_->set_read_timeout(std::chrono::milliseconds(options.readTimeoutMs));
    client_->set_write_timeout(std::chrono::milliseconds(options.readTimeoutMs));
    client_->set_keep_alive(true);
    client_->set_tcp_nodelay(true);
}

ServiceHttpChannel::~ServiceHttpChannel() = default;

ServiceReply ServiceHttpChannel::Call(std::string_view call, const json::Value& args, std::string_view token) {
    if (!client_) return ServiceReply::Fail(502, "HttpRequestException", "HttpRequestException: " + problem_);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace(kTokenHeader, token);
    // Held for the whole round trip: it guards lastUse_ and the single connection, so other
    // callers wait for the request in front of them.
    std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    // lastUse_ is stamped before the request is sent, so the request's own time counts as idle.
    // With the default 2000 ms, a call that took 3 seconds makes the next one reconnect.
    if (now - lastUse_ > reconnectAfterIdle_) client_->stop();
    lastUse_ = now;
    const httplib::Result result =
        client_->Post(("/v1/" + std::string(call)).c_str(), headers, json::Serialize(args), "application/json");
    if (!result) {
        // Failed reads and writes are both answered as timeouts; other errors, such as a refused
        // connection, become 502.
        if (result.error() == httplib::Error::Read || result.error() == httplib::Error::Write) {
            return ServiceReply::Fail(408, "RequestTimeout", "the request timed out: " + httplib::to_string(result.error()));
        }
        return ServiceReply::Fail(502, "HttpRequestException", "HttpRequestException: " + httplib::to_string(result.error()));
    }
    // Parsed before the status is looked at, so an error page that is not a JSON object becomes
    // 502 whatever status it came with.
    auto body = json::Parse(result->body);
    if (!body || !body->IsObject()) {
        return ServiceReply::Fail(502, "HttpRequestException", "HttpRequestException: the reply is not JSON");
    }
    if (result->status < 200 || result->status >= 300) {
        // A missing or non-text field becomes an empty string, and the status still reaches the
        // caller.
        const json::Value* code = body->Find("errorCode");
        const json::Value* message = body->Find("message");
        return ServiceReply::Fail(result->status, code && code->IsString() ? code->GetString() : "",
                                  message && message->IsString() ? message->GetString() : "");
    }
    ServiceReply reply = ServiceReply::Ok(std::move(*body));
    // Ok sets 200, so the server's actual success status is put back.
    reply.status = result->status;
    reply.token = result->get_header_value(kTokenHeader.data());
    return reply;
}

}  // namespace platform::backend
