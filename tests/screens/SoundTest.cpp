/*
 * Checks how the sound manager finds clips by name, plays music and effects, and stores its
 * volumes. Each test builds a manager with one music group and two sound groups, then reads its
 * cache, its play counter or its music source. Volumes go through stored preferences, so a manager
 * made later picks them up.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "frame/SoundManager.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

// The game's own clips; the manager's groups are set here as the game scene sets them.
class SoundTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(test::GameAssets());
    }
    // The node stays inactive until both group lists are filled, so the manager does not become
    // active without its clips.
    SoundManager* Make() {
        Node* n = Node::Create("SoundManager");
        n->SetActive(false);
        auto* s = n->AddComponent<SoundManager>();
        s->musics = {{"bgm",
                      {{AudioClip::Load("sound/music/UnderWater"), 1.f},
                       {AudioClip::Load("sound/music/AboveWater"), 0.5f}}}};
        s->sounds = {
            {"ui", {{AudioClip::Load("sound/sfx/UIClick"), 1.f}}},
            {"world", {{AudioClip::Load("sound/sfx/Bell"), 0.8f}, {AudioClip::Load("sound/sfx/Walk"), 1.f}}}};
        n->SetActive(true);
        return s;
    }
};

TEST_F(SoundTest, NamesAreFoundWhateverTheirCaseAndRememberedAsAsked) {
    auto* s = Make();
    ASSERT_NE(s->sounds[1].clips[0].clip, nullptr);
    const auto* item = s->GetSound("bell");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->clip->name, "Bell");
    EXPECT_FLOAT_EQ(item->ratio, 0.8f);
    // The cache key is the name as it was asked for, not the clip's own. Once the groups are
    // cleared, "bell" is still served while "Bell" has no entry to fall back on.
    EXPECT_EQ(s->cacheSoundAudio.count("bell"), 1u);
    EXPECT_EQ(s->cacheSoundAudio.count("Bell"), 0u);
    // Served from the cache even once the groups are gone.
    s->sounds.clear();
    EXPECT_NE(s->GetSound("bell"), nullptr);
    EXPECT_EQ(s->GetSound("Bell"), nullptr);
}

TEST_F(SoundTest, MissingNamesAreLoggedEveryTimeAndEmptyNamesDoNothing) {
    auto* s = Make();
    LogCapture log;
    s->PlaySound("Nope");
    s->PlaySound("Nope");
    s->PlayMusic("Nope");
    // Two sounds and one music make three errors: a failed lookup is not cached, so the repeat is
    // logged again.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("没有找到音频文件：Nope", LogLevel::Error));
    EXPECT_TRUE(s->cacheSoundAudio.empty());
    s->PlaySound("");
    EXPECT_EQ(s->soundsPlayed, 0);
}

TEST_F(SoundTest, MusicPlaysAtItsRatioUntilTheMasterVolumeChanges) {
    auto* s = Make();
    s->PlayMusic("AboveWater");
    EXPECT_EQ(s->playingMusic, "AboveWater");
    EXPECT_TRUE(s->musicSource->loop);
    EXPECT_FLOAT_EQ(s->musicSource->volume, 0.5f);
    s->SetMusicVolume(0.8f);
    // The master volume replaces the clip's ratio instead of scaling it, which would give 0.4.
    EXPECT_FLOAT_EQ(s->musicSource->volume, 0.8f);
    s->PlayMusic("");
    EXPECT_EQ(s->musicSource->clip, nullptr);
    // Two sounds in one frame both play; the same one twice does not start over itself.
    s->PlaySound("walk");
    s->PlaySound("UIClick");
    s->PlaySound("UIClick");
    // Only "walk" and the first "UIClick" count; six frames later the same clip may play again.
    EXPECT_EQ(s->soundsPlayed, 2);
    Frames(6);
    s->PlaySound("UIClick");
    EXPECT_EQ(s->soundsPlayed, 3);
}

TEST_F(SoundTest, SwitchesAreStoredAndOnRestoresTheDefault) {
    auto* s = Make();
    s->SetMusicVolume(0.4f);
    s->SwitchMusic(false);
    s->SwitchSound(false);
    Preferences::Single().Reload();
    // The fallback of -1 tells a stored 0 from a missing value.
    EXPECT_FLOAT_EQ(DataCenter::Instance().GetFloat("MusicVolume", -1), 0.f);
    World::Shutdown();
    auto* again = Make();
    EXPECT_FLOAT_EQ(again->Musicvolume(), 0.f);
    EXPECT_FLOAT_EQ(again->Soundvolume(), 0.f);
    again->SwitchMusic(true);
    // Switching on gives 1, not the 0.4 set before the switch-off.
    EXPECT_FLOAT_EQ(again->Musicvolume(), 1.f);
}

}  // namespace
}  // namespace tl
