#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/crypto/CryptoError.h"

namespace platform::crypto {

inline constexpr std::size_t kGcmNonceSize = 12;
inline constexpr std::size_t kGcmTagSize = 16;

// AES-256 in GCM mode: the ciphertext followed by its 16-byte tag, which covers the ciphertext
// and the associated data. The key is 32 bytes, the nonce 12 and must never repeat under one key.
CryptoResult<Bytes> AesGcmSeal(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                               std::span<const std::uint8_t> associated, std::span<const std::uint8_t> plaintext);
// The same into out, which holds exactly the plaintext's size plus the tag's (BadLength otherwise);
// for callers that keep one buffer across seals.
std::optional<CryptoError> AesGcmSealInto(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                                          std::span<const std::uint8_t> associated,
                                          std::span<const std::uint8_t> plaintext, std::span<std::uint8_t> out);
// The plaintext, or BadTag when the ciphertext, the tag, the associated data or the key differ
// from the sealing ones.
CryptoResult<Bytes> AesGcmOpen(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                               std::span<const std::uint8_t> associated, std::span<const std::uint8_t> sealed);

// Looks the cipher up in the providers now, on this thread, so that the first seal or open does
// not wait for it.
void PrepareAesGcm();

// n bytes from the system's secure random source.
CryptoResult<Bytes> RandomBytes(std::size_t n);
// Fills out from the same source.
std::optional<CryptoError> FillRandom(std::span<std::uint8_t> out);
// HKDF with SHA-256 (RFC 5869), without a salt: length bytes of key for one purpose, named by
// info, from a secret.
CryptoResult<Bytes> DeriveKey(std::span<const std::uint8_t> secret, std::string_view info, std::size_t length);

}  // namespace platform::crypto
