/*
 * Turns save text into Base64 text of AES-encrypted blocks and back. Both directions derive the
 * 16-byte cipher key with GetAesKey, so a change there can make existing saves unreadable.
 * Decryption undoes the steps in reverse, and TryDecrypt reports which one failed.
 */
#include "data/Encryption.h"

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"

namespace tl {

std::string Encryption::GetAesKey(std::string_view key) {
    // Measured in bytes, as AES-128 needs exactly 16; a UTF-8 character that would cross the 16th byte
    // is left out whole rather than cut in half.
    std::string out;
    for (size_t i = 0; i < key.size();) {
        auto lead = static_cast<unsigned char>(key[i]);
        // The lead byte gives the length of the UTF-8 character; a byte that fits no pattern, such
        // as a stray continuation byte, counts as one.
        size_t len = lead < 0x80         ? 1
                     : (lead >> 5) == 6  ? 2
                     : (lead >> 4) == 14 ? 3
                     : (lead >> 3) == 30 ? 4
                                         : 1;
        // With 15 bytes taken, a three-byte character would reach 18, so the loop stops and one
        // '0' fills the rest. This check also keeps the subtraction below from wrapping.
        if (out.size() + len > kKeyBytes) break;
        out.append(key.substr(i, len));
        i += len;
    }
    out.append(kKeyBytes - out.size(), '0');
    return out;
}

bool Encryption::KeyWorks(std::string_view key) {
    static constexpr std::string_view probe = "{\"probe\":1}";
    std::string cipher = AESEncryption(probe, key);
    return !cipher.empty() && AESDecryption(cipher, key) == probe;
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
    // Empty input counts as success with empty text, so ok() alone does not mean that there is a
    // text to read.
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
