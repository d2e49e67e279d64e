#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/crypto/CryptoError.h"

namespace PlatformTest {

// The bytes a known-answer vector spells in hexadecimal.
inline platform::crypto::Bytes FromHex(std::string_view hex) {
    platform::crypto::Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

}  // namespace PlatformTest
