#include "data/Encryption.h"

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"

namespace tl {

std::string Encryption::GetAesKey(std::string_view key) {
    // Count characters, not bytes, so that a UTF-8 character is never cut in half.
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < key.size() && chars < 16;) {
        auto lead = static_cast<unsigned char>(key[i]);
        size_t len = lead < 0x80         ? 1
                     : (lead >> 5) == 6  ? 2
                     : (lead >> 4) == 14 ? 3
                     : (lead >> 3) == 30 ? 4
                                         : 1;
        out.append(key.substr(i, len));
        i += len;
        ++chars;
    }
    out.append(16 - chars, '0');
    return out;
}

std::string Encryption::AESEncryption(std::string_view source, std::string_view key) {
    if (source.empty() || key.empty()) return {};
    auto cipher = Aes::EncryptEcb(source, GetAesKey(key));
    return cipher ? Base64::Encode(*cipher) : std::string();
}

std::string Encryption::AESDecryption(std::string_view source, std::string_view key) {
    return TryDecrypt(source, key).text;
}

Encryption::Decrypted Encryption::TryDecrypt(std::string_view source, std::string_view key) {
    if (source.empty() || key.empty()) return {};
    auto bytes = Base64::Decode(source);
    if (!bytes) return {{}, Failure::NotBase64};
    auto plain = Aes::DecryptEcb(*bytes, GetAesKey(key));
    if (!plain) return {{}, Failure::BadCipher};
    return {std::move(*plain), Failure::None};
}

const char* Encryption::Describe(Failure failure) {
    switch (failure) {
        case Failure::None:
            return "ok";
        case Failure::NotBase64:
            return "text is not Base64";
        case Failure::BadCipher:
            return "bad padding (not whole cipher blocks, wrong key or damaged)";
    }
    return "unknown";
}

}  // namespace tl
