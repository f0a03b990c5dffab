#pragma once
// The save-file cipher: AES-128-ECB with PKCS#7 padding, carried as standard Base64 text.
#include <string>
#include <string_view>

namespace tl {

class Encryption {
public:
    static constexpr size_t kKeyBytes = 16;
    // The key text padded on the right with "0" (or cut) to 16 bytes of UTF-8; an ASCII key thus to
    // 16 characters. A character that does not fit whole is left out.
    static std::string GetAesKey(std::string_view key);
    // Whether a text encrypted with this key decrypts again (checked once at start).
    static bool KeyWorks(std::string_view key);
    // Empty when `source` or `key` is empty.
    static std::string AESEncryption(std::string_view source, std::string_view key);
    // Empty when `source` or `key` is empty, and when the text does not decrypt.
    static std::string AESDecryption(std::string_view source, std::string_view key);

    enum class Failure { None, NotBase64, BadCipher };
    struct Decrypted {
        std::string text;
        Failure failure = Failure::None;
        bool ok() const { return failure == Failure::None; }
    };
    // As AESDecryption, but tells why a text did not decrypt. BadCipher covers a wrong key, a length
    // that is not whole blocks and bad padding, which AES alone cannot tell apart.
    static Decrypted TryDecrypt(std::string_view source, std::string_view key);
    static const char* Describe(Failure failure);
};

}  // namespace tl
