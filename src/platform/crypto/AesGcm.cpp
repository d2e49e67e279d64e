/*
 * Seals and opens messages with AES-256-GCM, and supplies random bytes and HKDF keys. A sealed
 * message is the ciphertext followed by the tag; the nonce and associated data are not stored in
 * it, so the caller must present the same ones again to open it. Sealing and opening both check
 * sizes first, then get a prepared context from Start. Errors are returned as CryptoError values.
 */
#include "platform/crypto/AesGcm.h"

#include <sys/random.h>

#include <cerrno>
#include <climits>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <optional>

namespace platform::crypto {

namespace {

constexpr std::size_t kKeySize = 32;

// One overload for each OpenSSL handle type, so that Owned can hold any of the three.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};

template <class Context>
using Owned = std::unique_ptr<Context, ContextDeleter>;

// A failure clears OpenSSL's per-thread error queue, so that it leaves nothing behind.
template <class T = Bytes>
CryptoResult<T> Failed(CryptoError error) {
    ERR_clear_error();
    return Unexpected{error};
}

// Here length is that of the text without its tag. The INT_MAX bounds make the later casts to int
// lossless; an empty result means the sizes are acceptable.
std::optional<CryptoError> CheckSizes(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                                      std::span<const std::uint8_t> associated, std::size_t length) {
    if (key.size() != kKeySize) return CryptoError::WrongKeyLength;
    if (nonce.size() != kGcmNonceSize) return CryptoError::WrongIvLength;
    if (length > INT_MAX - kGcmTagSize || associated.size() > INT_MAX) return CryptoError::BadLength;
    return std::nullopt;
}

// Fetched once: the implicit fetch behind EVP_aes_256_gcm() searches the providers at every
// start, an eighth of a small save.
const EVP_CIPHER* Gcm() {
    // Initialised once even when threads race to the first call. A failed fetch is kept too: the
    // pointer stays null and each later Start fails.
    static const Owned<EVP_CIPHER> cipher(EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr));
    return cipher.get();
}

// Returns a context that is keyed and has taken in the associated data, or null on failure. Sizes
// must be checked before, since OpenSSL gets bare pointers to key and nonce. A null output pointer
// marks the input as associated data, which has to go in before any text. A nonce must not be used
// twice for sealing under one key.
Owned<EVP_CIPHER_CTX> Start(bool seal, std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                            std::span<const std::uint8_t> associated) {
    Owned<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new());
    int ignored = 0;
    if (!context || !Gcm() ||
        EVP_CipherInit_ex(context.get(), Gcm(), nullptr, key.data(), nonce.data(), seal ? 1 : 0) != 1 ||
        (!associated.empty() && EVP_CipherUpdate(context.get(), nullptr, &ignored, associated.data(),
                                                 static_cast<int>(associated.size())) != 1)) {
        return nullptr;
    }
    return context;
}

}  // namespace

CryptoResult<Bytes> AesGcmSeal(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                               std::span<const std::uint8_t> associated, std::span<const std::uint8_t> plaintext) {
    Bytes output(plaintext.size() + kGcmTagSize);
    if (auto failed = AesGcmSealInto(key, nonce, associated, plaintext, output)) return Unexpected{*failed};
    return output;
}

// The size of out must match exactly, text plus tag: 100 bytes of plaintext need 100 +
// kGcmTagSize. The tag can be read only after the final step, so it is fetched last and placed
// behind the ciphertext. After a LibraryFailure out may already be partly written.
std::optional<CryptoError> AesGcmSealInto(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                                          std::span<const std::uint8_t> associated,
                                          std::span<const std::uint8_t> plaintext, std::span<std::uint8_t> out) {
    if (auto wrong = CheckSizes(key, nonce, associated, plaintext.size())) return wrong;
    if (out.size() != plaintext.size() + kGcmTagSize) return CryptoError::BadLength;
    const auto context = Start(true, key, nonce, associated);
    int written = 0;
    int finalWritten = 0;
    // GCM is a stream mode: the ciphertext is exactly as long as the plaintext.
    if (!context ||
        EVP_CipherUpdate(context.get(), out.data(), &written, plaintext.data(), static_cast<int>(plaintext.size())) !=
            1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) != 1 ||
        static_cast<std::size_t>(written + finalWritten) != plaintext.size() ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kGcmTagSize, out.data() + plaintext.size()) != 1) {
        // Failed is used here for clearing the error queue; only its code is passed on.
        return Failed(CryptoError::LibraryFailure).error();
    }
    return std::nullopt;
}

CryptoResult<Bytes> AesGcmOpen(std::span<const std::uint8_t> key, std::span<const std::uint8_t> nonce,
                               std::span<const std::uint8_t> associated, std::span<const std::uint8_t> sealed) {
    // Keeps the subtraction below from wrapping around. A message of exactly the tag's size
    // passes, as the sealed form of an empty text.
    if (sealed.size() < kGcmTagSize) return Unexpected{CryptoError::BadLength};
    const std::size_t length = sealed.size() - kGcmTagSize;
    if (auto wrong = CheckSizes(key, nonce, associated, length)) return Unexpected{*wrong};
    const auto context = Start(false, key, nonce, associated);
    // The extra room keeps the buffer non-empty even when the text is empty; the resize at the end
    // cuts it away.
    Bytes output(length + kGcmTagSize);
    int written = 0;
    int finalWritten = 0;
    // OpenSSL only reads the tag, but its interface takes a writable pointer.
    Bytes tag(sealed.begin() + static_cast<std::ptrdiff_t>(length), sealed.end());
    if (!context ||
        EVP_CipherUpdate(context.get(), output.data(), &written, sealed.data(), static_cast<int>(length)) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kGcmTagSize, tag.data()) != 1) {
        return Failed(CryptoError::LibraryFailure);
    }
    // The final step compares the tag. The text is already decrypted in output by then, but it
    // must not be used unless this succeeds, so on a mismatch it is dropped. A different key,
    // nonce or associated data gives BadTag just as altered bytes do.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        return Failed(CryptoError::BadTag);
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

// Does the cipher fetch ahead of time, so that the first seal or open does not pay for it.
void PrepareAesGcm() { Gcm(); }

CryptoResult<Bytes> RandomBytes(std::size_t n) {
    Bytes bytes(n);
    if (auto failed = FillRandom(bytes)) return Unexpected{*failed};
    return bytes;
}

std::optional<CryptoError> FillRandom(std::span<std::uint8_t> out) {
    // Straight from the kernel's generator: a thread's first RAND_bytes sets up a generator of
    // its own, a millisecond the start-up waits for.
    for (std::size_t filled = 0; filled < out.size();) {
        // The kernel may deliver fewer bytes than asked for, so each pass requests only the rest:
        // after 256 of 1000 bytes, the next call asks for 744. A signal that interrupts the call
        // before any bytes arrive just leads to another try.
        const ssize_t got = getrandom(out.data() + filled, out.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        // Bytes filled before the failure stay in out, so the caller must discard it.
        if (got <= 0) return Failed(CryptoError::LibraryFailure).error();
        filled += static_cast<std::size_t>(got);
    }
    return std::nullopt;
}

// HKDF with SHA-256 and no salt set: the same secret, info and length give the same key again,
// while a different info gives an unrelated one. An empty secret is refused. HKDF yields at most
// 255 hash blocks, here 8160 bytes, so a longer request fails.
CryptoResult<Bytes> DeriveKey(std::span<const std::uint8_t> secret, std::string_view info, std::size_t length) {
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    Bytes key(length);
    // Goes in as the room available and comes back as the bytes produced; the two must agree.
    std::size_t written = length;
    if (!context || secret.empty() || secret.size() > INT_MAX || info.size() > INT_MAX ||
        EVP_PKEY_derive_init(context.get()) != 1 || EVP_PKEY_CTX_set_hkdf_md(context.get(), EVP_sha256()) != 1 ||
        EVP_PKEY_CTX_set1_hkdf_key(context.get(), secret.data(), static_cast<int>(secret.size())) != 1 ||
        EVP_PKEY_CTX_add1_hkdf_info(context.get(), reinterpret_cast<const unsigned char*>(info.data()),
                                    static_cast<int>(info.size())) != 1 ||
        EVP_PKEY_derive(context.get(), key.data(), &written) != 1 || written != length) {
        return Failed(CryptoError::LibraryFailure);
    }
    return key;
}

}  // namespace platform::crypto
