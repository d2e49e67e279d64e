#pragma once

#include <optional>
#include <string>

namespace platform::backend {
class CredentialStore;
}

namespace Managers {

// A custom login of the service: the account's id and its credential.
struct CustomAccount {
    std::string id;
    std::string credential;
};

// The guest account of this device: a 16-character id from [0-9a-z] in the preference "guestId",
// and a credential of 256 random bits in the protected credential storage under
// "guestCredential". Neither is ever written to the log.
class GuestAccount {
public:
    static constexpr const char* kIdKey = "guestId";
    static constexpr const char* kCredentialKey = "guestCredential";
    static constexpr std::size_t kIdLength = 16;

    explicit GuestAccount(const platform::backend::CredentialStore& store) : store_(store) {}

    // The stored login, or a new one, stored before it is handed out. An id whose credential is
    // lost is replaced with a new account: an id alone proves nothing. None when the secure
    // random source or the storage fails.
    std::optional<CustomAccount> LoadOrCreate() const;

    // A new id: each character drawn uniformly from the 36 of [0-9a-z]; empty when the random
    // source fails.
    static std::string NewId();

private:
    const platform::backend::CredentialStore& store_;
};

}  // namespace Managers
