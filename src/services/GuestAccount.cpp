#include "services/GuestAccount.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "platform/backend/CredentialStore.h"
#include "platform/backend/Secrets.h"

namespace Managers {
namespace {

constexpr std::string_view kSymbols = "0123456789abcdefghijklmnopqrstuvwxyz";
// 32 bytes: 256 bits.
constexpr std::size_t kCredentialBytes = 32;

bool IsId(const std::string& id) {
    return id.size() == GuestAccount::kIdLength && id.find_first_not_of(kSymbols) == std::string::npos;
}

}  // namespace

std::string GuestAccount::NewId() {
    std::string id;
    // A few rounds of random bytes: the rejected ones rarely leave a round short.
    for (int round = 0; round < 4 && id.size() < kIdLength; ++round) {
        const std::string hex = platform::backend::RandomHex(2 * kIdLength);
        for (std::size_t i = 0; i + 1 < hex.size() && id.size() < kIdLength; i += 2) {
            const int byte = std::stoi(hex.substr(i, 2), nullptr, 16);
            // 252 = 7 x 36: rejecting the rest keeps every symbol equally likely.
            if (byte < 252) id += kSymbols[static_cast<std::size_t>(byte % 36)];
        }
    }
    return id.size() == kIdLength ? id : std::string();
}

std::optional<CustomAccount> GuestAccount::LoadOrCreate() const {
    const std::string stored = engine::PlayerPrefs::GetString(kIdKey);
    if (IsId(stored)) {
        if (auto credential = store_.Read(kCredentialKey)) return CustomAccount{stored, std::move(*credential)};
        engine::Log::Warning("GuestAccount: the guest account has no credential; a new guest account is made");
    }
    CustomAccount login{NewId(), platform::backend::RandomHex(kCredentialBytes)};
    if (login.id.empty() || login.credential.empty()) {
        engine::Log::Error("GuestAccount: the secure random source failed");
        return std::nullopt;
    }
    // The credential first: an id is kept only once its credential is.
    if (!store_.Write(kCredentialKey, login.credential)) {
        engine::Log::Error("GuestAccount: the credential cannot be stored");
        return std::nullopt;
    }
    engine::PlayerPrefs::SetString(kIdKey, login.id);
    engine::PlayerPrefs::Save();
    return login;
}

}  // namespace Managers
