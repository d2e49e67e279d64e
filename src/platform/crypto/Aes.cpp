/*
 * Encrypts and decrypts whole buffers with AES-CBC in one call. Both public functions lead to Run,
 * which checks key, IV and input lengths before it creates an OpenSSL context, then feeds the
 * input through a single update and a final step. No state outlives a call.
 */
#include "platform/crypto/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace platform::crypto {

namespace {

constexpr std::size_t kBlockSize = 16;

// Null for an unsupported length, which Run reports as WrongKeyLength.
const EVP_CIPHER* CipherFor(std::size_t keyLength) {
    switch (keyLength) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// One whole pass of the cipher. A failure clears OpenSSL's per-thread error queue, so that it
// leaves nothing behind for the next caller.
CryptoResult<Bytes> Run(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                        std::span<const std::uint8_t> input) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (cipher == nullptr) {
        return Unexpected{CryptoError::WrongKeyLength};
    }
    if (iv.size() != kBlockSize) {
        return Unexpected{CryptoError::WrongIvLength};
    }
    // EVP takes int lengths and padding can add a block, hence the margin below INT_MAX. Padded
    // ciphertext is never empty and always whole blocks.
    if (input.size() > INT_MAX - kBlockSize || (!encrypt && (input.empty() || input.size() % kBlockSize != 0))) {
        return Unexpected{CryptoError::BadLength};
    }
    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    // One spare block covers the padding: 20 bytes of plaintext reserve 36, the update writes 16
    // and the final step 16, and the buffer is cut to 32.
    Bytes output(input.size() + kBlockSize);
    int written = 0;
    int finalWritten = 0;
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        ERR_clear_error();
        return Unexpected{CryptoError::LibraryFailure};
    }
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        ERR_clear_error();
        // When decrypting, the final step is where the padding is checked, so a wrong key or
        // damaged data usually surfaces here.
        return Unexpected{encrypt ? CryptoError::LibraryFailure : CryptoError::BadPadding};
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

} // namespace

CryptoResult<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                  std::span<const std::uint8_t> plaintext) {
    return Run(true, key, iv, plaintext);
}

CryptoResult<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                  std::span<const std::uint8_t> ciphertext) {
    return Run(false, key, iv, ciphertext);
}

} // namespace platform::crypto
