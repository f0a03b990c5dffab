#pragma once
// Common: stateless utilities through one shared instance. The game itself uses FormatMoney,
// StringToInt, StringToFloat, DestroyAllChild and LookUpForXY; the rest are kept for general use.
// On the desktop, queries without an answer give their "cannot tell" value: GetBattery -1,
// batteryStatus "Unknown", graphicsDeviceID "0"; Vibrate does nothing.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

class Node;
class Sprite;
class Texture;

class Common {
public:
    struct DeviceInfoClass {
        float batteryLevel = -1.0f;
        std::string batteryStatus;
        std::string deviceModel;
        std::string deviceName;
        std::string deviceType;
        std::string deviceUniqueIdentifier;
        std::string graphicsDeviceID;
    };

    static Common& Single();

    const std::string strs = "abcdefghijklmnopqrstuvwxyz0123456789";

    // ---- used by the game
    // 999, 1.3K, 1.5M, 1.5B (B is 10^8 here), one decimal at most, halves away from zero.
    std::string FormatMoney(int num) const;
    int StringToInt(std::string_view str) const;
    float StringToFloat(std::string_view str) const;
    // Destroyed at the end of the frame, so new children added now sit beside the old ones until then.
    void DestroyAllChild(Node* parent) const;
    // Turns `trans` about z so that its up axis points at target (in the x-y plane).
    void LookUpForXY(Node* trans, const glm::vec3& target) const;

    // ---- general utilities
    std::string Platform() const { return "win"; }
    void Vibrate() const {}
    std::string GetRandomCode(int min, int max) const;
    std::vector<int> RandomList(int sourceLen, int getLen) const;
    std::string DoubleToDecimal(double value) const;
    int64_t GetNowTimeSeconds() const;
    int64_t GetNowTimeMilliseconds() const;
    // "HH:MM:SS" of the time of day part; whole days are dropped.
    std::string FormatTime(int num) const;
    std::string MD5(std::string_view str) const;
    std::string SHA1(std::string_view str) const;
    std::string ToBase64(std::string_view input) const;
    // Empty for an empty or invalid input.
    std::string FromBase64(std::string_view input) const;
    std::string Md5file(const std::string& file) const;
    void MergeDictionaryFloat(std::map<std::string, float>& sourceDic,
                              const std::map<std::string, float>& cache) const;
    void MergeDictionaryInt(std::map<std::string, int>& sourceDic,
                            const std::map<std::string, int>& cache) const;
    float Angle360(const glm::vec3& axis, glm::vec3 vector) const;
    glm::vec2 RandomPointOnCircleUnit(const glm::vec2& center, float radius) const;
    glm::vec2 GetAnglePoint(float radius, float angle) const;
    void GCClear() const {}
    bool FileExists(const std::string& path) const;
    void FileDelet(const std::string& path) const;
    bool FileRename(const std::string& path, const std::string& newpath) const;
    std::vector<unsigned char> UTF8Bytes(std::string_view str) const;
    std::string UTF8String(const std::vector<unsigned char>& bytes) const;
    void DirectoryCreate(const std::string& path) const;
    void FileWriteString(const std::string& path, const std::string& content) const;
    void FileWriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) const;
    // Throws std::runtime_error("FileWriteLines ERROR:...") when the write fails.
    void FileWriteLines(const std::string& path, const std::vector<std::string>& lines) const;
    std::string FileReadString(const std::string& path) const;
    std::optional<std::vector<unsigned char>> FileReadBytes(const std::string& path) const;
    void DirectoryDelete(const std::string& path) const;
    // Letters, digits and "-_.~" stay, a blank becomes "+", every other byte "%XX".
    std::string EscapeURL(std::string_view url) const;
    // Logs a warning when there is no clipboard (headless runs).
    void CopyString(const std::string& str) const;
    // The whole texture, pivot at the centre; nullptr and "TextureToSprite ERROR:..." for no texture.
    std::shared_ptr<Sprite> TextureToSprite(const std::shared_ptr<Texture>& texture) const;
    bool NetAvailable() const;
    // A desktop reaches the network through its local network.
    bool IsWIFI() const { return NetAvailable(); }
    float GetBattery() const;
    std::string GetIPAddress() const;
    DeviceInfoClass GetDeviceInfo() const;

    // Exact decimal rounding of a float or double, halves away from zero (the "0.#" and "F2" forms).
    static std::string FormatFixed(double value, int decimals, int significant, bool dropZeros);
};

}  // namespace tl
