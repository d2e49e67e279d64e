#pragma once

#include <cstdint>
#include <string>

#include "platform/backend/ServiceReply.h"

namespace Managers {

// How a failed reply of the backend service is classified; the member names are the service
// client's own, ALEADY_JOIN_GUILD among them.
enum class BACKEND_ERROR_CODE : std::int32_t {
    ZERO = 0,
    UNAUTHORIZED = 1,
    DEVICE_UNIQUE_ID = 2,
    LONG_NICKNAME = 3,
    BLANK_NICKNAME = 4,
    EMPTY_NICKNAME = 5,
    DUPLICATED_NICKNAME = 6,
    BLOCKED_USER = 7,
    BLOCKED_DEVICE = 8,
    ALEADY_JOIN_GUILD = 9,
    MAX_MEMBER_GUILD = 10,
    ACCESS_TOKEN = 11,
    MAINTENANCE = 12,
    EXCEPTION = 13,
};

// A reply as the classifier read it. `failed` says whether the request failed at all, since
// ZERO is also the class of failures with no particular reaction (a 404 among them).
struct ErrorStatus {
    bool failed = false;
    BACKEND_ERROR_CODE code = BACKEND_ERROR_CODE::ZERO;
    std::string message;
};

// The generic error toast every classified failure but UNAUTHORIZED shows.
inline constexpr int kBackendErrorToast = 210609;

// BackendManager.CheckErrorStatus: classifies one reply. A failure shows the error toast and logs
// its message, except UNAUTHORIZED, which the login answers by signing the account up.
ErrorStatus CheckErrorStatus(const platform::backend::ServiceReply& reply);

}  // namespace Managers
