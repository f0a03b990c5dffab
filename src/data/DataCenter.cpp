/*
 * Sends every storage call to the preferences store or to whole files in the data folder; for the
 * file calls, preferencesMode decides at each call. Callers pass bare file names, and FullPath
 * turns them into paths. LoadFileChecked does all the reading, and LoadFileData only keeps its
 * text. SaveFileData encrypts before it touches the store, so a failed encryption leaves the old
 * content in place. Both directions use the one enKey, so a text saved under one key does not load
 * after ReloadKey has picked another.
 */
#include "data/DataCenter.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "data/Encryption.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

namespace tl {

DataCenter& DataCenter::Instance() {
    static DataCenter center;
    return center;
}

DataCenter::DataCenter() { ReloadKey(); }

void DataCenter::ReloadKey() {
    const char* env = std::getenv("TL_SAVE_KEY");
    enKey = env && *env ? env : kDefaultSaveKey;
}

void DataCenter::SetInt(const std::string& name, int value) { Preferences::Single().SetInt(name, value); }
int DataCenter::GetInt(const std::string& name, int deft) { return Preferences::Single().GetInt(name, deft); }
void DataCenter::SetFloat(const std::string& name, float value) {
    Preferences::Single().SetFloat(name, value);
}
float DataCenter::GetFloat(const std::string& name, float deft) {
    return Preferences::Single().GetFloat(name, deft);
}
void DataCenter::SetString(const std::string& name, const std::string& value) {
    Preferences::Single().SetString(name, value);
}
std::string DataCenter::GetString(const std::string& name, const std::string& deft) {
    return Preferences::Single().GetString(name, deft);
}
bool DataCenter::HasKey(const std::string& name) { return Preferences::Single().HasKey(name); }
void DataCenter::DeleteKey(const std::string& name) { Preferences::Single().DeleteKey(name); }
void DataCenter::PrefsSave() { Preferences::Single().Save(); }

std::string DataCenter::FullPath(const std::string& fileName) const { return DataFolder::FilePath(fileName); }

bool DataCenter::IsFileExist(const std::string& fileName) {
    return preferencesMode ? HasKey(fileName) : Files::Exists(FullPath(fileName));
}

DataCenter::Loaded DataCenter::LoadFileChecked(const std::string& fileName, bool isEncrypt) {
    Loaded out;
    // A missing file leaves exists false but decrypted true, so a caller must test exists before
    // it reads anything into decrypted.
    if (!IsFileExist(fileName)) return out;
    std::string text;
    if (preferencesMode) {
        text = GetString(fileName);
    } else {
        std::string path = FullPath(fileName);
        LogInfo("文件路径：" + path);
        std::string error;
        auto content = Files::Read(path, &error);
        if (!content) {
            LogError("读取文件失败：" + error);
            // A file that is there but cannot be read is reported as existing and not decrypted.
            // ReadLocal therefore handles it as a damaged save, not as a player without one.
            out.exists = true;
            out.decrypted = false;
            out.failure = "cannot be read";
            return out;
        }
        text = std::move(*content);
    }
    out.exists = true;
    if (!isEncrypt) {
        out.text = std::move(text);
        return out;
    }
    auto plain = Encryption::TryDecrypt(text, enKey);
    out.decrypted = plain.ok();
    out.text = std::move(plain.text);
    if (!plain.ok()) out.failure = Encryption::Describe(plain.failure);
    return out;
}

std::string DataCenter::LoadFileData(const std::string& fileName, bool isEncrypt) {
    return LoadFileChecked(fileName, isEncrypt).text;
}

bool DataCenter::SaveFileData(const std::string& fileName, std::string data, bool isEncrypt) {
    // Cleared first, so that a number left by an earlier failed save is not taken for the result
    // of this one.
    lastWriteError = 0;
    // An empty text skips the cipher and is stored as it is. The cipher answers empty for an empty
    // source, which the check below would take for a failure.
    if (isEncrypt && !data.empty()) {
        data = Encryption::AESEncryption(data, enKey);
        if (data.empty()) {
            // An empty file would replace the player's progress with nothing.
            LogError("保存文件失败：无法加密，保留原文件 " + fileName);
            return false;
        }
    }
    if (preferencesMode) {
        // Only the entry is set here; SaveRecord calls PrefsSave afterwards.
        SetString(fileName, data);
        return true;
    }
    std::string error;
    // The fallback to EIO keeps lastWriteError from staying 0 after a failure. The next line
    // relies on that to skip the write when the folder is not there.
    if (!DataFolder::Ensure()) lastWriteError = errno ? errno : EIO;
    if (lastWriteError || !Files::WriteAtomic(FullPath(fileName), data, &error, &lastWriteError)) {
        if (!lastWriteError) lastWriteError = EIO;
        LogError("保存文件失败：" + (error.empty() ? FullPath(fileName) : error));
        return false;
    }
    return true;
}

void DataCenter::DeleteFile(const std::string& fileName) {
    if (preferencesMode) {
        if (HasKey(fileName)) DeleteKey(fileName);
        return;
    }
    std::string path = FullPath(fileName);
    if (Files::Exists(path)) Files::Remove(path);
}

std::string DataCenter::SetAside(const std::string& fileName, const std::string& kind, bool keepOriginal) {
    if (!IsFileExist(fileName)) return {};
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = fileName + "." + kind + "-" + stamp;
    std::string name = base;
    // The stamp counts whole seconds, so a second file set aside within the same second would get
    // the same name. The loop then tries base-1, base-2 and so on until a name is free.
    for (int n = 1; IsFileExist(name); ++n) name = base + "-" + std::to_string(n);
    if (preferencesMode) {
        // The copy is set before the original is deleted, so the text is under at least one name
        // all the time.
        SetString(name, GetString(fileName));
        if (!keepOriginal) DeleteKey(fileName);
        return name;
    }
    std::string error;
    if (keepOriginal) {
        // The bytes are copied as stored, still encrypted, so the copy opens with the same key as
        // the original.
        auto bytes = Files::Read(FullPath(fileName), &error);
        if (!bytes || !Files::WriteAtomic(FullPath(name), *bytes, &error)) {
            LogError("无法另存存档：" + error);
            return {};
        }
        return name;
    }
    if (!Files::Rename(FullPath(fileName), FullPath(name), &error)) {
        LogError("无法另存存档：" + error);
        return {};
    }
    return name;
}

}  // namespace tl
