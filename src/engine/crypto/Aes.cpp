/*
 * Encrypts or decrypts a whole string in one call: the public methods pick cipher and direction,
 * and Run does the work in an OpenSSL context that is freed on every path. A failed check or
 * OpenSSL call gives nullopt, not partial output.
 */
#include "engine/crypto/Aes.h"

#include <openssl/evp.h>

#include <memory>

namespace tl {

namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::optional<std::string> Run(bool encrypt, const EVP_CIPHER* cipher, std::string_view in,
                               std::string_view key, std::string_view iv) {
    if (key.size() != Aes::kKeySize) return std::nullopt;
    // OpenSSL reads the IV through a bare pointer without a length, so its size must be checked
    // here; ECB uses none.
    if (cipher == EVP_aes_128_cbc() && iv.size() != Aes::kBlockSize) return std::nullopt;
    // Padding adds at least one byte, so valid cipher text is at least one block.
    if (!encrypt && (in.empty() || in.size() % Aes::kBlockSize != 0)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    auto* k = reinterpret_cast<const unsigned char*>(key.data());
    auto* v = iv.empty() ? nullptr : reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Leaves room for a block of padding: 20 bytes get a buffer of 36, and the 32 written are kept
    // by the resize.
    std::string out(in.size() + Aes::kBlockSize, '\0');
    int len = 0;
    int total = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &len, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return std::nullopt;
    total = len;
    // Writes the padded last block when encrypting; when decrypting, checks and strips the
    // padding.
    if (EVP_CipherFinal_ex(ctx.get(), o + total, &len) != 1) return std::nullopt;
    total += len;
    out.resize(static_cast<size_t>(total));
    return out;
}

}  // namespace

std::optional<std::string> Aes::EncryptEcb(std::string_view plain, std::string_view key) {
    return Run(true, EVP_aes_128_ecb(), plain, key, {});
}

std::optional<std::string> Aes::EncryptCbc(std::string_view plain, std::string_view key,
                                           std::string_view iv) {
    return Run(true, EVP_aes_128_cbc(), plain, key, iv);
}

std::optional<std::string> Aes::DecryptEcb(std::string_view cipher, std::string_view key) {
    return Run(false, EVP_aes_128_ecb(), cipher, key, {});
}

std::optional<std::string> Aes::DecryptCbc(std::string_view cipher, std::string_view key,
                                           std::string_view iv) {
    return Run(false, EVP_aes_128_cbc(), cipher, key, iv);
}

}  // namespace tl
