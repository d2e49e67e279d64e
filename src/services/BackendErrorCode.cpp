/*
 * Turns a failed service reply into one error code and tells the player and the log about it.
 * CheckErrorStatus passes the reply's texts to Classify, which picks by status first and then by
 * message or error code. The toast goes through the seam that ErrorToast() also hands to other
 * code.
 */
#include "services/BackendErrorCode.h"

#include <string_view>

#include "engine/Log.h"
#include "services/ErrorToast.h"

namespace Managers {
namespace {

using Code = BACKEND_ERROR_CODE;

Utils::Seam<IErrorToast> g_toast("Managers::ErrorToast");

// The search is case-sensitive: "Nickname" does not match "nickname".
bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The rows of one status, tried top to bottom; the first that holds decides.
Code Classify(std::string_view status, std::string_view message, std::string_view errorCode) {
    if (status == "400") {
        if (Has(message, "device_unique_id")) return Code::DEVICE_UNIQUE_ID;
        // The narrower nickname rows must stay above the bare one: a message with "nickname" and
        // "long" would otherwise give EMPTY_NICKNAME.
        if (Has(message, "nickname") && Has(message, "long")) return Code::LONG_NICKNAME;
        if (Has(message, "nickname") && Has(message, "blank")) return Code::BLANK_NICKNAME;
        if (Has(message, "nickname")) return Code::EMPTY_NICKNAME;
        return Code::ZERO;
    }
    if (status == "401") {
        if (Has(message, "maintenance")) return Code::MAINTENANCE;
        if (Has(message, "refreshToken") || Has(message, "accessToken")) return Code::ACCESS_TOKEN;
        if (Has(message, "customId") || Has(message, "customPassword")) return Code::UNAUTHORIZED;
        return Code::EXCEPTION;
    }
    if (status == "403") {
        if (Has(message, "blocked user")) return Code::BLOCKED_USER;
        if (Has(message, "blocked device")) return Code::BLOCKED_DEVICE;
        return Code::EXCEPTION;
    }
    if (status == "408" || status == "503") return Code::EXCEPTION;
    if (status == "409") return Has(message, "nickname") ? Code::DUPLICATED_NICKNAME : Code::EXCEPTION;
    if (status == "412") return errorCode == "PreconditionFailed" ? Code::ALEADY_JOIN_GUILD : Code::ZERO;
    if (status == "429") return errorCode == "Too Many Request" ? Code::MAX_MEMBER_GUILD : Code::EXCEPTION;
    // Reached only by statuses not handled above; here the status needs only to contain 502, so
    // "502 Bad Gateway" matches.
    if (Has(status, "502") || Has(message, "HttpRequestException")) return Code::EXCEPTION;
    return Code::ZERO;
}

}  // namespace

Utils::Seam<IErrorToast>& ErrorToast() { return g_toast; }

ErrorStatus CheckErrorStatus(const platform::backend::ServiceReply& reply) {
    if (reply.ok()) return {};
    ErrorStatus status{true, Classify(reply.StatusText(), reply.message, reply.errorCode), reply.message};
    // Leaves before the toast and the log, so a refused customId or customPassword is reported
    // only through the returned status.
    if (status.code == Code::UNAUTHORIZED) return status;
    g_toast.Call(&IErrorToast::Show, kBackendErrorToast);
    engine::Log::Error("ERROR STATUS : ", reply.message);
    return status;
}

}  // namespace Managers
