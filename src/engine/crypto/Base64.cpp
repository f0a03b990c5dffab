/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Decode checks strictly by
 * itself: it drops whitespace, then tests length, alphabet and padding before it hands the text
 * over.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

namespace tl {

std::string Base64::Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    // Each started group of 3 bytes gives 4 characters, so 4 bytes give 8. EVP_EncodeBlock also
    // writes a NUL, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

static bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        clean.push_back(c);
    }
    if (clean.empty()) return std::string{};
    if (clean.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    for (size_t i = 0; i < clean.size(); ++i) {
        char c = clean[i];
        if (c == '=') {
            // "=" may only close the last quad, at most twice.
            if (i + 2 < clean.size()) return std::nullopt;
            // In 8 characters only index 6 or 7 gets here, and any other character after it fails.
            ++padding;
        } else if (padding > 0 || !IsAlphabet(c)) {
            return std::nullopt;
        }
    }
    // "TQ==" fills 3 bytes, and cutting its 2 padding bytes leaves "M".
    std::string out(clean.size() / 4 * 3, '\0');
    int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

}  // namespace tl
