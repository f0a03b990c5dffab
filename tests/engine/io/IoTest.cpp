/*
 * Tests where the game keeps its data, how files are replaced, how preferences are stored and how
 * the folder is locked. The fixture points the data folder at a directory per test, and
 * Preferences and the lock take their paths from it. Several tests therefore write prefs.json or
 * open the lock file directly and then look at how the engine reacts. Preferences and the folder
 * override are shared by the whole process, so what one test sets must not be relied on by the
 * next.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

// Each test works in its own folder below the run's temporary data folder.
class IoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The run has to set TL_DATA_DIR beforehand, because a std::string cannot be assigned a
        // null pointer.
        base_ = std::getenv("TL_DATA_DIR");
        dir_ = base_ + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted earlier run may have left under the same test name.
        fs::remove_all(dir_);
        DataFolder::SetOverride(dir_);
    }
    void TearDown() override {
        DataFolder::SetOverride("");
        fs::remove_all(dir_);
    }
    std::string base_, dir_;
};

// Each step removes the source that ranks highest so that the next one shows: the override, then
// TL_DATA_DIR, then XDG_DATA_HOME, then HOME. The checks are EXPECT and not ASSERT, so a failure
// still reaches the lines that put the environment back.
TEST_F(IoTest, DataFolderOverrideThenEnvironmentThenXdg) {
    EXPECT_EQ(DataFolder::Path(), dir_);
    DataFolder::SetOverride(dir_ + "//");
    EXPECT_EQ(DataFolder::Path(), dir_) << "trailing separators are dropped";
    DataFolder::SetOverride("");
    EXPECT_EQ(DataFolder::Path(), base_);
    std::string saved = base_;
    unsetenv("TL_DATA_DIR");
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(DataFolder::Path(), "/tmp/xdg-test/tidelorn");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(DataFolder::Path(), "/home/someone/.local/share/tidelorn");
    // The environment belongs to the whole process and SetUp reads TL_DATA_DIR again for the next
    // test. The other two are pointed at the temporary folder as well, which keeps later tests out
    // of a real home directory.
    setenv("TL_DATA_DIR", saved.c_str(), 1);
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
    setenv("HOME", saved.c_str(), 1);
}

TEST_F(IoTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    std::string path = dir_ + "/sub/save.dt";
    // The folder "sub" does not exist yet, so the write has to create it. The first text is longer
    // than the second, so a write over the old bytes would leave a visible tail.
    ASSERT_TRUE(Files::WriteAtomic(path, "first version, longer"));
    ASSERT_TRUE(Files::WriteAtomic(path, "second"));
    EXPECT_EQ(Files::Read(path), "second");
    int entries = 0;
    // A temporary file left beside the target would show up as a second entry.
    for (auto& e : fs::directory_iterator(dir_ + "/sub")) {
        ++entries;
        EXPECT_EQ(e.path().filename(), "save.dt");
    }
    EXPECT_EQ(entries, 1);
    std::string error;
    // Directories cannot be created under /proc, even by root, so this fails for any user running
    // the tests.
    EXPECT_FALSE(Files::WriteAtomic("/proc/no/such/place", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::Read(dir_ + "/missing").has_value());
}

TEST_F(IoTest, PreferencesKeepKindsAndSurviveAReload) {
    auto& p = Preferences::Single();
    p.SetInt("AreaIndex", 2);
    p.SetFloat("MusicVolume", 0.8f);
    p.SetString("LanguageName", "English");
    p.SetString("kind", "text");
    p.SetInt("kind", 3);
    EXPECT_EQ(p.GetString("kind", "none"), "none") << "setting another kind replaces the key";
    p.Reload();
    EXPECT_FALSE(p.HasKey("AreaIndex")) << "nothing is written before Save";
    // Set again because the reload above threw the unsaved values away.
    p.SetInt("AreaIndex", 2);
    p.SetFloat("MusicVolume", 0.8f);
    p.SetString("LanguageName", "English");
    ASSERT_TRUE(p.Save());
    p.Reload();
    EXPECT_EQ(p.GetInt("AreaIndex", -1), 2);
    EXPECT_EQ(p.GetFloat("MusicVolume", 0), 0.8f);
    EXPECT_EQ(p.GetString("LanguageName"), "English");
    // The key holds a text, so asking for an integer yields the default of 7 instead of a
    // conversion.
    EXPECT_EQ(p.GetInt("LanguageName", 7), 7);
    p.DeleteKey("AreaIndex");
    EXPECT_EQ(p.GetInt("AreaIndex", -1), -1);
}

TEST_F(IoTest, PreferencesFollowTheDataFolder) {
    Preferences::Single().SetInt("x", 1);
    ASSERT_TRUE(Preferences::Single().Save());
    // No Reload is called here: the preferences have to notice the new folder on their own, and
    // read the saved file again when the folder changes back.
    DataFolder::SetOverride(dir_ + "/other");
    EXPECT_FALSE(Preferences::Single().HasKey("x"));
    DataFolder::SetOverride(dir_);
    EXPECT_EQ(Preferences::Single().GetInt("x"), 1);
}

TEST_F(IoTest, DamagedPreferencesAreKeptAside) {
    ASSERT_TRUE(Files::WriteAtomic(dir_ + "/prefs.json", "{not json"));
    LogCapture logs;
    Preferences::Single().Reload();
    EXPECT_FALSE(Preferences::Single().HasKey("x"));
    EXPECT_TRUE(logs.Contains("damaged", LogLevel::Error));
    bool kept = false;
    // The name after "damaged-" is not fixed, so the folder is searched for the prefix.
    for (auto& e : fs::directory_iterator(dir_))
        kept |= e.path().filename().string().starts_with("prefs.json.damaged-");
    EXPECT_TRUE(kept);
}

TEST_F(IoTest, PreferenceValuesOutsideTheirKindAreDropped) {
    // -2147483649 is one below the smallest 32-bit int, and 1e300 fits a double but not a float.
    // Such values are dropped one by one while their neighbours stay readable; 1e400 further down
    // spoils the whole file.
    ASSERT_TRUE(Files::WriteAtomic(dir_ + "/prefs.json",
                                   R"({"int":{"big":99999999999,"low":-2147483649,"ok":-7},)"
                                   R"("float":{"huge":1e300,"fine":0.5},"string":{}})"));
    auto& p = Preferences::Single();
    p.Reload();
    EXPECT_EQ(p.GetInt("big", 1), 1);
    EXPECT_EQ(p.GetInt("low", 1), 1);
    EXPECT_EQ(p.GetInt("ok", 1), -7);
    EXPECT_EQ(p.GetFloat("huge", 1), 1.f);
    EXPECT_EQ(p.GetFloat("fine", 1), 0.5f);
    // A number beyond a double is a damaged file, not a crash.
    ASSERT_TRUE(Files::WriteAtomic(dir_ + "/prefs.json", R"({"float":{"x":1e400}})"));
    LogCapture logs;
    p.Reload();
    EXPECT_TRUE(logs.Contains("damaged", LogLevel::Error));
    EXPECT_FALSE(Files::Exists(dir_ + "/prefs.json"));
}

TEST_F(IoTest, WritesGoThroughASymbolicLinkToItsTarget) {
    fs::create_directories(dir_ + "/real");
    ASSERT_TRUE(Files::WriteAtomic(dir_ + "/real/save.dt", "old"));
    // One link is relative, and so is resolved from the link's own folder; the other is absolute
    // and points at a file that does not exist yet.
    fs::create_symlink("real/save.dt", dir_ + "/save.dt");
    fs::create_symlink(dir_ + "/real/new.dt", dir_ + "/dangling.dt");
    ASSERT_TRUE(Files::WriteAtomic(dir_ + "/save.dt", "new"));
    ASSERT_TRUE(Files::WriteAtomic(dir_ + "/dangling.dt", "first"));
    // Renaming a temporary file onto the link's own path would have replaced the link with a plain
    // file, which a check of the content alone would miss.
    EXPECT_TRUE(fs::is_symlink(dir_ + "/save.dt"));
    EXPECT_TRUE(fs::is_symlink(dir_ + "/dangling.dt"));
    EXPECT_EQ(Files::Read(dir_ + "/real/save.dt"), "new");
    EXPECT_EQ(Files::Read(dir_ + "/real/new.dt"), "first");
}

TEST_F(IoTest, TheDataFolderLockShutsOutOtherHolders) {
    ASSERT_TRUE(DataFolder::Lock());
    // flock locks belong to the open file and not to the process, so a second open conflicts with
    // the engine's lock just as another program would.
    int fd = ::open((dir_ + "/tidelorn.lock").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "a second holder is refused";
    DataFolder::Unlock();
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    ::close(fd);
    // Held elsewhere: the game's own attempt says so.
    fd = ::open((dir_ + "/tidelorn.lock").c_str(), O_RDWR);
    // Now the roles are swapped: the test holds the lock and the engine's attempt has to fail with
    // a readable reason.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    std::string error;
    EXPECT_FALSE(DataFolder::Lock(&error));
    EXPECT_TRUE(DataFolder::LockedByOther());
    EXPECT_NE(error.find("another copy"), std::string::npos) << error;
    ::close(fd);
}

}  // namespace
}  // namespace tl
