/*
 * Collects stateless helpers behind one shared object: number and time text, random picks, plane
 * geometry, hashing and encoding, files and device data. Decimal text goes through FormatFixed,
 * which rounds a digit string with RoundAt instead of relying on printf's rounding. The file
 * helpers mostly log a failure and return an empty or false result, while FileWriteLines throws.
 * The string and byte writers create the target's folder through DirectoryCreate first.
 */
#include "frame/Common.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Hash.h"
#include "engine/io/Clipboard.h"
#include "engine/io/Files.h"
#include "engine/io/SystemInfo.h"
#include "engine/render/Sprite.h"
#include "frame/NumberText.h"

namespace tl {

// Built on the first call and shared by all later ones.
Common& Common::Single() {
    static Common common;
    return common;
}

namespace {

// Rounds the digit string to `keep` digits, halves away from zero; the dropped digits become zeros.
// A carry out of the first digit grows the whole part.
void RoundAt(std::string& digits, size_t& intLen, size_t keep) {
    // Nothing lies beyond the kept digits, so there is nothing to round.
    if (keep >= digits.size()) return;
    bool up = digits[keep] >= '5';
    std::fill(digits.begin() + static_cast<long>(keep), digits.end(), '0');
    if (!up) return;
    // Carries leftward through nines. For 9.96 kept to two digits, both nines turn to 0 and the
    // loop runs out; the inserted 1 then makes the whole part 10.
    for (size_t i = keep; i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
            continue;
        }
        ++digits[i];
        return;
    }
    digits.insert(digits.begin(), '1');
    ++intLen;
}

}  // namespace

// Rounds up to twice: first to the significant digits, which removes binary noise, then to the
// decimals. dropZeros trims the fraction's trailing zeros, and the point too if no fraction
// remains. A significant of 0 or less skips the first rounding.
std::string Common::FormatFixed(double value, int decimals, int significant, bool dropZeros) {
    if (!std::isfinite(value)) return value != value ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    bool negative = std::signbit(value);
    // Large enough for the 309 whole digits of the greatest double, the point, 340 decimals and
    // the terminator.
    static char buf[1100];
    // glibc prints the exact binary value, so the rounding below works on true digits.
    std::snprintf(buf, sizeof buf, "%.340f", std::fabs(value));
    std::string s(buf);
    size_t dot = s.find('.');
    std::string digits = s.substr(0, dot) + s.substr(dot + 1);
    size_t intLen = dot;
    if (significant > 0) {
        // Leading zeros are not significant, so counting starts at the first other digit; a value
        // of all zeros has none and skips this rounding.
        size_t first = digits.find_first_not_of('0');
        if (first != std::string::npos) RoundAt(digits, intLen, first + static_cast<size_t>(significant));
    }
    // intLen is read after the first rounding, which may have lengthened the whole part by a
    // carry.
    RoundAt(digits, intLen, intLen + static_cast<size_t>(decimals));
    std::string whole = digits.substr(0, intLen);
    // Strips leading zeros but keeps at least one digit, so 0.5 does not become .5.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string frac = digits.substr(intLen, static_cast<size_t>(decimals));
    if (dropZeros)
        while (!frac.empty() && frac.back() == '0') frac.pop_back();
    std::string out = whole + (frac.empty() ? "" : "." + frac);
    // A negative value that rounds to zero loses its sign: -0.04 with one decimal gives 0.0.
    bool zero = out.find_first_not_of("0.") == std::string::npos;
    return (negative && !zero ? "-" : "") + out;
}

// Amounts up to 999 are written in full, negative ones as 0. For example, 1250 scales to 1.25 and
// gives 1.3K, while 2000 gives 2K because the zero decimal is dropped.
std::string Common::FormatMoney(int num) const {
    if (num < 0) return "0";
    if (num <= 999) return std::to_string(num);
    // The scaled value is a float, and "0.#" formats a float from its 7 significant digits.
    float scaled;
    const char* unit;
    if (num <= 999999) {
        scaled = static_cast<float>(num) * 0.001f;
        unit = "K";
    } else if (num <= 99999999) {
        scaled = static_cast<float>(num) * 0.000001f;
        unit = "M";
    } else {
        scaled = static_cast<float>(num) * 0.00000001f;
        unit = "B";
    }
    return FormatFixed(scaled, 1, 7, true) + unit;
}

// Text that does not parse gives 0, so callers can't tell it from a real zero.
int Common::StringToInt(std::string_view str) const { return NumberText::TryParseInt(str).value_or(0); }
float Common::StringToFloat(std::string_view str) const {
    return NumberText::TryParseFloat(str).value_or(0.0f);
}

void Common::DestroyAllChild(Node* parent) const {
    if (!parent) return;
    for (size_t i = 0; i < parent->childCount(); ++i) Destroy(parent->GetChild(i));
}

// Turns the node about z so that its local up axis points at the target; the z difference is
// ignored.
void Common::LookUpForXY(Node* trans, const glm::vec3& target) const {
    if (!trans) return;
    glm::vec3 p = trans->position();
    glm::vec2 dir(target.x - p.x, target.y - p.y);
    // With no direction to face, the node goes back to the identity rotation instead of keeping
    // its old one.
    if (dir.x == 0.0f && dir.y == 0.0f) {
        trans->SetRotation(glm::quat(1, 0, 0, 0));
        return;
    }
    // The angle is measured from +y, counterclockwise. A target straight to the right gives
    // atan2(-1, 0), which is -90 degrees.
    float angle = std::atan2(-dir.x, dir.y);
    trans->SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
}

std::string Common::GetRandomCode(int min, int max) const {
    if (min <= 0) return {};
    int length = Random::Range(min, max);
    std::string out;
    // Characters are drawn independently, so one can appear several times.
    for (int i = 0; i < length; ++i)
        out.push_back(strs[static_cast<size_t>(Random::Range(0, static_cast<int>(strs.size())))]);
    return out;
}

// Draws distinct indices from 0 to sourceLen - 1 in random order. Asking for 5 out of 3 yields all
// 3; zero or negative lengths yield an empty list.
std::vector<int> Common::RandomList(int sourceLen, int getLen) const {
    std::vector<int> pool(static_cast<size_t>(std::max(0, sourceLen)));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> out;
    int want = std::max(0, std::min(sourceLen, getLen));
    for (int i = 0; i < want; ++i) {
        int pick = Random::Range(0, static_cast<int>(pool.size()));
        out.push_back(pool[static_cast<size_t>(pick)]);
        // Removing the pick is what prevents duplicates.
        pool.erase(pool.begin() + pick);
    }
    return out;
}

// Fifteen significant digits hide the binary error: 1.005 is stored slightly below that value, is
// first restored to 1.005 and then gives 1.01. Both decimals are kept, so 2 gives 2.00.
std::string Common::DoubleToDecimal(double value) const { return FormatFixed(value, 2, 15, false); }

int64_t Common::GetNowTimeSeconds() const { return Clock::UnixSeconds(); }
int64_t Common::GetNowTimeMilliseconds() const { return Clock::UnixMillis(); }

std::string Common::FormatTime(int num) const {
    if (num <= 0) return "00:00:00";
    char buf[16];
    // Hours are taken modulo 24, which keeps the text at eight characters and within the buffer;
    // 3661 gives 01:01:01.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", (num / 3600) % 24, (num / 60) % 60, num % 60);
    return buf;
}

// Empty input gives an empty string, not the digest that MD5 defines for empty data. SHA1 below
// does the same.
std::string Common::MD5(std::string_view str) const {
    return str.empty() ? std::string() : Hash::Md5Hex(str);
}
std::string Common::SHA1(std::string_view str) const {
    return str.empty() ? std::string() : Hash::Sha1Hex(str);
}
std::string Common::ToBase64(std::string_view input) const {
    return input.empty() ? std::string() : Base64::Encode(input);
}
std::string Common::FromBase64(std::string_view input) const {
    if (input.empty()) return {};
    // Undecodable input gives an empty string, the same result as empty input.
    return Base64::Decode(input).value_or(std::string());
}

// Hashes the whole content in memory. An empty result means the file was missing or could not be
// read.
std::string Common::Md5file(const std::string& file) const {
    auto bytes = Files::Exists(file) ? Files::Read(file) : std::nullopt;
    if (!bytes) {
        LogError("Md5file ERROR（no such file）：" + file);
        return {};
    }
    return Hash::Md5Hex(*bytes);
}

void Common::MergeDictionaryFloat(std::map<std::string, float>& sourceDic,
                                  const std::map<std::string, float>& cache) const {
    // A key absent from sourceDic starts at 0, so it ends up with the cache's value: a=1, b=2
    // merged with b=3, c=4 gives a=1, b=5, c=4.
    for (auto& [k, v] : cache) sourceDic[k] += v;
}

void Common::MergeDictionaryInt(std::map<std::string, int>& sourceDic,
                                const std::map<std::string, int>& cache) const {
    for (auto& [k, v] : cache) sourceDic[k] += v;
}

// The result is signed, from -180 to 180 degrees: positive when vector lies counterclockwise of
// axis. From +x, +y gives 90 and -y gives -90; the exact opposite gives -180, since its cross
// product has z = 0.
float Common::Angle360(const glm::vec3& axis, glm::vec3 vector) const {
    vector.z = 0;
    float denom = std::sqrt(glm::dot(axis, axis) * glm::dot(vector, vector));
    // A vector of almost no length has no direction; this also avoids a division by zero.
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    float cosine = std::clamp(glm::dot(axis, vector) / denom, -1.0f, 1.0f);
    float angle = glm::degrees(std::acos(cosine));
    return glm::cross(axis, vector).z > 0 ? angle : -angle;
}

// The point lies on the rim, not inside; the angle covers one full turn in radians.
glm::vec2 Common::RandomPointOnCircleUnit(const glm::vec2& center, float radius) const {
    float a = Random::Range(0.0f, 6.2831855f);
    return center + glm::vec2(std::cos(a), std::sin(a)) * radius;
}

// Takes degrees, counterclockwise from +x, relative to the origin: radius 2 at 90 gives about (0,
// 2).
glm::vec2 Common::GetAnglePoint(float radius, float angle) const {
    float r = glm::radians(angle);
    return glm::vec2(std::cos(r), std::sin(r)) * radius;
}

bool Common::FileExists(const std::string& path) const { return Files::Exists(path); }

void Common::FileDelet(const std::string& path) const {
    // Deleting a file that is already gone is no error and logs nothing.
    if (!Files::Exists(path)) return;
    std::string error;
    if (!Files::Remove(path, &error)) LogError("FileDelet ERROR:" + error);
}

// True also when there was no source file to move, so it does not prove that newpath exists.
bool Common::FileRename(const std::string& path, const std::string& newpath) const {
    if (!Files::Exists(path)) return true;
    std::string error;
    // An existing target is removed first; if that fails, the rename is not tried.
    if ((Files::Exists(newpath) && !Files::Remove(newpath, &error)) ||
        !Files::Rename(path, newpath, &error)) {
        LogError("FileRename ERROR:" + error);
        return false;
    }
    return true;
}

// Copies the bytes as they are; the encoding is neither checked nor converted, here or in
// UTF8String.
std::vector<unsigned char> Common::UTF8Bytes(std::string_view str) const { return {str.begin(), str.end()}; }
std::string Common::UTF8String(const std::vector<unsigned char>& bytes) const {
    return {bytes.begin(), bytes.end()};
}

// Creates the folder part of a file path, up to the last slash: saves/a/b.txt creates saves/a. A
// bare file name or a path directly under the root needs none.
void Common::DirectoryCreate(const std::string& path) const {
    size_t at = path.find_last_of('/');
    if (at == std::string::npos || at == 0) return;
    std::string folder = path.substr(0, at);
    if (Files::IsFolder(folder)) return;
    std::string error;
    if (!Files::CreateFolders(folder, &error)) LogError("DirectoryCreate ERROR:" + error);
}

void Common::FileWriteString(const std::string& path, const std::string& content) const {
    // A failure here is only logged; the write is still tried and reports its own error.
    DirectoryCreate(path);
    std::string error;
    if (!Files::WriteAtomic(path, content, &error)) LogError("FileWriteString ERROR:" + error);
}

void Common::FileWriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) const {
    DirectoryCreate(path);
    std::string error;
    if (!Files::WriteAtomic(path, std::string(bytes.begin(), bytes.end()), &error))
        LogError("FileWriteBytes ERROR:" + error);
}

// Unlike the other writers, it requires the folder to exist and throws on failure, so callers must
// be ready to catch.
void Common::FileWriteLines(const std::string& path, const std::vector<std::string>& lines) const {
    size_t at = path.find_last_of('/');
    if (at != std::string::npos && at > 0 && !Files::IsFolder(path.substr(0, at)))
        throw std::runtime_error("FileWriteLines ERROR:" + path + ": folder does not exist");
    std::string text;
    // The last line gets a newline too; an empty list writes an empty text.
    for (auto& line : lines) text += line + "\n";
    std::string error;
    if (!Files::WriteAtomic(path, text, &error)) throw std::runtime_error("FileWriteLines ERROR:" + error);
}

// A missing, unreadable or empty file all give an empty string; FileReadBytes keeps them apart by
// returning nullopt for the first two.
std::string Common::FileReadString(const std::string& path) const {
    return Files::Exists(path) ? Files::Read(path).value_or(std::string()) : std::string();
}

std::optional<std::vector<unsigned char>> Common::FileReadBytes(const std::string& path) const {
    if (!Files::Exists(path)) return std::nullopt;
    auto text = Files::Read(path);
    if (!text) return std::nullopt;
    return std::vector<unsigned char>(text->begin(), text->end());
}

void Common::DirectoryDelete(const std::string& path) const {
    if (!Files::IsFolder(path)) return;
    std::string error;
    if (!Files::RemoveFolder(path, &error)) LogError("DirectoryDelete ERROR:" + error);
}

// Encodes byte by byte, so a multi-byte UTF-8 character becomes several groups. A space becomes a
// plus, as in form data, not %20.
std::string Common::EscapeURL(std::string_view url) const {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum must not receive a negative value and the shift below needs an
    // index from 0 to 15.
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            // High half first: a slash is 0x2F and becomes %2F.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

void Common::CopyString(const std::string& str) const {
    std::string error;
    if (!Clipboard::SetText(str, &error)) LogWarning("CopyString: " + error);
}

std::shared_ptr<Sprite> Common::TextureToSprite(const std::shared_ptr<Texture>& texture) const {
    if (!texture) {
        LogError("TextureToSprite ERROR:no texture");
        return nullptr;
    }
    return Sprite::Create(texture, {}, {0.5f, 0.5f});
}

bool Common::NetAvailable() const { return SystemInfo::NetworkUp(); }
float Common::GetBattery() const { return SystemInfo::BatteryLevel(); }
std::string Common::GetIPAddress() const { return SystemInfo::IpAddress(); }

// Takes a snapshot at the time of the call; the device type and graphics id are fixed texts, not
// queried.
Common::DeviceInfoClass Common::GetDeviceInfo() const {
    DeviceInfoClass info;
    info.batteryLevel = SystemInfo::BatteryLevel();
    info.batteryStatus = SystemInfo::BatteryStatus();
    info.deviceModel = SystemInfo::DeviceModel();
    info.deviceName = SystemInfo::HostName();
    info.deviceType = "Desktop";
    info.deviceUniqueIdentifier = SystemInfo::DeviceUniqueId();
    info.graphicsDeviceID = "0";
    return info;
}

}  // namespace tl
