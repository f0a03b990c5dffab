#pragma once
// Message digests over OpenSSL EVP, as raw bytes or lower-case hexadecimal.
#include <string>
#include <string_view>

namespace tl {

class Hash {
public:
    static std::string Md5(std::string_view bytes);     // 16 raw bytes
    static std::string Sha1(std::string_view bytes);    // 20 raw bytes
    static std::string Sha256(std::string_view bytes);  // 32 raw bytes
    static std::string Md5Hex(std::string_view bytes) { return ToHex(Md5(bytes)); }
    static std::string Sha1Hex(std::string_view bytes) { return ToHex(Sha1(bytes)); }
    static std::string Sha256Hex(std::string_view bytes) { return ToHex(Sha256(bytes)); }
    static std::string ToHex(std::string_view bytes);
};

}  // namespace tl
