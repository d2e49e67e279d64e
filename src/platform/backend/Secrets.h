#pragma once

#include <string>
#include <string_view>

namespace platform::backend {

// Hex text of n bytes from the system's secure random source; empty when it fails.
std::string RandomHex(std::size_t n);
// A random UUID text (version 4).
std::string NewUuid();
// Hex SHA-256 of the text; session tokens and one-time codes are kept only in this form.
std::string Sha256Hex(std::string_view text);
// The work factor of a credential hash in use; tests may ask for less.
inline constexpr int kCredentialIterations = 200'000;
// A salted, deliberately slow hash of a credential, with its parameters in the text.
std::string HashCredential(std::string_view credential, int iterations = kCredentialIterations);
// Whether the credential matches a text made by HashCredential, compared in constant time.
bool VerifyCredential(std::string_view credential, std::string_view stored);

}  // namespace platform::backend
