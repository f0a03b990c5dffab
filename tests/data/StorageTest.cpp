/*
 * Exercises save storage from the cipher up to the tool that shows and packs save files. In a
 * typical case DataCenter encrypts a text with its current key and stores it in the data folder or
 * in the preferences; the case then reads it back through DataCenter, as raw file bytes or with
 * the openssl program. DataCenter, Preferences and the folder override are shared by the whole
 * process, so the fixture gives each test its own folder and resets the mode, the key and the
 * entries afterwards. A changed TL_SAVE_KEY is followed by ReloadKey before the new key is used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "data/DataCenter.h"
#include "data/Encryption.h"
#include "data/SaveTool.h"
#include "engine/core/Log.h"
#include "engine/crypto/Hash.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TL_DATA_DIR must be set before the run, as a std::string cannot be made from a null
        // pointer. The folder is named after the test and emptied first, in case a run that was
        // cut short left files behind.
        dir_ = std::string(std::getenv("TL_DATA_DIR")) + "/" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        DataFolder::SetOverride(dir_);
        DataCenter::Instance().preferencesMode = false;
    }
    void TearDown() override {
        DataCenter::Instance().preferencesMode = false;
        // The variable goes before the reload, so the key falls back to the default. The reload
        // also restores enKey for the test that clears it.
        unsetenv("TL_SAVE_KEY");
        DataCenter::Instance().ReloadKey();
        Preferences::Single().DeleteAll();
        DataFolder::SetOverride("");
        fs::remove_all(dir_);
    }
    std::string dir_;
};

// Returns what the command prints to standard output. Its error output and exit status are not
// passed on, so a missing program shows up as an empty or wrong text in the caller's comparison.
std::string Shell(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

TEST_F(StorageTest, AesKeyIsPaddedWithZerosOrCut) {
    EXPECT_EQ(Encryption::GetAesKey("mqtv-58!wex"), "mqtv-58!wex00000");
    // The filler is the character '0', not a zero byte: "abc" gains thirteen of them to reach 16
    // bytes. A longer key keeps its first 16 bytes.
    EXPECT_EQ(Encryption::GetAesKey("abc"), "abc0000000000000");
    EXPECT_EQ(Encryption::GetAesKey("0123456789abcdefghij"), "0123456789abcdef");
}

// A save made under a deployment's own key opens again after a restart, whatever the key's script.
TEST_F(StorageTest, SavesSurviveAReloadUnderOtherKeys) {
    // The keys cover an exact fit of 16 bytes, a short one, a long one and two in UTF-8. The last
    // has 10 characters of 3 bytes, so the cut at 16 falls inside its sixth character.
    const char* keys[] = {"deployment-key-1", "abc", "0123456789abcdefghij", "钥匙", "深海钓鱼的钥匙十六字"};
    for (const char* key : keys) {
        setenv("TL_SAVE_KEY", key, 1);
        DataCenter::Instance().ReloadKey();
        EXPECT_EQ(Encryption::GetAesKey(key).size(), 16u) << key;
        EXPECT_TRUE(Encryption::KeyWorks(key)) << key;
        ASSERT_TRUE(DataCenter::Instance().SaveFileData("k.dt", "{\"money\":42}", true)) << key;
        // AESEncryption answers with empty text when it cannot encrypt, so the stored file is also
        // checked for having content.
        EXPECT_FALSE(Files::Read(dir_ + "/k.dt").value_or("").empty()) << key;
        DataCenter::Instance().ReloadKey();  // as after a restart
        EXPECT_EQ(DataCenter::Instance().LoadFileData("k.dt", true), "{\"money\":42}") << key;
    }
    EXPECT_EQ(Encryption::GetAesKey("钥匙"), "钥匙0000000000") << "padded to 16 bytes";
    // Fifteen letters leave room for one byte of a three-byte character, so the character is
    // dropped whole and a '0' fills the place.
    EXPECT_EQ(Encryption::GetAesKey("0123456789abcde钥"), "0123456789abcde0") << "no character cut in half";
}

TEST_F(StorageTest, ASaveThatCannotBeEncryptedKeepsTheOldFile) {
    auto& dc = DataCenter::Instance();
    ASSERT_TRUE(dc.SaveFileData("g.dt", "{\"money\":1}", true));
    auto before = Files::Read(dir_ + "/g.dt");
    // The cleared key stays in DataCenter until ReloadKey runs in TearDown.
    dc.enKey.clear();  // no key: nothing can be encrypted
    LogCapture logs;
    EXPECT_FALSE(dc.SaveFileData("g.dt", "{\"money\":2}", true));
    EXPECT_TRUE(logs.Contains("g.dt", LogLevel::Error));
    // The stored bytes are compared, not the decrypted text, since without a key nothing could be
    // decrypted here.
    EXPECT_EQ(Files::Read(dir_ + "/g.dt"), before);
}

TEST_F(StorageTest, CipherLengthsAndEmptyTexts) {
    EXPECT_EQ(Encryption::AESEncryption("", "key"), "");
    EXPECT_EQ(Encryption::AESEncryption("text", ""), "");
    EXPECT_EQ(Encryption::AESDecryption("", "key"), "");
    struct Case {
        size_t plain, base64;
    };
    // Padding adds 1 to 16 bytes, so a text that fills its blocks grows by a whole one. 15 letters
    // make 16 cipher bytes and 24 Base64 characters; 16 letters make 32 bytes and 44 characters;
    // 32 letters make 48 bytes and 64 characters.
    for (const Case& c : std::vector<Case>{{1, 24}, {15, 24}, {16, 44}, {17, 44}, {32, 64}}) {
        std::string cipher =
            Encryption::AESEncryption(std::string(c.plain, 'a'), DataCenter::kDefaultSaveKey);
        EXPECT_EQ(cipher.size(), c.base64) << c.plain;
        EXPECT_EQ(cipher.back() == '=', c.base64 != 64) << "48 cipher bytes need no padding";
        EXPECT_EQ(Encryption::AESDecryption(cipher, DataCenter::kDefaultSaveKey), std::string(c.plain, 'a'));
    }
    // The failures come in stages: a character outside the Base64 alphabet first, then a decoded
    // length that is not a whole number of 16-byte blocks.
    EXPECT_EQ(Encryption::TryDecrypt("@@@@", "k").failure, Encryption::Failure::NotBase64);
    EXPECT_EQ(Encryption::TryDecrypt("Zm9vYmFy", "k").failure, Encryption::Failure::BadCipher) << "6 bytes";
    std::string other = Encryption::AESEncryption("{\"a\":1}", "another key");
    // AESDecryption gives the same empty text for a failure as for empty input; TryDecrypt is the
    // call that tells the causes apart.
    EXPECT_EQ(Encryption::AESDecryption(other, DataCenter::kDefaultSaveKey), "")
        << "a wrong key does not decrypt";
}

TEST_F(StorageTest, SavesInteroperateWithStandardTools) {
    // openssl takes the key as hex digits and knows nothing of the filling rule, so the key is
    // brought to 16 bytes first, which gives 32 digits.
    std::string hexKey = Hash::ToHex(Encryption::GetAesKey(DataCenter::Instance().enKey));
    std::string json = "{\"money\":123,\"openId\":\"玩家\"}";
    ASSERT_TRUE(DataCenter::Instance().SaveFileData("std.dt", json, true));
    std::string path = DataCenter::Instance().FullPath("std.dt");
    // The option -A makes openssl read the Base64 as one unbroken line, so a save has to be stored
    // without line breaks.
    EXPECT_EQ(Shell("openssl enc -d -aes-128-ecb -K " + hexKey + " -base64 -A -in '" + path + "'"), json);

    std::string plainFile = dir_ + "/plain.json";
    ASSERT_TRUE(Files::WriteAtomic(plainFile, json));
    // The other direction: a file that openssl encrypted must load like one of the program's own.
    Shell("openssl enc -aes-128-ecb -K " + hexKey + " -base64 -A -in '" + plainFile + "' -out '" + dir_ +
          "/byopenssl.dt'");
    EXPECT_EQ(DataCenter::Instance().LoadFileData("byopenssl.dt", true), json);
}

TEST_F(StorageTest, SaveKeyComesFromTheSetting) {
    EXPECT_EQ(DataCenter::Instance().enKey, "mqtv-58!wex");
    ASSERT_TRUE(DataCenter::Instance().SaveFileData("old.dt", "{\"a\":1}", true));
    setenv("TL_SAVE_KEY", "deployment-key-1", 1);
    DataCenter::Instance().ReloadKey();
    EXPECT_EQ(DataCenter::Instance().enKey, "deployment-key-1");
    // A new key does not convert files already stored. LoadFileChecked reports such a file as
    // present but not decrypted, where LoadFileData would give the same empty text as for a
    // missing file.
    auto loaded = DataCenter::Instance().LoadFileChecked("old.dt", true);
    EXPECT_TRUE(loaded.exists);
    EXPECT_FALSE(loaded.decrypted);
    ASSERT_TRUE(DataCenter::Instance().SaveFileData("new.dt", "{\"a\":2}", true));
    EXPECT_EQ(DataCenter::Instance().LoadFileData("new.dt", true), "{\"a\":2}");
}

TEST_F(StorageTest, FilesAndPreferencesModes) {
    auto& dc = DataCenter::Instance();
    // Both backing stores must behave alike, so the same steps run for each. The delete at the end
    // of a pass is itself part of the check.
    for (bool prefsMode : {false, true}) {
        dc.preferencesMode = prefsMode;
        EXPECT_EQ(dc.LoadFileData("missing.dt", true), "") << prefsMode;
        EXPECT_EQ(dc.LoadFileData("missing.dt", false), "") << prefsMode;
        EXPECT_FALSE(dc.IsFileExist("f.dt"));
        ASSERT_TRUE(dc.SaveFileData("f.dt", "{\"x\":1}", true));
        EXPECT_TRUE(dc.IsFileExist("f.dt"));
        EXPECT_EQ(dc.LoadFileData("f.dt", true), "{\"x\":1}");
        // Loading without decryption returns the stored text as it is, which shows that it is not
        // the plain JSON.
        EXPECT_NE(dc.LoadFileData("f.dt", false), "{\"x\":1}") << "stored encrypted";
        dc.DeleteFile("f.dt");
        EXPECT_FALSE(dc.IsFileExist("f.dt"));
    }
    dc.preferencesMode = true;
    dc.SaveFileData("p.dt", "{}", false);
    EXPECT_TRUE(dc.HasKey("p.dt")) << "in preferences mode a file is a text entry";
    EXPECT_FALSE(Files::Exists(dc.FullPath("p.dt")));
}

TEST_F(StorageTest, BoolsAreOneOrZero) {
    auto& dc = DataCenter::Instance();
    dc.SetBool("HelpTip", true);
    EXPECT_EQ(dc.GetInt("HelpTip"), 1);
    EXPECT_TRUE(dc.GetBool("HelpTip"));
    // Bools and ints share their entries, so an int written under the same name changes what
    // GetBool sees.
    dc.SetInt("HelpTip", 2);
    EXPECT_FALSE(dc.GetBool("HelpTip")) << "only a stored 1 is true";
    EXPECT_FALSE(dc.GetBool("NeverSet"));
    // The second argument is the answer for a name that has no entry.
    EXPECT_EQ(dc.GetInt("keySinkerOnOff", 1), 1);
}

TEST_F(StorageTest, SaveToolShowsPacksAndNamesTheFault) {
    std::string json = dir_ + "/in.json", packed = dir_ + "/out.dt";
    ASSERT_TRUE(Files::WriteAtomic(json, "{\"money\":5}\n"));
    std::ostringstream out, err;
    EXPECT_EQ(SaveTool::Pack(json, packed, err), 0) << err.str();
    EXPECT_EQ(SaveTool::Show(packed, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "{\"money\":5}\n");

    ASSERT_TRUE(Files::WriteAtomic(dir_ + "/notb64.dt", "%%%%"));
    // 24 characters ending in "==" decode to 16 bytes. That is one full block, so the file passes
    // the Base64 and length checks and fails only at the padding.
    ASSERT_TRUE(Files::WriteAtomic(dir_ + "/padding.dt", "Zm9vYmFyYmF6cXV4MTIzNA=="));
    // Properly encrypted text that is not JSON gets through decryption and fails at the parser.
    ASSERT_TRUE(Files::WriteAtomic(dir_ + "/notjson.dt",
                                   Encryption::AESEncryption("{broken", DataCenter::kDefaultSaveKey)));
    ASSERT_TRUE(Files::WriteAtomic(dir_ + "/bad.json", "{\"a\":"));
    // 1e400 is well-formed JSON but beyond the largest double, about 1.8e308, so the reason must
    // name the overflow.
    ASSERT_TRUE(Files::WriteAtomic(
        dir_ + "/huge.dt", Encryption::AESEncryption("{\"money\":1e400}", DataCenter::kDefaultSaveKey)));
    ASSERT_TRUE(Files::WriteAtomic(dir_ + "/huge.json", "{\"money\":1e400}"));
    struct Case {
        // Each call is held back until the loop runs it with an error stream of its own, so one
        // case's message cannot satisfy another.
        std::function<int(std::ostream&)> run;
        std::string file, reason;
    };
    for (const Case& c :
         std::vector<Case>{{[&](std::ostream& e) { return SaveTool::Show(dir_ + "/none.dt", out, e); },
                            dir_ + "/none.dt", "no such file"},
                           {[&](std::ostream& e) { return SaveTool::Show(dir_ + "/notb64.dt", out, e); },
                            dir_ + "/notb64.dt", "not Base64"},
                           {[&](std::ostream& e) { return SaveTool::Show(dir_ + "/padding.dt", out, e); },
                            dir_ + "/padding.dt", "bad padding"},
                           {[&](std::ostream& e) { return SaveTool::Show(dir_ + "/notjson.dt", out, e); },
                            dir_ + "/notjson.dt", "JSON"},
                           {[&](std::ostream& e) { return SaveTool::Pack(dir_ + "/bad.json", packed, e); },
                            dir_ + "/bad.json", "JSON"},
                           {[&](std::ostream& e) { return SaveTool::Show(dir_ + "/huge.dt", out, e); },
                            dir_ + "/huge.dt", "number overflow"},
                           {[&](std::ostream& e) { return SaveTool::Pack(dir_ + "/huge.json", packed, e); },
                            dir_ + "/huge.json", "number overflow"},
                           {[&](std::ostream& e) { return SaveTool::Pack(dir_ + "/none.json", packed, e); },
                            dir_ + "/none.json", "no such file"}}) {
        std::ostringstream e;
        EXPECT_EQ(c.run(e), 2) << c.file;
        std::string line = e.str();
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // line begins with the file's path.
        EXPECT_EQ(line.rfind(c.file + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    }
}

}  // namespace
}  // namespace tl
