/*
 * Maps error codes to string literals, so the returned pointer stays valid for the whole run and
 * is not freed by the caller.
 */
#include "platform/crypto/CryptoError.h"

namespace platform::crypto {

const char* Describe(CryptoError error) {
    switch (error) {
    case CryptoError::WrongKeyLength:
        return "wrong key length";
    case CryptoError::WrongIvLength:
        return "wrong initialisation vector length";
    case CryptoError::BadLength:
        return "ciphertext is not whole blocks";
    case CryptoError::BadPadding:
        return "bad padding";
    case CryptoError::BadBase64:
        return "bad Base64";
    case CryptoError::BadTag:
        return "authentication failed";
    case CryptoError::LibraryFailure:
        return "cipher library failure";
    }
    // Reached only by a value that matches no case, such as a cast integer.
    return "unknown error";
}

} // namespace platform::crypto
