// The advertising front and the phone's ad SDK bridge, with a recording ad activity in place of the
// desktop stand-in (and the stand-in itself where a whole video is played).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/platform/PlatformClass.h"
#include "engine/platform/PlatformMessages.h"
#include "engine/ui/MethodRegistry.h"
#include "platform/AdDisplayManager.h"
#include "platform/AdVideoOverlay.h"
#include "platform/AdsBridge.h"
#include "platform/DesktopAdActivity.h"
#include "platform/RewardAdPoint.h"
#include "platform/SDK.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// An implementation that writes down every call it gets.
class RecordingAds : public Component, public IAdsBridge {
    TL_COMPONENT_TYPE(RecordingAds)
public:
    // Kept in arrival order as operation(key) or operation(key,point), so comparing the whole list
    // checks order and count as well as content.
    std::vector<std::string> calls;
    // The point is appended only when the optional holds a value: key 3 with point "x" gives
    // "Op(3,x)", and without one "Op(3)". An empty string is still a value and would leave its
    // comma visible, so the two cases can be told apart.
    void Note(const std::string& op, AdKeys key, const std::optional<std::string>& point = std::nullopt) {
        calls.push_back(op + "(" + std::to_string(static_cast<int>(key)) + (point ? "," + *point : "") + ")");
    }
    void ShowAppOpen(AdKeys k) override { Note("ShowAppOpen", k); }
    void ShowInterstitial(AdKeys k, std::optional<std::string> p) override { Note("ShowInterstitial", k, p); }
    // Neither callback is run here. They are kept so that a test decides itself when the ad
    // succeeds or fails, and each new request overwrites the pair from the one before.
    void ShowReward(AdKeys k, Action a, Failed f, std::optional<std::string> p) override {
        Note("ShowReward", k, p);
        action = std::move(a);
        failed = std::move(f);
    }
    void ShowBanner(AdKeys k) override { Note("ShowBanner", k); }
    void HideBanner(AdKeys k) override { Note("HideBanner", k); }
    void HideAllBanner() override { calls.push_back("HideAllBanner"); }
    void ShowCustomAd(AdKeys k) override { Note("ShowCustomAd", k); }
    void HideCustomAd(AdKeys k) override { Note("HideCustomAd", k); }
    void HideAllCustomAd() override { calls.push_back("HideAllCustomAd"); }
    Action action;
    Failed failed;
};
TL_REGISTER_COMPONENT(RecordingAds);

class AdsBridgeTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlatformMessages::Clear();
        settings = DesktopAdActivity::settings();
        // Record what reaches the ad activity instead of opening videos.
        standIn = PlatformClass::Register(SDK::kActivityClass, Recorder());
    }
    // The recorder's lambdas capture this fixture, so they have to leave the class table before
    // the fixture is gone. Register returned the methods it replaced in SetUp, and those go back
    // here, followed by the settings and an emptied message queue for the next test.
    void TearDown() override {
        PlatformClass::Register(SDK::kActivityClass, std::move(standIn));
        DesktopAdActivity::settings() = settings;
        PlatformMessages::Clear();
        EngineTest::TearDown();
    }
    PlatformClass::Methods Recorder() {
        PlatformClass::Methods m;
        for (const char* name :
             {"showInterstitialAd", "setBannerShow", "showFullVideoAd", "showRewardVideoAd", "setFeedShow"}) {
            // The name is copied as a pointer to a string literal, which stays valid after the
            // loop has ended. Arguments are added to the name, so setBannerShow called with true
            // is written as "setBannerShow true".
            m[name] = [this, name](const PlatformArgs& args) -> PlatformValue {
                std::string call = name;
                // std::get throws for a value of another type, so an argument that is not a bool
                // fails the test instead of being recorded wrongly.
                for (auto& a : args) call += std::get<bool>(a) ? " true" : " false";
                javaCalls.push_back(call);
                return {};
            };
        }
        return m;
    }
    // The component starts during the one frame run here; until then the SDK ignores what it is
    // asked. The name matters because platform messages are addressed to a node by its name.
    SDK* StartedSdk(const std::string& name = "SDK") {
        auto* sdk = Node::Create(name)->AddComponent<SDK>();
        Frames(1);
        return sdk;
    }
    // Plays the phone's part after a video was rewarded. Send only queues the message, and the
    // frame delivers it, so the callback has run by the time this returns.
    void RewardMessage(const std::string& msg = "ok") {
        PlatformMessages::Send("SDK", "HandleRewardVideo", msg);
        Frames(1);
    }
    // The screens' way of asking: grant inside the success callback only.
    void AskReward(int& granted, int& failed,
                   std::optional<std::string> point = PointName(RewardAdPoint::加鱼饵)) {
        // The counters are captured by reference and the callbacks may be kept until a later
        // frame, so the caller's variables must outlive the request.
        AdsBridge::Instance().ShowReward(
            AdKeys::key1, [&granted] { ++granted; }, [&failed](const std::string&) { ++failed; }, point);
    }

    PlatformClass::Methods standIn;
    DesktopAdActivity::Settings settings;
    std::vector<std::string> javaCalls;
};

using V = std::vector<std::string>;

// With no implementation set, the front runs the success callback itself and logs a warning. The
// count therefore goes to 1 at once, stays at 1 while the started SDK waits for its video, and
// reaches 2 with the reward message.
TEST_F(AdsBridgeTest, BeforeTheSdkHasStartedARewardIsGrantedAtOnce) {
    auto* sdk = Node::Create("SDK")->AddComponent<SDK>();  // not started yet
    int granted = 0, failed = 0;
    LogCapture log;
    AskReward(granted, failed);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(log.Contains("ADS 广告入口为空!", LogLevel::Warning));
    EXPECT_TRUE(javaCalls.empty());

    AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
    AdsBridge::Instance().ShowBanner(AdKeys::key2);
    EXPECT_TRUE(javaCalls.empty()) << "without an implementation everything else is ignored";

    // Starting is what makes the SDK the front's implementation, so the next request goes to the
    // activity instead of being granted on the spot.
    Frames(1);
    ASSERT_EQ(SDK::single, sdk);
    AskReward(granted, failed);
    EXPECT_EQ(javaCalls, (V{"showRewardVideoAd"}));
    EXPECT_EQ(granted, 1) << "once started, the reward waits for the video";
    RewardMessage();
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(failed, 0);
}

// The SDK has room for one waiting callback. The second request replaces the first one's callback
// although both reach the activity, and the first reward message uses it up, so the repeated
// message finds nothing to run.
TEST_F(AdsBridgeTest, OnlyTheLatestRequestIsRewardedAndOnlyOnce) {
    StartedSdk();
    int first = 0, second = 0, failed = 0;
    AskReward(first, failed);
    AskReward(second, failed);
    EXPECT_EQ(javaCalls, (V{"showRewardVideoAd", "showRewardVideoAd"}));
    LogCapture log;
    RewardMessage("video-1");
    EXPECT_TRUE(log.Contains("激励视频获得奖励:video-1", LogLevel::Info));
    RewardMessage("video-1");  // the same reward reported twice
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(failed, 0);
    // A reward message with no callback waiting is normal and must not be logged as an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AdsBridgeTest, ARewardCallbackMayAskForTheNextVideo) {
    SDK* sdk = StartedSdk();
    int granted = 0, failed = 0;
    // The success callback makes a new request while it is still running. The SDK must therefore
    // empty its slot before it runs the callback; emptying it afterwards would throw away the new
    // request and leave the count at 0.
    AdsBridge::Instance().ShowReward(
        AdKeys::key1, [&] { AskReward(granted, failed); }, nullptr);
    RewardMessage();
    ASSERT_TRUE(sdk->rewardBack) << "the next request's callback survives the end of the first";
    RewardMessage();
    EXPECT_EQ(granted, 1);
}

TEST_F(AdsBridgeTest, EveryOperationAndKeyIsForwardedUnchangedAndInterstitialsLoseTheirPoint) {
    auto* rec = Node::Create("Ads")->AddComponent<RecordingAds>();
    AdsBridge::Instance().SetAds(rec);
    V expected;
    auto& ads = AdsBridge::Instance();
    // Each of the ten keys gives eight entries, listed below in the order of the calls, and the
    // two calls without a key follow after the loop, 82 entries in all. The interstitial is given
    // a point but is expected without one.
    for (int k = 0; k < 10; ++k) {
        auto key = static_cast<AdKeys>(k);
        std::string n = std::to_string(k);
        ads.ShowAppOpen(key);
        ads.ShowInterstitial(key, "关闭图鉴");
        ads.ShowReward(key, nullptr, nullptr, "三倍结算");
        // Leaving out the point must reach the implementation as an empty optional. Had the front
        // put in an empty string, the entry would read "ShowReward(0,)".
        ads.ShowReward(key, nullptr, nullptr);
        ads.ShowBanner(key);
        ads.HideBanner(key);
        ads.ShowCustomAd(key);
        ads.HideCustomAd(key);
        for (const char* op : {"ShowAppOpen", "ShowInterstitial"})
            expected.push_back(std::string(op) + "(" + n + ")");
        expected.push_back("ShowReward(" + n + ",三倍结算)");
        expected.push_back("ShowReward(" + n + ")");
        for (const char* op : {"ShowBanner", "HideBanner", "ShowCustomAd", "HideCustomAd"})
            expected.push_back(std::string(op) + "(" + n + ")");
    }
    ads.HideAllBanner();
    ads.HideAllCustomAd();
    expected.push_back("HideAllBanner");
    expected.push_back("HideAllCustomAd");
    EXPECT_EQ(rec->calls, expected);

    // The implementation's own callbacks are the caller's, untouched.
    int granted = 0, failed = 0;
    AskReward(granted, failed);
    // The recorder still holds the pair from the last request. Running failure and then success
    // shows that the front adds no logic of its own around them, such as letting only one of the
    // two through.
    rec->failed("no fill");
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(failed, 1);
    rec->action();
    EXPECT_EQ(granted, 1);

    // After the frame the node is gone and the front finds no implementation, so the request is
    // granted at once and the count goes from 1 to 2.
    Destroy(rec->node());
    Frames(1);
    LogCapture log;
    AskReward(granted, failed);
    EXPECT_EQ(granted, 2) << "a destroyed implementation leaves the front empty, never dangling";
}

TEST_F(AdsBridgeTest, TheSdkCallsTheActivityOnlyOnceStartedAndServesOnlyRewards) {
    auto* sdk = Node::Create("SDK")->AddComponent<SDK>();
    int granted = 0;
    // The same seven calls are made before and after the start, so the two results differ only
    // because of the SDK's state. The order is the one the expected list below relies on.
    auto all = [&] {
        sdk->ShowInsert();
        sdk->ShowBanner(true);
        sdk->ShowBanner(false);
        sdk->ShowVideo();
        sdk->ShowFeed(true);
        sdk->ShowFeed(false);
        sdk->ShowRewardVideo([&] { ++granted; });
    };
    all();
    EXPECT_TRUE(javaCalls.empty()) << "before Start every call is ignored";
    EXPECT_FALSE(sdk->rewardBack) << "and the reward callback is not kept";
    LogCapture log;
    PlatformMessages::Send("SDK", "HandleRewardVideo", "early");
    // Delivered by hand, because running a frame would also start the SDK and the state before the
    // start could no longer be checked.
    PlatformMessages::Deliver();
    EXPECT_EQ(granted, 0);

    Frames(1);
    // The capture was opened before the frame, so it also holds what the SDK logs while starting.
    EXPECT_TRUE(log.Contains("★★★", LogLevel::Info));
    all();
    EXPECT_EQ(javaCalls,
              (V{"showInterstitialAd", "setBannerShow true", "setBannerShow false", "showFullVideoAd",
                 "setFeedShow true", "setFeedShow false", "showRewardVideoAd"}));

    javaCalls.clear();
    // The same entry points from scene buttons.
    for (auto [method, arg] :
         {std::pair{"SDK.ShowInsert", MethodArg()}, std::pair{"SDK.ShowBanner", MethodArg(true)},
          std::pair{"SDK.ShowVideo", MethodArg()}, std::pair{"SDK.ShowFeed", MethodArg(false)}}) {
        // Scene data names a method as "Type.Method", and the registry turns that into a call on
        // the given component. An empty MethodArg is used for methods without a parameter.
        auto* entry = MethodRegistry::Find(method);
        ASSERT_TRUE(entry) << method;
        entry->invoke(sdk, arg);
    }
    EXPECT_EQ(javaCalls,
              (V{"showInterstitialAd", "setBannerShow true", "showFullVideoAd", "setFeedShow false"}));

    javaCalls.clear();
    // These are the operations the front calls. ShowBanner with a key is a different overload from
    // ShowBanner with a bool, and unlike that one it must not reach the activity, whatever the
    // key.
    for (int k = 0; k < 10; ++k) {
        auto key = static_cast<AdKeys>(k);
        sdk->ShowAppOpen(key);
        sdk->ShowInterstitial(key, "x");
        sdk->ShowBanner(key);
        sdk->HideBanner(key);
        sdk->ShowCustomAd(key);
        sdk->HideCustomAd(key);
    }
    sdk->HideAllBanner();
    sdk->HideAllCustomAd();
    AdDisplayManager::ShowMainCustomAd();
    AdDisplayManager::ShowCornerCustomAd(false);
    AdDisplayManager::ShowLongCustomAd(true);
    EXPECT_TRUE(javaCalls.empty());

    PlatformMessages::Send("SDK", "FromJava", "sdk ready");
    PlatformMessages::Send("SDK", "FromJava");
    Frames(1);
    EXPECT_TRUE(log.Contains("sdk ready", LogLevel::Info));
    EXPECT_EQ(granted, 0) << "FromJava only logs";
}

TEST_F(AdsBridgeTest, TheFirstStartedSdkStaysTheOneAndSurvivesSceneChanges) {
    SDK* first = StartedSdk();
    SDK* second = StartedSdk("SDK2");
    EXPECT_EQ(SDK::single, first);
    // The parent reads as null although the node hangs below the persistent root, so this check
    // alone would not show that the node was moved; the IsChildOf checks do.
    EXPECT_EQ(first->node()->parent(), nullptr);
    EXPECT_TRUE(first->node()->IsChildOf(SceneManager::PersistentRoot()));
    EXPECT_TRUE(second->node()->IsChildOf(SceneManager::PersistentRoot()));
    int granted = 0;
    second->ShowRewardVideo([&] { ++granted; });
    // The message goes to the node named "SDK2", so it runs the callback kept by the second
    // component even though SDK::single still points to the first.
    PlatformMessages::Send("SDK2", "HandleRewardVideo", "x");
    Frames(1);
    EXPECT_EQ(granted, 1) << "a later SDK keeps working";
}

TEST_F(AdsBridgeTest, WithoutAnAdActivityTheSdkStaysOutOfTheWay) {
    // An empty method table counts as no activity. Start then logs an error and leaves SDK::single
    // unset, and the front stays without an implementation.
    auto recorder = PlatformClass::Register(SDK::kActivityClass, {});
    LogCapture log;
    StartedSdk();
    EXPECT_TRUE(log.Contains("no ad activity", LogLevel::Error));
    EXPECT_FALSE(SDK::single);
    int granted = 0, failed = 0;
    AskReward(granted, failed);
    EXPECT_EQ(granted, 1) << "rewards come at once, as with no implementation, instead of never";
    PlatformClass::Register(SDK::kActivityClass, std::move(recorder));
}

TEST_F(AdsBridgeTest, PointNamesAreTheMembersNames) {
    const std::pair<RewardAdPoint, const char*> rows[] = {
        {RewardAdPoint::增加容量, "增加容量"}, {RewardAdPoint::加鱼饵, "加鱼饵"},
        {RewardAdPoint::工具强化, "工具强化"}, {RewardAdPoint::一键喂饱, "一键喂饱"},
        {RewardAdPoint::解锁皮肤, "解锁皮肤"}, {RewardAdPoint::三倍结算, "三倍结算"},
        {RewardAdPoint::解锁地图, "解锁地图"}};
    // Row i must have the numeric value i, so a member inserted in the middle or moved fails here
    // even if its name is right.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(static_cast<int>(rows[i].first), i);
        EXPECT_EQ(PointName(rows[i].first), rows[i].second);
    }
    // 7 is the first value after the last member and gives an empty name.
    EXPECT_EQ(PointName(static_cast<RewardAdPoint>(7)), "");
}

// The whole way through the desktop stand-in: a video watched to the end pays, a closed one does not.
TEST_F(AdsBridgeTest, WithTheStandInOnlyACompletedVideoGrants) {
    // A copy: the fixture puts the stand-in itself back for the tests after this one.
    PlatformClass::Register(SDK::kActivityClass, standIn);
    DesktopAdActivity::settings().videoSeconds = 1;
    DesktopAdActivity::settings().mode = DesktopAdActivity::Mode::Watch;
    StartedSdk();
    for (bool watch : {false, true}) {
        SCOPED_TRACE(watch ? "watched" : "closed");
        int granted = 0, failed = 0;
        AskReward(granted, failed, PointName(RewardAdPoint::三倍结算));
        Ref<AdVideoOverlay> video = DesktopAdActivity::CurrentVideo();
        ASSERT_TRUE(video);
        // At 60 frames a second the one-second video is half over after 30 frames, and the 60 that
        // follow carry it past its end. A video closed at the half must still not have paid by
        // then.
        Frames(30);
        if (!watch) video->Close();
        Frames(60);
        EXPECT_EQ(granted, watch ? 1 : 0);
        EXPECT_EQ(failed, 0) << "the phone's side never reports a failure";
        // The reference is empty if the early close has already removed the overlay, while a
        // watched video stays open until closed. It has to be gone before the next round, since a
        // request made while a video is open is ignored.
        if (video) video->Close();
        Frames(1);
    }
}

}  // namespace
}  // namespace tl
