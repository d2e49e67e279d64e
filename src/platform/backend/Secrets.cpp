/*
 * Makes random hex texts and UUIDs, and hashes and checks credentials with OpenSSL. A stored
 * credential hash carries its own scheme, iteration count and salt, so VerifyCredential can repeat
 * the derivation of HashCredential without other settings. Failures of the random source or the
 * derivation come back as empty text, which callers must test for.
 */
#include "platform/backend/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <charconv>
#include <vector>

#include "platform/crypto/AesGcm.h"

namespace platform::backend {
namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
constexpr std::string_view kScheme = "pbkdf2-sha256";

// High half of the byte first: 0xa7 gives 10 and 7, so "a7".
std::string Hex(const unsigned char* bytes, std::size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 15];
    }
    return hex;
}

// Gives 64 hex characters, or empty text when the derivation fails.
std::string Pbkdf2(std::string_view credential, std::string_view salt, int iterations) {
    unsigned char out[kHashBytes];
    if (PKCS5_PBKDF2_HMAC(credential.data(), static_cast<int>(credential.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof out, out) != 1) {
        return {};
    }
    return Hex(out, sizeof out);
}

}  // namespace

std::string RandomHex(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    // FillRandom returns an error, so a true result means failure.
    if (crypto::FillRandom(bytes)) return {};
    return Hex(bytes.data(), n);
}

std::string NewUuid() {
    std::string hex = RandomHex(16);
    if (hex.empty()) return {};
    // Groups of 8, 4, 4, 4 and 12 digits put the version digit at index 12 and the variant digit
    // at 16. The variant must be 8, 9, a or b: an 'f' there has code 102, 102 % 4 is 2, and it
    // becomes 'a'.
    hex[12] = '4';
    hex[16] = "89ab"[hex[16] % 4];
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

std::string Sha256Hex(std::string_view text) {
    unsigned char out[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), out);
    return Hex(out, sizeof out);
}

std::string HashCredential(std::string_view credential, int iterations) {
    // The derivation takes the 32 hex characters themselves as salt, not the 16 bytes they stand
    // for; VerifyCredential relies on this.
    const std::string salt = RandomHex(kSaltBytes);
    const std::string hash = salt.empty() ? std::string() : Pbkdf2(credential, salt, iterations);
    if (hash.empty()) return {};
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + salt + "$" + hash;
}

bool VerifyCredential(std::string_view credential, std::string_view stored) {
    // scheme$iterations$salt$hash
    const std::size_t a = stored.find('$');
    // A missing separator is passed along as npos, so testing c alone covers all three.
    const std::size_t b = a == std::string_view::npos ? a : stored.find('$', a + 1);
    const std::size_t c = b == std::string_view::npos ? b : stored.find('$', b + 1);
    if (c == std::string_view::npos || stored.substr(0, a) != kScheme) return false;
    int iterations = 0;
    const std::string_view count = stored.substr(a + 1, b - a - 1);
    if (std::from_chars(count.data(), count.data() + count.size(), iterations).ec != std::errc() || iterations < 1) {
        return false;
    }
    const std::string expected = Pbkdf2(credential, stored.substr(b + 1, c - b - 1), iterations);
    const std::string_view hash = stored.substr(c + 1);
    // An empty result is refused first, or a failed derivation would match an empty stored hash.
    // The sizes must agree because CRYPTO_memcmp reads the same length from both.
    return !expected.empty() && expected.size() == hash.size() &&
           CRYPTO_memcmp(expected.data(), hash.data(), hash.size()) == 0;
}

}  // namespace platform::backend
