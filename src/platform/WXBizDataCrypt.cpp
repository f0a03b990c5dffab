/*
 * Turns WeChat's Base64 fields into checked JSON text. Decrypt decodes the three inputs, runs
 * AesDecryptCBC on the raw bytes, then parses the result and compares its watermark with the
 * caller's app id before returning anything. Each failure is logged with its cause and leaves as
 * one WXDecryptException with a fixed message, the original error kept inside it.
 */
#include "platform/WXBizDataCrypt.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"

namespace tl {

namespace {

// A failure with the step it happened in, standing in for a stack trace in the error line.
struct StepError : std::runtime_error {
    StepError(const std::string& message, std::string step)
        : std::runtime_error(message), step(std::move(step)) {}
    std::string step;
};

std::string DecodeOrThrow(const std::string& text, const char* what) {
    auto bytes = Base64::Decode(text);
    // what names the input in the log line; the text itself is left out, since it may be the
    // session key.
    if (!bytes) throw StepError(std::string(what) + " is not valid Base64", "Base64 decode");
    return *bytes;
}

// Walks the text one character at a time: the lead byte gives n, the number of continuation bytes,
// and each of those must have the form 10xxxxxx. Lead 0xE4 gives n = 2, so i moves on by 3. Empty
// text passes.
bool ValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        if (c < 0x80)
            n = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            n = 1;
        else if ((c & 0xF0) == 0xE0)
            n = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            n = 3;
        else
            return false;
        // The character is cut off at the end: a lead with n = 2 and only 2 bytes left, itself
        // included, fails here, before s[i + k] could read past the end.
        if (s.size() - i <= n) return false;
        for (size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

}  // namespace

std::string WXBizDataCrypt::AesDecryptCBC(const std::string& encryptedData, const std::string& key,
                                          const std::string& iv) {
    // Sizes are checked on decoded bytes, so callers must pass raw bytes here, not Base64.
    if (key.size() != Aes::kKeySize) throw std::runtime_error("session key is not 16 bytes");
    if (iv.size() != Aes::kBlockSize) throw std::runtime_error("iv is not 16 bytes");
    auto plain = Aes::DecryptCbc(encryptedData, key, iv);
    if (!plain) throw std::runtime_error("AES-128-CBC: bad length or padding");
    if (!ValidUtf8(*plain)) throw std::runtime_error("decrypted data is not UTF-8");
    return *plain;
}

std::string WXBizDataCrypt::Decrypt(const std::string& appId, const std::string& sessionKey,
                                    const std::string& encryptedData, const std::string& iv) {
    try {
        std::string key = DecodeOrThrow(sessionKey, "session key");
        std::string data = DecodeOrThrow(encryptedData, "encrypted data");
        std::string ivBytes = DecodeOrThrow(iv, "iv");
        std::string text;
        try {
            text = AesDecryptCBC(data, key, ivBytes);
        } catch (const std::exception& e) {
            // Rewraps the plain runtime_error so that the log line can name the cipher step.
            throw StepError(e.what(), "AesDecryptCBC");
        }
        // The false argument turns parse exceptions off; bad JSON comes back as a discarded value,
        // tested next.
        auto doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object())
            throw StepError("decrypted data is not a JSON object", "watermark check");
        auto wm = doc.find("watermark");
        if (wm == doc.end() || !wm->is_object()) throw StepError("watermark missing", "watermark check");
        auto id = wm->find("appid");
        if (id == wm->end() || !id->is_string()) throw StepError("watermark has no appid", "watermark check");
        if (id->get<std::string>() != appId)
            throw StepError("watermark appid differs from " + appId, "watermark check");
        // Returns the decrypted text as it was, not a re-serialised copy, so key order and spacing
        // are kept.
        return text;
    } catch (const StepError& e) {
        LogError(std::string("微信数据解密失败: ") + e.what() + "\n  at WXBizDataCrypt.Decrypt (" + e.step +
                 ")");
        throw WXDecryptException(kFailedMessage, std::current_exception());
    } catch (const std::exception& e) {
        LogError(std::string("微信数据解密失败: ") + e.what() + "\n  at WXBizDataCrypt.Decrypt");
        throw WXDecryptException(kFailedMessage, std::current_exception());
    }
}

}  // namespace tl
