#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>

#include "data/SaveAlert.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/Tips.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

// While alive, every file write of this process stops at a few bytes: the system refuses the rest
// (EFBIG) as a full disk refuses it, through the same calls.
class TinyFileLimit {
public:
    TinyFileLimit() {
        old_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit tiny = saved_;
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~TinyFileLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_);
    }

private:
    rlimit saved_{};
    void (*old_)(int) = nullptr;
};

// The real tables, texts and dialog; the area record saved once, then saves that fail.
class SaveAlertTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(test::GameAssets());
        LoadGame(0);
        tips = Instantiate(AssetStore::LoadTemplate("prefab/ui/Tips"))->GetComponent<Tips>();
        Frames(1);
        GameData::Single().SaveData();
        SaveAlert::Reset();
    }
    void TearDown() override {
        SaveAlert::Reset();
        GameTest::TearDown();
    }
    bool DialogUp() { return tips->dialogObj->activeSelf(); }
    // The area record as the next start reads it.
    int SavedMoney() {
        GameData fresh;
        std::swap(fresh, GameData::Single());
        GameData::Single().LoadDataUnion("");
        GameData::Single().LoadDataMap("");
        int money = GameData::Single().Money();
        std::swap(fresh, GameData::Single());
        return money;
    }
    Tips* tips = nullptr;
};

// A failed save was only logged ("保存文件失败：… No space left on device"): the player played on and
// lost the session at quit.
TEST_F(SaveAlertTest, AFailedSaveAsksOnceWithTheReasonAndARetryUntilASaveSucceeds) {
    auto& data = GameData::Single();
    data.AddMoney(50);
    {
        TinyFileLimit full;
        LogCapture log;
        data.SaveData();
        data.SaveData();  // a second failure while the dialog shows: still the one dialog
        ASSERT_TRUE(DialogUp());
        EXPECT_EQ(tips->content->text, LocalInit::Text("savefailednospace"));
        EXPECT_EQ(tips->btnOkTxt->text, "Retry");
        EXPECT_FALSE(tips->btnNo->node()->activeSelf());
        // A retry that fails again asks again.
        tips->OnClickOk();
        EXPECT_TRUE(DialogUp());
        EXPECT_TRUE(SaveAlert::Showing());
    }
    EXPECT_EQ(SavedMoney(), 0);  // the old save is intact
    tips->OnClickOk();           // room again: the retry writes the record
    EXPECT_FALSE(DialogUp());
    EXPECT_FALSE(SaveAlert::Showing());
    EXPECT_EQ(SavedMoney(), 50);

    // Any later save that succeeds takes the dialog away as well.
    {
        TinyFileLimit full;
        data.SaveUnion();
    }
    ASSERT_TRUE(DialogUp());
    data.SaveData();
    EXPECT_TRUE(DialogUp());  // the shared record is still not written
    data.SaveUnion();
    EXPECT_FALSE(DialogUp());
}

TEST(SaveAlertReasons, EachErrorGetsItsSentence) {
    struct Case {
        int err;
        const char* key;
    } cases[] = {{ENOSPC, "savefailednospace"},
                 {EDQUOT, "savefailednospace"},
                 {EFBIG, "savefailednospace"},
                 {EACCES, "savefailednopermission"},
                 {EPERM, "savefailednopermission"},
                 {EROFS, "savefailednopermission"},
                 {EIO, "savefailed"},
                 {0, "savefailed"}};
    for (auto& c : cases) EXPECT_EQ(SaveAlert::ReasonKey(c.err), c.key) << c.err;
}

}  // namespace
}  // namespace tl
