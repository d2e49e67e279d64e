/*
 * Checks Base64 in both directions and the strictness of the decoder. Encoding yields padded text
 * without line breaks, and decoding accepts just that form, giving BadBase64 for the rest. One
 * test covers the variant that appends to a text already begun.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/crypto/Base64.h"

namespace {

using platform::crypto::Base64Decode;
using platform::crypto::Base64Encode;
using platform::crypto::Bytes;
using platform::crypto::CryptoError;

Bytes FromText(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(CryptoBase64, MatchesTheRfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(FromText(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded).value(), FromText(plain)) << encoded;
    }
}

TEST(CryptoBase64, RoundTripsEveryByteValue) {
    Bytes bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i));
    }
    // Lengths 250 to 256 leave remainders 1, 2 and 0 when divided by 3, so each padding form
    // occurs; the last length covers all 256 byte values.
    for (std::size_t length = 250; length <= bytes.size(); ++length) {
        const Bytes part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string text = Base64Encode(part);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(Base64Decode(text).value(), part);
    }
}

TEST(CryptoBase64, EncodingToATextAppendsAfterWhatItHolds) {
    std::string text = R"({"value":")";
    // The encoder must append and not assign, or the opening part of the JSON text would be lost.
    platform::crypto::Base64EncodeTo(FromText("foob"), text);
    text += '"';
    EXPECT_EQ(text, R"({"value":"Zm9vYg==")");
}

TEST(CryptoBase64, RefusesAnythingButStrictPaddedText) {
    // Covers lengths that are no multiple of four, misplaced padding, whitespace, the URL
    // alphabet's - and _, and bytes outside ASCII.
    const char* const refused[] = {
        "Zg",   "Zg=",      "Zm9vY",   "Z===",  "====",     "Zg==Zg==", "Z=g=",     "Zm9v\n",
        " Zm9v", "Zm9v YmFy", "Zm-v",   "Zm_v",  "Zm9v!A==", "Zm9\xc3\xa9", "Zm9vYg=\n", "A===",
    };
    for (const char* text : refused) {
        const auto result = Base64Decode(text);
        ASSERT_FALSE(result.has_value()) << '"' << text << '"';
        EXPECT_EQ(result.error(), CryptoError::BadBase64);
    }
    // The explicit length keeps the four zero bytes. Without it the text would end after Zm9v,
    // which is valid.
    EXPECT_FALSE(Base64Decode(std::string("Zm9v\0\0\0\0", 8)).has_value());
}

} // namespace
