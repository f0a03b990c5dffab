#pragma once
// AES-128 with PKCS#7 padding in ECB and CBC modes over OpenSSL's AES block functions. Keys and IVs are 16
// raw bytes.
#include <optional>
#include <string>
#include <string_view>

namespace tl {

class Aes {
public:
    static constexpr size_t kKeySize = 16;
    static constexpr size_t kBlockSize = 16;

    // A key or IV of the wrong size gives nothing; otherwise the cipher bytes (a whole padding block
    // is added when the input length is already a multiple of 16).
    static std::optional<std::string> EncryptEcb(std::string_view plain, std::string_view key);
    static std::optional<std::string> EncryptCbc(std::string_view plain, std::string_view key,
                                                 std::string_view iv);

    // Nothing when the cipher length is not a whole number of blocks or the padding is not valid.
    static std::optional<std::string> DecryptEcb(std::string_view cipher, std::string_view key);
    static std::optional<std::string> DecryptCbc(std::string_view cipher, std::string_view key,
                                                 std::string_view iv);
};

}  // namespace tl
