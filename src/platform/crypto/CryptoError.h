#pragma once

#include <cstdint>
#include <vector>

#include "platform/Expected.h"

namespace platform::crypto {

using Bytes = std::vector<std::uint8_t>;

enum class CryptoError {
    WrongKeyLength,  // not 16, 24 or 32 bytes
    WrongIvLength,   // not 16 bytes
    BadLength,       // ciphertext empty or not whole blocks
    BadPadding,      // PKCS#7 padding wrong after decryption: a wrong key or damaged data
    BadBase64,       // not standard padded Base64
    BadTag,          // an authenticated ciphertext that was changed, or opened with another key or data
    LibraryFailure,  // OpenSSL refused an operation it should not
};

template <class T>
using CryptoResult = Expected<T, CryptoError>;

// A short English name of the error, for logs.
const char* Describe(CryptoError error);

} // namespace platform::crypto
