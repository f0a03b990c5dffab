/*
 * Checks the sound switches and the deletion of saves on the settings screen, and the way of a
 * redeem code from typed text to granted skin. The fixture builds both screens beside a sound
 * manager and the toast box, which also asks for the confirmation before a deletion. Tests act
 * through click handlers and read back the player data, the files and the last toast. Where the
 * save itself matters, the data in memory is emptied and loaded again.
 */
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "data/SaveFiles.h"
#include "engine/core/AssetStore.h"
#include "engine/io/Files.h"
#include "engine/ui/InputField.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "screens/ExchangeView.h"
#include "screens/SettingView.h"
#include "support/ProgressFixture.h"

namespace tl {
namespace {

class SettingsTest : public test::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Instantiate(AssetStore::LoadTemplate("prefab/ui/Tips"));
        sounds = Node::Create("Sound")->AddComponent<SoundManager>();
        settings = Screen<SettingView>("prefab/ui/SettingView");
        exchange = Screen<ExchangeView>("prefab/ui/ExchangeView");
        ASSERT_TRUE(settings && exchange);
    }
    std::string Tip() { return Tips::single ? Tips::single->lastTip : ""; }
    bool FileThere(const std::string& name) { return Files::Exists(DataCenter::Instance().FullPath(name)); }
    // Types a code into the redeem screen and presses its button.
    void Redeem(const std::string& typed) {
        // Opens the screen anew for each code, because an accepted code leaves the input panel
        // hidden.
        exchange->Show("");
        Frames(1);
        exchange->inputField->SetText(typed);
        exchange->ClickExchange();
        Frames(1);
    }
    SoundManager* sounds = nullptr;
    SettingView* settings = nullptr;
    ExchangeView* exchange = nullptr;
};

// The limit itself counts as off: 0.2 reads off and 0.21 on. The cases give music and sound
// opposite states, so mixing up the two would fail.
TEST_F(SettingsTest, SwitchesReadOnAboveTwoTenths) {
    struct Case {
        float music, sound;
        bool musicOn, soundOn;
    } cases[] = {{0.2f, 0.21f, false, true}, {0.21f, 0.2f, true, false}, {0, 1, false, true}};
    for (auto& c : cases) {
        sounds->SetMusicVolume(c.music);
        sounds->SetSoundVolume(c.sound);
        settings->Show();
        EXPECT_EQ(settings->isMusicOn, c.musicOn) << c.music;
        EXPECT_EQ(settings->isSoundOn, c.soundOn) << c.sound;
        // Entry 0 is the picture for on and entry 1 the one for off; exactly one of them shows.
        EXPECT_EQ(settings->musicSwitchs[0]->activeSelf(), c.musicOn);
        EXPECT_EQ(settings->musicSwitchs[1]->activeSelf(), !c.musicOn);
        EXPECT_EQ(settings->soundSwitchs[0]->activeSelf(), c.soundOn);
        EXPECT_EQ(settings->soundSwitchs[1]->activeSelf(), !c.soundOn);
    }
    // Opening hides the four extra buttons; the switch turns the music off and back on.
    EXPECT_FALSE(settings->btnClear->activeSelf());
    EXPECT_FALSE(settings->btnLanguage->activeSelf());
    settings->ClickMusicSwitch(false);
    EXPECT_EQ(sounds->Musicvolume(), 0.f);
    EXPECT_FALSE(settings->musicSwitchs[0]->activeSelf());
    settings->ClickMusicSwitch(true);
    // The restored volume must lie above the limit, or the switch would read off at the next
    // opening.
    EXPECT_GT(sounds->Musicvolume(), SettingView::kOnAbove);
}

TEST_F(SettingsTest, DeleteAllSavesRemovesEveryAreaAndStartsAfresh) {
    auto& data = GameData::Single();
    data.AddMoney(500);
    data.Roles().push_back(4);
    // Both saves are written, so the deletion has real records to remove and not just values in
    // memory.
    data.SaveData();
    data.SaveUnion();
    const std::string other = SaveFiles::AreaFile("local", 2);
    // The content does not matter, only that a second area has a file for the deletion to find.
    Files::WriteAtomic(DataCenter::Instance().FullPath(other), "x");

    // The click only asks the question. Nothing is deleted until the answer arrives through
    // OnClickNo or OnClickOk.
    settings->ClickClear();
    // Declining keeps everything.
    Tips::single->OnClickNo();
    EXPECT_EQ(data.Money(), 500);
    EXPECT_TRUE(FileThere(other));

    settings->ClickClear();
    Tips::single->OnClickOk();
    Frames(1);
    EXPECT_FALSE(FileThere(other));
    EXPECT_EQ(data.Money(), 0);
    EXPECT_EQ(std::count(data.Roles().begin(), data.Roles().end(), 4), 0);
    EXPECT_EQ(Tip(), LocalInit::Text("savesdeleted"));
    // The fresh records are what a reload finds.
    GameData::Single() = GameData{};
    // Had the old records survived, loading them would bring back the 500 coins.
    GameData::Single().LoadDataUnion("");
    GameData::Single().LoadDataMap("");
    EXPECT_EQ(GameData::Single().Money(), 0);
}

TEST_F(SettingsTest, RedeemCodes) {
    auto& data = GameData::Single();
    // The list holds digests instead of plain codes, each with its reward type and the id of the
    // skin.
    exchange->rewards = {{"role", ExchangeView::RewardType::role, ExchangeView::Digest("Sea Star7"), 5},
                         {"ship", ExchangeView::RewardType::ship, ExchangeView::Digest("BOAT"), 3}};
    // Case matters, and so does every letter.
    for (const char* wrong : {"seastar7", "SEASTAR7", "SeaStar", ""}) {
        Redeem(wrong);
        EXPECT_EQ(Tip(), LocalInit::Text("invalidcode")) << wrong;
        EXPECT_TRUE(exchange->inputPanel->activeSelf()) << wrong;
        // Every refusal has the same text, so without clearing it an old toast would pass for the
        // next code's answer.
        Tips::single->lastTip.clear();
        Frames(40);  // past the toast spacing
    }
    // Spaces inside and around the code go; the listed code had one too, so its digest is of "SeaStar7".
    exchange->rewards[0].code = ExchangeView::Digest("SeaStar7");
    Redeem("  Sea Star 7 ");
    EXPECT_EQ(std::count(data.Roles().begin(), data.Roles().end(), 5), 1);
    EXPECT_FALSE(exchange->inputPanel->activeSelf());
    EXPECT_TRUE(exchange->getPanel->activeSelf());
    EXPECT_EQ(exchange->getObjParent->childCount(), 1u);
    // The grant is in the shared save at once.
    GameData::Single() = GameData{};
    // The record was emptied just before, so skin 5 can come only from the file.
    GameData::Single().LoadDataUnion("");
    EXPECT_EQ(std::count(GameData::Single().Roles().begin(), GameData::Single().Roles().end(), 5), 1);

    auto& again = GameData::Single();
    // Ship 3 is handed over beforehand, so the valid code meets a skin already owned: it must say
    // so and add no second entry.
    again.Ships().push_back(3);
    size_t ships = again.Ships().size();
    Redeem("BOAT");
    EXPECT_EQ(Tip(), LocalInit::Text("shipowned"));
    EXPECT_EQ(again.Ships().size(), ships);
    EXPECT_TRUE(FramesUntil([&] { return !exchange->contentShowing(); }));
}

TEST(RedeemCodeTest, CleanedCode) {
    struct Case {
        const char* typed;
        const char* looked;
    } cases[] = {{" A B\tC ", "AB\tC"}, {"\tAB\n", "AB"}, {"   ", ""}, {"x", "x"}};
    for (auto& c : cases) EXPECT_EQ(ExchangeView::Clean(c.typed), c.looked) << c.typed;
}

}  // namespace
}  // namespace tl
