#pragma once

#include <cstdint>
#include <span>

#include "platform/crypto/CryptoError.h"

namespace platform::crypto {

// AES in CBC mode with PKCS#7 padding through OpenSSL's EVP interface. The key length picks
// AES-128, AES-192 or AES-256 (16, 24 or 32 bytes); the IV is one 16-byte block. Keys come from
// the caller (settings), never from code.
CryptoResult<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                  std::span<const std::uint8_t> plaintext);
CryptoResult<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                  std::span<const std::uint8_t> ciphertext);

} // namespace platform::crypto
