/*
 * Checks AES-256-GCM sealing and opening against one published vector, then key derivation and
 * random bytes. The constants form one matching set: key, nonce, associated data and plaintext
 * give the sealed bytes, which are the 60-byte ciphertext followed by its 16-byte tag in a single
 * buffer. The tests pass these constants straight in or alter copies of them, so a failure points
 * at the one input that differs. Results carry either bytes or a CryptoError, and the refusal
 * tests compare that error and not just the failure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "HexBytes.h"
#include "platform/crypto/AesGcm.h"

namespace {

using platform::crypto::AesGcmOpen;
using platform::crypto::AesGcmSeal;
using platform::crypto::Bytes;
using platform::crypto::CryptoError;
using PlatformTest::FromHex;

// The GCM paper's test case 16: AES-256, a 60-byte plaintext and 20 bytes of associated data.
const Bytes kKey = FromHex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
const Bytes kNonce = FromHex("cafebabefacedbaddecaf888");
const Bytes kAssociated = FromHex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
const Bytes kPlaintext = FromHex(
    "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de6"
    "57ba637b39");
const Bytes kSealed = FromHex(
    "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a"
    "0abcc9f662"
    "76fc6ece0f4e1768cddf8853bb2d551b");

TEST(CryptoAesGcm, MatchesTheKnownAnswerAndOpensIt) {
    const auto sealed = AesGcmSeal(kKey, kNonce, kAssociated, kPlaintext);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(*sealed, kSealed);
    const auto opened = AesGcmOpen(kKey, kNonce, kAssociated, kSealed);
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, kPlaintext);
}

TEST(CryptoAesGcm, AnythingChangedFailsTheTag) {
    Bytes otherKey = kKey;
    otherKey[0] ^= 1;
    Bytes otherNonce = kNonce;
    // The nonce has 12 bytes, so index 11 is its last one; a reader that dropped the end of the
    // nonce would be noticed here.
    otherNonce[11] ^= 1;
    Bytes otherData = kAssociated;
    otherData[3] ^= 0x80;
    Bytes flippedText = kSealed;
    // Index 5 falls in the 60 ciphertext bytes, while back() below falls in the tag, so both parts
    // of the sealed buffer are covered.
    flippedText[5] ^= 1;
    Bytes flippedTag = kSealed;
    flippedTag.back() ^= 1;
    // The members are references, so each row must name an object that outlives the table; a
    // temporary in a row would not be a good substitute.
    struct Case {
        const char* name;
        const Bytes& key;
        const Bytes& nonce;
        const Bytes& associated;
        const Bytes& sealed;
    };
    const Case cases[] = {
        {"key", otherKey, kNonce, kAssociated, kSealed},       {"nonce", kKey, otherNonce, kAssociated, kSealed},
        {"associated data", kKey, kNonce, otherData, kSealed}, {"ciphertext", kKey, kNonce, kAssociated, flippedText},
        {"tag", kKey, kNonce, kAssociated, flippedTag},
    };
    for (const Case& c : cases) {
        const auto opened = AesGcmOpen(c.key, c.nonce, c.associated, c.sealed);
        // Leaves the test before error() is asked of a result that holds a value.
        ASSERT_FALSE(opened) << c.name;
        EXPECT_EQ(opened.error(), CryptoError::BadTag) << c.name;
    }
}

// Sealing into a kept buffer gives the same bytes; a buffer of any other size is refused untouched.
TEST(CryptoAesGcm, SealingIntoABufferNeedsItsExactSize) {
    Bytes out(kPlaintext.size() + platform::crypto::kGcmTagSize);
    EXPECT_EQ(platform::crypto::AesGcmSealInto(kKey, kNonce, kAssociated, kPlaintext, out), std::nullopt);
    EXPECT_EQ(out, kSealed);
    // With 60 bytes of plaintext and a 16-byte tag the right size is 76, so 75 and 77 are tried.
    for (const std::size_t size : {out.size() - 1, out.size() + 1}) {
        // The 0xAB filling makes a stray write visible in the comparison below.
        Bytes wrong(size, 0xAB);
        EXPECT_EQ(platform::crypto::AesGcmSealInto(kKey, kNonce, kAssociated, kPlaintext, wrong),
                  CryptoError::BadLength);
        EXPECT_EQ(wrong, Bytes(size, 0xAB));
    }
}

TEST(CryptoAesGcm, WrongSizesAreRefusedBeforeTheCipherRuns) {
    // Sixteen bytes would do for AES-128, but sealing here takes the 32-byte key size.
    EXPECT_EQ(AesGcmSeal(Bytes(16), kNonce, {}, kPlaintext).error(), CryptoError::WrongKeyLength);
    // Sixteen bytes is the CBC IV size; the nonce used here has 12.
    EXPECT_EQ(AesGcmSeal(kKey, Bytes(16), {}, kPlaintext).error(), CryptoError::WrongIvLength);
    // Fifteen bytes cannot even hold the tag, so the length alone decides and no tag is compared.
    EXPECT_EQ(AesGcmOpen(kKey, kNonce, {}, Bytes(15)).error(), CryptoError::BadLength);
    // An empty plaintext still carries its tag.
    const auto empty = AesGcmSeal(kKey, kNonce, {}, {});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), platform::crypto::kGcmTagSize);
    EXPECT_TRUE(AesGcmOpen(kKey, kNonce, {}, *empty));
}

TEST(CryptoKdf, MatchesRfc5869WithoutSaltAndGivesOneKeyPerPurpose) {
    // RFC 5869, test case 3: no salt, no info.
    const auto key = platform::crypto::DeriveKey(Bytes(22, 0x0b), "", 42);
    ASSERT_TRUE(key);
    // The 42 bytes are more than one 32-byte SHA-256 output, so the expansion has to run a second
    // round and cut it to 10 bytes.
    EXPECT_EQ(*key, FromHex("8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"));
    // Secret and length are the same in both calls; the purpose text alone must change the key.
    EXPECT_NE(*platform::crypto::DeriveKey(Bytes(22, 0x0b), "a", 16),
              *platform::crypto::DeriveKey(Bytes(22, 0x0b), "b", 16));
    EXPECT_FALSE(platform::crypto::DeriveKey({}, "a", 16)) << "no key from an empty secret";
}

TEST(CryptoRandom, GivesTheBytesAskedForAndNeverTheSameTwice) {
    const auto a = platform::crypto::RandomBytes(32);
    const auto b = platform::crypto::RandomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    // Two independent 32-byte draws agree by chance once in 2^256, so equality means the source
    // repeats itself.
    EXPECT_NE(*a, *b);
}

}  // namespace
