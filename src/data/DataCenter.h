#pragma once
// The one front to local storage: the preferences store and whole-text files in the data folder,
// optionally encrypted with the save-file cipher. In preferences mode (a platform without a file
// system) a file named F is the text entry F of the preferences store.
//
// Save cipher key: $TL_SAVE_KEY when set and not empty, else the built-in default the shipped game
// has always used, so existing saves keep opening.
#include <string>

namespace tl {

class DataCenter {
public:
    static DataCenter& Instance();

    static constexpr const char* kDefaultSaveKey = "mqtv-58!wex";
    std::string enKey;
    bool preferencesMode = false;

    void SetInt(const std::string& name, int value);
    int GetInt(const std::string& name, int deft = 0);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name, float deft = 0.0f);
    void SetString(const std::string& name, const std::string& value);
    std::string GetString(const std::string& name, const std::string& deft = {});
    void SetBool(const std::string& name, bool value) { SetInt(name, value ? 1 : 0); }
    // True only for a stored 1.
    bool GetBool(const std::string& name) { return GetInt(name, 0) == 1; }
    bool HasKey(const std::string& name);
    void DeleteKey(const std::string& name);
    void PrefsSave();

    bool IsFileExist(const std::string& fileName);
    // The file's text (decrypted when asked); empty when missing or when it does not decrypt.
    std::string LoadFileData(const std::string& fileName, bool isEncrypt);
    // Writes atomically in file mode; false (with an error line) when the write failed, and then
    // lastWriteError holds the system's error number (0 when the text could not be encrypted).
    int lastWriteError = 0;
    bool SaveFileData(const std::string& fileName, std::string data, bool isEncrypt);
    void DeleteFile(const std::string& fileName);

    // Like LoadFileData, but tells a missing file from one that exists and does not decrypt.
    struct Loaded {
        bool exists = false;
        bool decrypted = true;
        std::string text;
        std::string failure;
    };
    Loaded LoadFileChecked(const std::string& fileName, bool isEncrypt);
    // Moves a file aside to fileName + "." + kind + "-" + local time stamp ("damaged", "replaced") and
    // returns that name (empty when there was nothing to move or the move failed). With keepOriginal
    // the file stays where it is and the aside name holds a copy.
    std::string SetAside(const std::string& fileName, const std::string& kind = "damaged",
                         bool keepOriginal = false);

    std::string FullPath(const std::string& fileName) const;
    // Re-reads $TL_SAVE_KEY (tests change it).
    void ReloadKey();

private:
    DataCenter();
};

}  // namespace tl
