/*
 * Computes digests in one OpenSSL call, where the public methods differ only in the algorithm they
 * pass, and writes bytes as hexadecimal.
 */
#include "engine/crypto/Hash.h"

#include <openssl/evp.h>

namespace tl {

static std::string Digest(const EVP_MD* md, std::string_view bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // A failure gives an empty string, so its hexadecimal form is empty too.
    if (EVP_Digest(bytes.data(), bytes.size(), out, &len, md, nullptr) != 1) return {};
    return std::string(reinterpret_cast<const char*>(out), len);
}

std::string Hash::Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string Hash::Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }

std::string Hash::Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string Hash::ToHex(std::string_view bytes) {
    static const char* kDigits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so that bytes from 0x80 up do not give negative indexes; 0xAF becomes "af".
    for (unsigned char c : bytes) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

}  // namespace tl
