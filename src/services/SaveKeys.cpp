/*
 * Derives the two local save keys from one 32-byte secret that the credential store holds as 64
 * hex characters. SaveKeysAhead runs FromCredentials on its own thread; that decodes the stored
 * text, or makes and stores a new secret, and hands the bytes to FromSecret. Key then gives out
 * views into the derived keys, so a span must not outlive its SaveKeys object.
 */
#include "services/SaveKeys.h"

#include <string>
#include <string_view>

#include "engine/Log.h"
#include "platform/backend/CredentialStore.h"
#include "platform/crypto/AesGcm.h"

namespace Managers {
namespace {

constexpr std::size_t kCbcKeyBytes = 16;
constexpr std::size_t kGcmKeyBytes = 32;

std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

// Takes lower-case digits, the form Hex writes; an upper-case letter gives -1, and the whole
// stored text then counts as damaged.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// None unless the text is exactly the hex of a whole secret.
std::optional<std::vector<std::uint8_t>> SecretFromHex(std::string_view hex) {
    if (hex.size() != SaveKeys::kSecretBytes * 2) return std::nullopt;
    std::vector<std::uint8_t> secret;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two digits make one byte: "2f" gives 2 * 16 + 15 = 47.
        secret.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return secret;
}

}  // namespace

std::optional<SaveKeys> SaveKeys::FromCredentials(const platform::backend::CredentialStore& store) {
    if (const auto stored = store.Read(kSecretName)) {
        // A failed derivation returns none here and leaves the readable secret in the store.
        if (const auto secret = SecretFromHex(*stored)) return FromSecret(*secret);
        // The records it sealed cannot be opened any more; the load then asks the server.
        engine::Log::Warning("FileSave: the save secret is damaged; a new one is made");
    }
    const auto fresh = platform::crypto::RandomBytes(kSecretBytes);
    // The write comes before any key is derived: records sealed with a secret that was not stored
    // could not be opened at the next start.
    if (!fresh || !store.Write(kSecretName, Hex(*fresh))) {
        engine::Log::Error("FileSave: no save secret could be made; nothing is saved on this device");
        return std::nullopt;
    }
    return FromSecret(*fresh);
}

std::optional<SaveKeys> SaveKeys::FromSecret(std::span<const std::uint8_t> secret) {
    // The differing labels give each cipher its own key from the one secret. Changing a label or a
    // length changes the key, and records already written with it no longer open.
    auto cbc = platform::crypto::DeriveKey(secret, "idle-hero local save 1", kCbcKeyBytes);
    auto gcm = platform::crypto::DeriveKey(secret, "idle-hero local save 2", kGcmKeyBytes);
    if (!cbc || !gcm) return std::nullopt;
    SaveKeys keys;
    keys.cbcKey_ = std::move(*cbc);
    keys.gcmKey_ = std::move(*gcm);
    return keys;
}

SaveKeysAhead::SaveKeysAhead(const platform::backend::CredentialStore& store)
    : keys_(std::async(std::launch::async, [&store] {
          platform::crypto::PrepareAesGcm();
          return SaveKeys::FromCredentials(store);
      })) {}

std::optional<SaveKeys> SaveKeysAhead::Take() { return keys_.get(); }

std::span<const std::uint8_t> SaveKeys::Key(std::int32_t version) const {
    if (version == 1) return cbcKey_;
    if (version == 2) return gcmKey_;
    return {};
}

}  // namespace Managers
