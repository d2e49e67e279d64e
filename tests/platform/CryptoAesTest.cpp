/*
 * Checks AES-CBC with PKCS#7 padding: known vectors first, then round trips, then each kind of
 * refusal. Encrypting and decrypting take key, IV and data as bytes and give back either bytes or
 * a CryptoError. Inputs come from hexadecimal text, plain text or a computed pattern, so the
 * outcome is the same on each run. The padding tests build their bad input by encrypting a chosen
 * block and cutting off the padding block that follows it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "HexBytes.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"

namespace {

using platform::crypto::AesCbcDecrypt;
using platform::crypto::AesCbcEncrypt;
using platform::crypto::Bytes;
using platform::crypto::CryptoError;
using PlatformTest::FromHex;

// Takes the characters as they are, without a terminating zero; hexadecimal digits are not
// decoded, so 16 characters give 16 bytes.
Bytes FromText(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Fills a buffer with steps of 7 that wrap at 256: start 3 gives 3, 10, 17 and so on. As 7 is odd,
// a value returns only after 256 bytes, so swapped or shifted bytes show up in a comparison.
Bytes Counting(std::size_t length, std::uint8_t start) {
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<std::uint8_t>(start + i * 7);
    }
    return bytes;
}

// NIST SP 800-38A, F.2.1 (CBC-AES128.Encrypt) and F.2.5 (CBC-AES256.Encrypt). The vectors have
// no padding: PKCS#7 adds one whole block after them, so their four blocks lead our output.
struct KnownAnswer {
    const char* name;
    const char* key;
    const char* ciphertext;
};

// Both key sizes share this IV and plaintext, so only the key and the ciphertext differ between
// the rows.
const char* const kNistIv = "000102030405060708090a0b0c0d0e0f";
const char* const kNistPlaintext =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";

const KnownAnswer kKnownAnswers[] = {
    {"AES-128", "2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"AES-256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

TEST(CryptoAes, MatchesTheNistCbcVectors) {
    const Bytes iv = FromHex(kNistIv);
    const Bytes plaintext = FromHex(kNistPlaintext);
    for (const KnownAnswer& answer : kKnownAnswers) {
        const Bytes key = FromHex(answer.key);
        const Bytes expected = FromHex(answer.ciphertext);
        const auto encrypted = AesCbcEncrypt(key, iv, plaintext);
        ASSERT_TRUE(encrypted.has_value()) << answer.name;
        // The 64 bytes of the vector plus one padding block make 80. This must hold before the
        // first 64 bytes are copied out below.
        ASSERT_EQ(encrypted->size(), expected.size() + 16) << answer.name;
        EXPECT_EQ(Bytes(encrypted->begin(), encrypted->begin() + 64), expected) << answer.name;
        // Decrypting takes the whole output, padding block included, since the padding is what
        // tells where the plaintext ends.
        EXPECT_EQ(AesCbcDecrypt(key, iv, *encrypted).value(), plaintext) << answer.name;
    }
}

TEST(CryptoAes, RoundTripsEveryKeySizeAndLength) {
    const Bytes iv = Counting(16, 3);
    for (const std::size_t keyLength : {16u, 24u, 32u}) {
        const Bytes key = Counting(keyLength, 11);
        // The lengths sit on and around the block border: empty, one byte, one short of a block, a
        // whole block, one over, and many blocks.
        for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 1000u}) {
            const Bytes plaintext = Counting(length, 1);
            const auto encrypted = AesCbcEncrypt(key, iv, plaintext);
            ASSERT_TRUE(encrypted.has_value());
            // Padding adds 1 to 16 bytes, so a full block still grows: 15 gives 16, 16 gives 32,
            // and 1000 gives 63 blocks or 1008 bytes.
            EXPECT_EQ(encrypted->size(), (length / 16 + 1) * 16);
            EXPECT_EQ(AesCbcDecrypt(key, iv, *encrypted).value(), plaintext) << keyLength << "/" << length;
        }
    }
}

TEST(CryptoAes, SaveRecordTextSurvivesEncryptionAndBase64) {
    const Bytes key = FromText("0123456789abcdef");
    const Bytes iv = FromText("a1b2c3d4e5f60718");
    // The number is too large for 64 bits and the name is multi-byte UTF-8, so the text must come
    // back byte for byte, never reinterpreted on the way.
    const std::string json = R"({"money":123456789012345678901234567890,"name":"용사"})";
    const std::string stored = platform::crypto::Base64Encode(AesCbcEncrypt(key, iv, FromText(json)).value());
    const auto decoded = platform::crypto::Base64Decode(stored);
    ASSERT_TRUE(decoded.has_value());
    const Bytes plain = AesCbcDecrypt(key, iv, *decoded).value();
    EXPECT_EQ(std::string(plain.begin(), plain.end()), json);
}

TEST(CryptoAes, WrongKeyAndIvLengthsAreErrors) {
    const Bytes iv = Counting(16, 0);
    // One whole block is a valid length for both directions, so the key or IV length is the only
    // thing left to refuse.
    const Bytes block = Counting(16, 0);
    for (const std::size_t keyLength : {0u, 8u, 15u, 17u, 31u, 33u, 64u}) {
        const Bytes key = Counting(keyLength, 0);
        EXPECT_EQ(AesCbcEncrypt(key, iv, block).error(), CryptoError::WrongKeyLength) << keyLength;
        EXPECT_EQ(AesCbcDecrypt(key, iv, block).error(), CryptoError::WrongKeyLength) << keyLength;
    }
    for (const std::size_t ivLength : {0u, 15u, 17u, 32u}) {
        EXPECT_EQ(AesCbcEncrypt(Counting(16, 0), Counting(ivLength, 0), block).error(), CryptoError::WrongIvLength);
    }
}

TEST(CryptoAes, CiphertextOfPartBlocksIsAnError) {
    const Bytes key = Counting(16, 0);
    const Bytes iv = Counting(16, 0);
    // Zero is refused too: padding makes even an empty plaintext one block long, so no ciphertext
    // is empty.
    for (const std::size_t length : {0u, 1u, 15u, 17u, 33u}) {
        EXPECT_EQ(AesCbcDecrypt(key, iv, Counting(length, 0)).error(), CryptoError::BadLength) << length;
    }
}

TEST(CryptoAes, BadPaddingIsAnError) {
    const Bytes key = Counting(16, 5);
    const Bytes iv = Counting(16, 9);
    // The first block of a ciphertext decrypts to its plaintext block; ending in 0x00 or 0x11
    // those are never PKCS#7 padding.
    for (const std::uint8_t last : {std::uint8_t{0x00}, std::uint8_t{0x11}}) {
        // 0x00 would claim no padding at all and 0x11 claims 17 bytes, one more than a block
        // holds.
        Bytes plaintext(16, 0x01);
        plaintext.back() = last;
        const Bytes encrypted = AesCbcEncrypt(key, iv, plaintext).value();
        // Encrypting gave 32 bytes. Keeping only the first 16 drops the real padding, so the
        // chosen last byte is now read as the padding length.
        const Bytes firstBlock(encrypted.begin(), encrypted.begin() + 16);
        EXPECT_EQ(AesCbcDecrypt(key, iv, firstBlock).error(), CryptoError::BadPadding);
    }
    // Padding bytes that disagree: ... 0x02 0x03 is no valid ending either.
    Bytes mixed(16, 0x03);
    // The last byte claims three padding bytes, all of which must be 0x03. Index 14 breaks that,
    // so looking at the last byte alone would not be enough.
    mixed[14] = 0x02;
    const Bytes encrypted = AesCbcEncrypt(key, iv, mixed).value();
    EXPECT_EQ(AesCbcDecrypt(key, iv, Bytes(encrypted.begin(), encrypted.begin() + 16)).error(), CryptoError::BadPadding);
}

TEST(CryptoAes, DecryptingWithTheWrongKeyIsAnError) {
    const Bytes iv = FromText("a1b2c3d4e5f60718");
    // The text has 13 bytes, so it fills one block together with three bytes of padding.
    const Bytes encrypted = AesCbcEncrypt(FromText("0123456789abcdef"), iv, FromText("{\"version\":0}")).value();
    const auto wrong = AesCbcDecrypt(FromText("fedcba9876543210"), iv, encrypted);
    ASSERT_FALSE(wrong.has_value());
    // CBC has no tag, so a wrong key is noticed through the padding. A garbled block can end in
    // valid padding by chance, roughly once in 256; the fixed key, IV and text keep this outcome
    // repeatable.
    EXPECT_EQ(wrong.error(), CryptoError::BadPadding);
    EXPECT_STREQ(platform::crypto::Describe(wrong.error()), "bad padding");
}

} // namespace
