// The mini-game ad bridges: interstitial spacing and unit refresh on the engine clock, the singleton
// rule, rewarded videos through the desktop overlay, and the front pointed at each bridge.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformMessages.h"
#include "platform/AdsBridge.h"
#include "platform/DesktopAdActivity.h"
#include "platform/KuaiShouAds.h"
#include "platform/MiniGameStandIn.h"
#include "platform/NotSupportedError.h"
#include "platform/TikTokAds.h"
#include "platform/TikTokAds_QX.h"
#include "platform/WeChatAds.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

class MiniGameAdsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        settings = DesktopAdActivity::settings();
        PlatformMessages::Clear();
        MiniGameStandIn::Calls().clear();
        WriteAsset("scenes/One.json", R"({"roots": [{"name": "Cam"}]})");
        WriteAsset("scenes/Two.json", R"({"roots": [{"name": "Cam"}]})");
        SceneManager::SetBuildList({"One", "Two"});
        SceneManager::LoadSceneNow("One");
    }
    // The front's implementation, its bridge name, the settings and the time scale all outlive a
    // single test. They are put back even if a test stops early, for example while a video holds
    // the clock still.
    void TearDown() override {
        AdsBridge::Instance().SetAds(nullptr);
        AdsBridge::SetBridgeName("");
        DesktopAdActivity::settings() = settings;
        PlatformMessages::Clear();
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    // Only key1 gets units, so any other key serves as the unconfigured case. The different unit
    // names let CountCalls tell the kinds apart in the shared list.
    WeChatAds* WeChat() {
        auto* wx = Node::Create("WeChatAds")->AddComponent<WeChatAds>();
        wx->intersts.push_back({"插屏", AdKeys::key1, "int-1", false});
        wx->rewards.push_back({"激励视频", AdKeys::key1, "rw-1", true});
        wx->banners.push_back({"Banner", AdKeys::key1, "bn-1", 30});
        return wx;
    }
    // The engine clock moves at most a third of a second a frame.
    static void Pass(double seconds) {
        // Quarter-second steps stay below that limit, so 30 s takes 120 steps. An amount that is
        // not a multiple of 0.25 is rounded up: 0.3 takes two steps and moves the clock 0.5 s.
        // Frames are not run, so components do not update by themselves.
        for (; seconds > 0; seconds -= 0.25) Time::Advance(0.25f);
    }
    size_t CountCalls(const std::string& fragment) {
        size_t n = 0;
        // Adds 1 for each recorded call that contains the fragment, however often it occurs in it.
        for (const auto& c : MiniGameStandIn::Calls()) n += c.find(fragment) != std::string::npos;
        return n;
    }
    DesktopAdActivity::Settings settings;
};

TEST_F(MiniGameAdsTest, InterstitialsAreSpacedByTheInterval) {
    auto* wx = WeChat();
    EXPECT_EQ(wx->adIntervalSeconds, 60);
    wx->ShowInterstitial(AdKeys::key1);  // never shown before: shown at once
    EXPECT_EQ(CountCalls("interstitial(int-1)"), 1u);
    Pass(30);
    wx->ShowInterstitial(AdKeys::key1);
    EXPECT_EQ(CountCalls("interstitial(int-1)"), 1u) << "30 s after the last one";
    // The clock now stands 59.5 s after the shown interstitial. The refused request at 30 s must
    // not have restarted the wait, or the one at 60 s would be refused as well.
    Pass(29.5);
    wx->ShowInterstitial(AdKeys::key1);
    EXPECT_EQ(CountCalls("interstitial(int-1)"), 1u);
    Pass(0.5);
    wx->ShowInterstitial(AdKeys::key1);
    EXPECT_EQ(CountCalls("interstitial(int-1)"), 2u) << "60 s after the last one";
    // Without an interval the next interstitial may follow at once, though the clock has not moved
    // since the last one.
    wx->adIntervalSeconds = 0;
    wx->ShowInterstitial(AdKeys::key2);  // no unit configured for key2: nothing, and no time taken
    wx->ShowInterstitial(AdKeys::key1);
    EXPECT_EQ(CountCalls("interstitial(int-1)"), 3u);
}

TEST_F(MiniGameAdsTest, UnitsReadFromTheChannelSceneKeepTheirDefaults) {
    PrefabErrors errors;
    auto tree = LoadPrefabTree(R"({"name": "WeChatAds", "components": [{"type": "WeChatAds", "appId": "wx1",
        "rewards": [{"key": 1, "adId": "rw-2"}], "intersts": [{"adId": "int-1", "preload": true}],
        "banners": [{"adId": "bn-1", "interval": 30, "isTop": true}], "customs": [{"adId": "cu-1", "yRatio": 0.5}]}]})",
                               "wechat.json", errors);
    // The message is only put together when the check fails, so errors[0] is not read from an
    // empty list.
    ASSERT_TRUE(errors.empty()) << errors[0];
    auto* wx = tree->GetComponent<WeChatAds>();
    ASSERT_EQ(wx->rewards.size(), 1u);
    // Keys are written as numbers counted from zero, so 1 in the JSON is key2.
    EXPECT_EQ(wx->rewards[0].key, AdKeys::key2);
    // The descriptions, isFirst, isAutoFit and the custom ad's interval and preload do not appear
    // in the JSON, so these checks read default values. The fields that were given must override
    // only themselves.
    EXPECT_EQ(wx->rewards[0].desc, "激励视频");
    EXPECT_TRUE(wx->rewards[0].isFirst);
    EXPECT_EQ(wx->intersts[0].desc, "插屏");
    EXPECT_TRUE(wx->intersts[0].preload);
    EXPECT_EQ(wx->banners[0].desc, "Banner");
    EXPECT_EQ(wx->banners[0].interval, 30);
    EXPECT_TRUE(wx->banners[0].isAutoFit);
    EXPECT_TRUE(wx->banners[0].isTop);
    EXPECT_EQ(wx->customs[0].interval, 60);
    EXPECT_TRUE(wx->customs[0].preload);
    EXPECT_EQ(wx->customs[0].yRatio, 0.5f);
    EXPECT_EQ(wx->adIntervalSeconds, 60);

    PrefabErrors bad;
    LoadPrefabTree(R"({"name": "W", "components": [{"type": "WeChatAds", "rewards": ["rw"]}]})", "bad.json",
                   bad);
    EXPECT_FALSE(bad.empty()) << "a unit that is not an object is an error";
}

TEST_F(MiniGameAdsTest, ShownBannersRefreshEachIntervalUntilHidden) {
    auto* wx = WeChat();
    wx->ShowBanner(AdKeys::key1);
    wx->ShowBanner(AdKeys::key1);  // already shown
    wx->ShowBanner(AdKeys::key3);  // not configured
    EXPECT_EQ(wx->shown().size(), 1u);
    // Update is called by hand because Pass moves only the clock. Over 65 s an interval of 30 s
    // comes round at 30 and 60; the next refresh would be due at 90.
    for (int i = 0; i < 65; ++i) {
        Pass(1);
        wx->Update();
    }
    EXPECT_EQ(CountCalls("refreshBanner(bn-1)"), 2u) << "at 30 s and 60 s";
    wx->HideAllBanner();
    // Takes the clock to 105 s, beyond the refresh due at 90, so the unchanged count shows that
    // hiding ended the refreshing.
    Pass(40);
    wx->Update();
    EXPECT_EQ(CountCalls("refreshBanner"), 2u);
}

TEST_F(MiniGameAdsTest, EachBridgeKeepsItsFirstInstanceAcrossScenes) {
    for (const char* type : {"WeChatAds", "BiliBiliAds", "KuaiShouAds", "TikTokAds", "TikTokAds_QX"}) {
        SCOPED_TRACE(type);
        Node* a = Node::Create(type);
        Component* first = a->AddComponent(ComponentRegistry::Create(type));
        Ref<Node> b = Node::Create(type);
        b->AddComponent(ComponentRegistry::Create(type));
        // Both components begin in this frame while the first is alive, so the second finds the
        // instance taken and its whole node is removed.
        Frames(1);
        EXPECT_FALSE(b) << "the second node is destroyed";
        SceneManager::LoadSceneNow("Two");
        Frames(1);
        Ref<Component> kept = first;
        EXPECT_TRUE(kept);
        // Back to the first scene, so that the next type in the list also sees a real change of
        // scene.
        SceneManager::LoadSceneNow("One");
        Frames(1);
    }
}

TEST_F(MiniGameAdsTest, RewardedVideosGrantThroughTheOverlayAnswer) {
    DesktopAdActivity::settings().mode = DesktopAdActivity::Mode::Complete;
    DesktopAdActivity::settings().videoSeconds = 0.2f;
    auto* wx = WeChat();
    int granted = 0, failed = 0;
    // The bridge waits from this call until the overlay's answer arrives. A request made in
    // between gets its failure callback at once and leaves the running one untouched.
    wx->ShowReward(
        AdKeys::key1, [&] { ++granted; }, [&](const std::string&) { ++failed; }, "加鱼饵");
    EXPECT_TRUE(wx->isWaiting);
    EXPECT_EQ(wx->currentPointName, "加鱼饵");
    wx->ShowReward(
        AdKeys::key1, [&] { ++granted; }, [&](const std::string&) { ++failed; });
    EXPECT_EQ(failed, 1) << "one video at a time";
    EXPECT_EQ(granted, 0) << "nothing before the video ends";
    // Stops at the first grant or after 600 frames, about 10 s for a video of 0.2 s, so a lost
    // answer fails the check below instead of hanging the test.
    for (int i = 0; i < 600 && !granted; ++i) World::RunFrames(1, 1.f / 60.f);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(wx->isWaiting);
    // The bridge is no longer waiting, as checked just above, so this failure can only come from
    // the missing unit and not from the rule of one video at a time.
    wx->ShowReward(
        AdKeys::key5, [&] { ++granted; }, [&](const std::string&) { ++failed; });
    EXPECT_EQ(failed, 2) << "no unit for key5";
}

TEST_F(MiniGameAdsTest, KuaiShouStopsTheClockWhileItsVideoRuns) {
    DesktopAdActivity::settings().mode = DesktopAdActivity::Mode::Watch;
    auto* ks = Node::Create("KuaiShouAds")->AddComponent<KuaiShouAds>();
    LogCapture log;
    int granted = 0;
    ks->ShowReward(
        AdKeys::key1, [&] { ++granted; }, nullptr);
    EXPECT_TRUE(log.Contains("快手ShowRewardAd", LogLevel::Info));
    EXPECT_TRUE(ks->Waiting());
    EXPECT_EQ(Time::timeScale(), 0);
    // The handler is called directly, so the test need not play the video to its end. The answer
    // grants the reward, ends the wait and sets the stopped clock running again.
    ks->HandleRewardVideo("done");
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(ks->Waiting());
    EXPECT_EQ(Time::timeScale(), 1);
    ks->ShowInterstitial(AdKeys::key1);
    EXPECT_TRUE(log.Contains("快手Show插屏广告", LogLevel::Info));
}

TEST_F(MiniGameAdsTest, DevelopmentGrantsAtOnceAndUnsupportedOperationsFailThroughTheFront) {
    DesktopAdActivity::settings().mode = DesktopAdActivity::Mode::Instant;
    auto* tt = Node::Create("TikTokAds")->AddComponent<TikTokAds>();
    int granted = 0;
    // The grant comes before the call returns, with no frame run in between, unlike a bridge that
    // waits for a message.
    tt->ShowReward(
        AdKeys::key1, [&] { ++granted; }, nullptr);
    EXPECT_EQ(granted, 1);
    EXPECT_THROW(tt->ShowAppOpen(AdKeys::key1), NotSupportedError);

    auto* qx = Node::Create("TikTokAds_QX")->AddComponent<TikTokAds_QX>();
    AdsBridge::Instance().SetAds(qx);
    LogCapture log;
    std::string error;
    // Called directly, an unsupported operation throws. The front catches the error, logs it and
    // passes its text to the failure callback, and it must not fall back to granting the reward,
    // so the count stays at 1.
    AdsBridge::Instance().ShowReward(
        AdKeys::key1, [&] { ++granted; }, [&](const std::string& e) { error = e; });
    // There is no callback to report to here, so the error only goes to the log. Together with the
    // reward that makes the two errors counted below.
    AdsBridge::Instance().ShowBanner(AdKeys::key1);
    EXPECT_EQ(granted, 1);
    EXPECT_NE(error.find("not supported"), std::string::npos);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(MiniGameAdsTest, TheFrontUsesTheNamedBridge) {
    // An unknown name is refused with false.
    EXPECT_FALSE(AdsBridge::SetBridgeName("WeixinAds"));
    ASSERT_TRUE(AdsBridge::SetBridgeName("WeChatAds"));
    // Emptying the front makes the next request look up the bridge by its name. The test creates
    // no WeChatAds itself, so the instance found below was brought up by that request.
    AdsBridge::Instance().SetAds(nullptr);
    DesktopAdActivity::settings().mode = DesktopAdActivity::Mode::Instant;
    int granted = 0;
    AdsBridge::Instance().ShowReward(
        AdKeys::key1, [&] { ++granted; }, nullptr);
    ASSERT_TRUE(WeChatAds::Instance);
    // The cast gives the address of the interface part of the object, which is what the front
    // holds and which may differ from the component's own address.
    EXPECT_EQ(AdsBridge::Instance().ads(), static_cast<IAdsBridge*>(WeChatAds::Instance.get()));
    Frames(2);  // the instant answer arrives as a message to the bridge's node
    EXPECT_EQ(granted, 1);
}

}  // namespace
}  // namespace tl
