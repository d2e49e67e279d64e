#pragma once

#include <string>

#include "platform/backend/ServiceReply.h"
#include "platform/json/Value.h"
#include "platform/json/Writer.h"

namespace Managers {

// A reply by its status, error code and message only: never a body, which may carry a token.
inline std::string Described(const platform::backend::ServiceReply& reply) {
    return reply.StatusText() + " " + reply.errorCode + " " + reply.message;
}

// The body of a guild, mail or ranking answer, which carries no secret, for the log.
inline std::string Body(const platform::backend::ServiceReply& reply) { return platform::json::Serialize(reply.body); }

// An answer's list member; an empty list when it has none.
inline platform::json::Value ListOf(const platform::backend::ServiceReply& reply, const char* key) {
    const platform::json::Value* list = reply.body.Find(key);
    return list && list->IsArray() ? *list : platform::json::Value::EmptyArray();
}

}  // namespace Managers
