#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace platform::crypto {

namespace {

// OpenSSL counts in int; long input goes through in pieces of whole groups.
constexpr std::size_t kChunkBytes = 3 << 20;
constexpr std::size_t kChunkChars = 4 << 20;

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
    // Room for the terminator OpenSSL writes after the text.
    out.resize(start + 4 * ((bytes.size() + 2) / 3) + 1);
    auto* at = reinterpret_cast<unsigned char*>(out.data() + start);
    for (std::size_t from = 0; from < bytes.size(); from += kChunkBytes) {
        const std::size_t length = std::min(kChunkBytes, bytes.size() - from);
        at += EVP_EncodeBlock(at, bytes.data() + from, static_cast<int>(length));
    }
    out.pop_back();
}

CryptoResult<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return Unexpected{CryptoError::BadBase64};
    }
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), InAlphabet)) {
        return Unexpected{CryptoError::BadBase64};
    }
    Bytes bytes(text.size() / 4 * 3);
    std::uint8_t* out = bytes.data();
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
