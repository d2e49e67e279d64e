#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/CryptoError.h"

namespace platform::crypto {

// Standard alphabet with '=' padding, no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
// The same text appended to out.
void Base64EncodeTo(std::span<const std::uint8_t> bytes, std::string& out);
// Strict: only the standard alphabet, whole groups of four, '=' only as the last one or two
// characters, no white space. Anything else is BadBase64.
CryptoResult<Bytes> Base64Decode(std::string_view text);

} // namespace platform::crypto
