/*
 * Encrypts and decrypts byte strings with a 16-byte key, either block by block or chained from an
 * IV. The four public methods only pick a direction and pass on to Ecb or Cbc, which check the
 * sizes, set up the key, convert the blocks and add or strip the padding. Wrong sizes and bad
 * padding both come back as nullopt, so a caller cannot tell them apart.
 */
#include "engine/crypto/Aes.h"

// OpenSSL's AES block functions rather than its EVP interface: the first EVP cipher loads OpenSSL's
// default provider with every algorithm it offers, which costs each start about 2 MB of memory and 2 ms
// for the one cipher the saves use. The modes and the padding are the few lines below.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>

#include <cstring>

namespace tl {

namespace {

using Bytes = const unsigned char*;

Bytes Raw(std::string_view s) { return reinterpret_cast<Bytes>(s.data()); }
unsigned char* Raw(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

// PKCS#7: 1 to 16 bytes, each holding their count.
std::string Padded(std::string_view plain) {
    // 20 bytes get 12 bytes of value 12, making 32; 16 bytes get 16 more, so the last byte is a
    // pad count whatever the input.
    size_t pad = Aes::kBlockSize - plain.size() % Aes::kBlockSize;
    std::string out(plain);
    out.append(pad, static_cast<char>(pad));
    return out;
}

std::optional<std::string> Unpadded(std::string out) {
    // Read as unsigned, so a byte above 127 becomes a large count and is refused. An empty text
    // gives 0, which is refused too. With 32 bytes ending in 12, the last 12 must all be 12 and
    // the first 20 are kept.
    size_t pad = out.empty() ? 0 : static_cast<unsigned char>(out.back());
    if (pad == 0 || pad > Aes::kBlockSize || pad > out.size()) return std::nullopt;
    size_t keep = out.size() - pad;
    for (size_t i = keep; i < out.size(); ++i)
        if (static_cast<unsigned char>(out[i]) != pad) return std::nullopt;
    return out.substr(0, keep);
}

// Empty input is refused because padding makes even an empty text one block long.
bool WholeBlocks(std::string_view cipher) { return !cipher.empty() && cipher.size() % Aes::kBlockSize == 0; }

std::optional<std::string> Ecb(bool encrypt, std::string_view in, std::string_view key) {
    // Must come before the key setup, which takes a bare pointer and reads 16 bytes whatever the
    // view's length.
    if (key.size() != Aes::kKeySize) return std::nullopt;
    if (!encrypt && !WholeBlocks(in)) return std::nullopt;
    AES_KEY k;
    // Decryption needs its own key schedule, so the setup call has to match the direction used
    // below.
    if ((encrypt ? AES_set_encrypt_key(Raw(key), 128, &k) : AES_set_decrypt_key(Raw(key), 128, &k)) != 0)
        return std::nullopt;
    std::string out = encrypt ? Padded(in) : std::string(in);
    // Each call converts one block independently of the others, so the text can be converted in
    // place.
    for (size_t i = 0; i < out.size(); i += Aes::kBlockSize)
        AES_ecb_encrypt(Raw(out) + i, Raw(out) + i, &k, encrypt ? AES_ENCRYPT : AES_DECRYPT);
    std::memset(&k, 0, sizeof k);
    if (encrypt) return out;
    return Unpadded(std::move(out));
}

std::optional<std::string> Cbc(bool encrypt, std::string_view in, std::string_view key, std::string_view iv) {
    if (key.size() != Aes::kKeySize || iv.size() != Aes::kBlockSize) return std::nullopt;
    if (!encrypt && !WholeBlocks(in)) return std::nullopt;
    AES_KEY k;
    if ((encrypt ? AES_set_encrypt_key(Raw(key), 128, &k) : AES_set_decrypt_key(Raw(key), 128, &k)) != 0)
        return std::nullopt;
    std::string src = encrypt ? Padded(in) : std::string(in);
    std::string out(src.size(), '\0');
    unsigned char chain[Aes::kBlockSize];
    // AES_cbc_encrypt overwrites the IV buffer as it chains, so it works on a copy and the
    // caller's bytes stay unchanged.
    std::memcpy(chain, iv.data(), sizeof chain);
    AES_cbc_encrypt(Raw(src), Raw(out), src.size(), &k, chain, encrypt ? AES_ENCRYPT : AES_DECRYPT);
    std::memset(&k, 0, sizeof k);
    if (encrypt) return out;
    return Unpadded(std::move(out));
}

}  // namespace

std::optional<std::string> Aes::EncryptEcb(std::string_view plain, std::string_view key) {
    return Ecb(true, plain, key);
}

std::optional<std::string> Aes::EncryptCbc(std::string_view plain, std::string_view key,
                                           std::string_view iv) {
    return Cbc(true, plain, key, iv);
}

std::optional<std::string> Aes::DecryptEcb(std::string_view cipher, std::string_view key) {
    return Ecb(false, cipher, key);
}

std::optional<std::string> Aes::DecryptCbc(std::string_view cipher, std::string_view key,
                                           std::string_view iv) {
    return Cbc(false, cipher, key, iv);
}

}  // namespace tl
