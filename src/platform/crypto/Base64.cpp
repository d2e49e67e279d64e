/*
 * Converts bytes to padded Base64 text and back. Encoding takes three bytes at a time through a
 * table built at compile time; decoding checks the text itself before handing it to OpenSSL, whose
 * decoder is more lenient. Both directions size the output first, then write through a raw pointer
 * into it.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace platform::crypto {

namespace {

// OpenSSL counts in int; long input goes through in pieces of whole groups.
constexpr std::size_t kChunkChars = 4 << 20;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of every 12 bits: a save encodes half a megabyte on the frame, and a pair
// lookup takes half the work of OpenSSL's character-by-character encoder.
constexpr std::array<std::array<char, 2>, 4096> kPairs = [] {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (std::size_t bits = 0; bits < pairs.size(); ++bits) pairs[bits] = {kAlphabet[bits >> 6], kAlphabet[bits & 63]};
    return pairs;
}();

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    Base64EncodeTo(bytes, text);
    return text;
}

void Base64EncodeTo(std::span<const std::uint8_t> bytes, std::string& out) {
    const std::size_t start = out.size();
    // Rounds up to whole groups: 4 bytes give 4 * (6 / 3) = 8 characters. Resizing may move the
    // buffer, so bytes must not point into out.
    out.resize(start + 4 * ((bytes.size() + 2) / 3));
    char* at = out.data() + start;
    const std::uint8_t* from = bytes.data();
    const std::uint8_t* const wholeEnd = from + bytes.size() / 3 * 3;
    for (; from != wholeEnd; from += 3, at += 4) {
        // Bytes 4D 61 6E form 0x4D616E, whose halves 0x4D6 and 0x16E look up "TW" and "Fu".
        const std::uint32_t group = std::uint32_t{from[0]} << 16 | std::uint32_t{from[1]} << 8 | from[2];
        std::copy_n(kPairs[group >> 12].data(), 2, at);
        std::copy_n(kPairs[group & 0xfff].data(), 2, at + 2);
    }
    const std::size_t left = bytes.size() % 3;
    if (left == 0) return;
    // Missing bytes count as zero bits, so a lone 4D gives "TQ==".
    const std::uint32_t group = std::uint32_t{from[0]} << 16 | (left == 2 ? std::uint32_t{from[1]} << 8 : 0u);
    at[0] = kAlphabet[group >> 18];
    at[1] = kAlphabet[(group >> 12) & 63];
    at[2] = left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    at[3] = '=';
}

CryptoResult<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return Unexpected{CryptoError::BadBase64};
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    // An '=' before the padding fails here, and so does white space, which EVP_DecodeBlock would
    // trim at the ends.
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), InAlphabet)) {
        return Unexpected{CryptoError::BadBase64};
    }
    Bytes bytes(text.size() / 4 * 3);
    std::uint8_t* out = bytes.data();
    // Only the last piece can hold padding; the earlier ones decode to exactly three quarters of
    // their length.
    for (std::size_t at = 0; at < text.size(); at += kChunkChars) {
        const std::size_t length = std::min(kChunkChars, text.size() - at);
        const int decoded =
            EVP_DecodeBlock(out, reinterpret_cast<const unsigned char*>(text.data() + at), static_cast<int>(length));
        if (decoded < 0) {
            return Unexpected{CryptoError::BadBase64};
        }
        out += decoded;
    }
    // EVP_DecodeBlock counts the zero bytes that padding stands for.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace platform::crypto
