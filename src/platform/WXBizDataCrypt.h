#pragma once
// WXBizDataCrypt: opens WeChat's encrypted user data. The session key, the data and the IV come as
// standard Base64; the data is AES-128-CBC with PKCS#7 and decrypts to a UTF-8 JSON text whose
// "watermark" object names the app id it was made for.
//
//     try { std::string json = WXBizDataCrypt::Decrypt(appId, sessionKey, data, iv); }
//     catch (const WXDecryptException& e) { ... }  // e.what() is always "数据解密失败"
//
// Neither the session key nor the plaintext is ever logged.
#include <string>

#include "platform/WXDecryptException.h"

namespace tl {

class WXBizDataCrypt {
public:
    static constexpr const char* kFailedMessage = "数据解密失败";

    static std::string Decrypt(const std::string& appId, const std::string& sessionKey,
                               const std::string& encryptedData, const std::string& iv);
    // The cipher step on raw bytes; throws std::runtime_error on a bad key, IV, length or padding.
    static std::string AesDecryptCBC(const std::string& encryptedData, const std::string& key,
                                     const std::string& iv);
};

}  // namespace tl
