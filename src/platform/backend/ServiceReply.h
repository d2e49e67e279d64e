#pragma once

#include <string>
#include <string_view>

#include "platform/json/Value.h"

namespace platform::backend {

// One answer of the game-backend service: a status code, and on failure the error code and
// message texts the game's error classifier matches; the body is a JSON object.
struct ServiceReply {
    int status = 200;
    std::string errorCode;
    std::string message;
    json::Value body = json::Value::EmptyObject();
    // Only a login sets it; it travels beside the body, never in it.
    std::string token;

    bool ok() const { return status >= 200 && status < 300; }
    std::string StatusText() const { return std::to_string(status); }

    static ServiceReply Ok(json::Value body = json::Value::EmptyObject()) {
        ServiceReply reply;
        reply.body = std::move(body);
        return reply;
    }
    static ServiceReply Fail(int status, std::string errorCode, std::string message) {
        ServiceReply reply;
        reply.status = status;
        reply.errorCode = std::move(errorCode);
        reply.message = std::move(message);
        return reply;
    }
};

// A way to reach the service: in this process, or over HTTP. The call is named by text; the
// session is the token a login handed out (empty before one).
class IServiceChannel {
public:
    virtual ~IServiceChannel() = default;
    virtual ServiceReply Call(std::string_view call, const json::Value& args, std::string_view token) = 0;
};

}  // namespace platform::backend
