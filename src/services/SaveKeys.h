#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <vector>

namespace platform::backend {
class CredentialStore;
}

namespace Managers {

// The keys of the local save records, one for each cipher version, derived from a random secret
// of this installation kept in the protected credential storage. No key is part of the program:
// a record copied to another installation does not open there.
class SaveKeys {
public:
    // The name of the secret in the credential storage.
    static constexpr const char* kSecretName = "saveSecret";
    static constexpr std::size_t kSecretBytes = 32;

    // The stored secret, or a new one stored before it is used. None when the secure random
    // source or the storage fails: then no record is written or read.
    static std::optional<SaveKeys> FromCredentials(const platform::backend::CredentialStore& store);
    // Keys from a given secret; none when it is empty or the derivation fails.
    static std::optional<SaveKeys> FromSecret(std::span<const std::uint8_t> secret);

    // The key of a cipher version: 16 bytes for version 1 (AES-128-CBC), 32 for version 2
    // (AES-256-GCM); empty for any other version.
    std::span<const std::uint8_t> Key(std::int32_t version) const;

private:
    std::vector<std::uint8_t> cbcKey_;
    std::vector<std::uint8_t> gcmKey_;
};

// The keys of FromCredentials, derived on a thread of their own from the time this is made, so
// that a start has its other work done meanwhile; the thread also starts OpenSSL and looks up
// the save cipher.
class SaveKeysAhead {
public:
    // The store must outlive the derivation, which Take or the end waits for.
    explicit SaveKeysAhead(const platform::backend::CredentialStore& store);

    // Waits for the derivation; once only.
    std::optional<SaveKeys> Take();

private:
    std::future<std::optional<SaveKeys>> keys_;
};

}  // namespace Managers
