// The desktop ad activity: which methods open a video, and how each mode ends it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/platform/PlatformClass.h"
#include "engine/platform/PlatformMessages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/AdVideoOverlay.h"
#include "platform/DesktopAdActivity.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// Plays the game's part: a node named "SDK" that counts reward messages.
class RewardCounter : public Component {
    TL_COMPONENT_TYPE(RewardCounter)
public:
    int rewards = 0;
    void HandleRewardVideo(const std::string&) { ++rewards; }
};
TL_REGISTER_COMPONENT(RewardCounter);
// Messages are matched to a handler by name, so without this registration the reward sent to the
// node would not reach the counter.
TL_REGISTER_MESSAGE(RewardCounter, HandleRewardVideo);

class DesktopAdActivityTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved = DesktopAdActivity::settings();
        // The settings are shared by all tests in the process. They go back to their defaults here
        // and then get a two-second video and an early close at half a second, the two times the
        // tests below calculate with.
        DesktopAdActivity::settings() = {};
        DesktopAdActivity::settings().videoSeconds = 2;
        DesktopAdActivity::settings().closeEarlyAfter = 0.5f;
        PlatformMessages::Clear();
        // The ad activity sends its reward to a node with this name, so the counter must sit on
        // it.
        counter = Node::Create("SDK")->AddComponent<RewardCounter>();
        activity = PlatformClass::Find("AdActivity");
    }
    void TearDown() override {
        DesktopAdActivity::settings() = saved;
        PlatformMessages::Clear();
        EngineTest::TearDown();
    }
    // Counts 60 frames to the second. The added half rounds to the nearest frame, so that a
    // product just under a whole number does not lose one: 0.5 gives 30 frames and 1.9 gives 114.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    DesktopAdActivity::Settings saved;
    RewardCounter* counter = nullptr;
    PlatformClass activity;
};

TEST_F(DesktopAdActivityTest, OnlyTheRewardedVideoOpensAnything) {
    ASSERT_TRUE(activity) << "the desktop registers the ad activity at start-up";
    LogCapture log;
    activity.CallStatic("showInterstitialAd");
    activity.CallStatic("setBannerShow", true);
    activity.CallStatic("showFullVideoAd");
    activity.CallStatic("setFeedShow", false);
    EXPECT_TRUE(log.Contains("setBannerShow true", LogLevel::Info));
    EXPECT_TRUE(log.Contains("setFeedShow false", LogLevel::Info));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The four calls above only write to the log; the rewarded video below is the one that opens
    // an overlay.
    EXPECT_FALSE(DesktopAdActivity::CurrentVideo());
    activity.CallStatic("showRewardVideoAd");
    EXPECT_TRUE(DesktopAdActivity::CurrentVideo());
}

TEST_F(DesktopAdActivityTest, WatchedToTheEndRewardsOnceAndStaysUntilClosed) {
    activity.CallStatic("showRewardVideoAd");
    Ref<AdVideoOverlay> video = DesktopAdActivity::CurrentVideo();
    ASSERT_TRUE(video);
    Seconds(1);
    EXPECT_EQ(video->state(), AdVideoOverlay::State::Playing);
    EXPECT_EQ(video->SecondsLeft(), 1);
    EXPECT_EQ(counter->rewards, 0);
    // Brings the total to 2.5 s, safely past the end of the two-second video. In the default mode
    // the overlay pays then but stays on screen.
    Seconds(1.5f);
    EXPECT_EQ(video->state(), AdVideoOverlay::State::Finished);
    EXPECT_EQ(counter->rewards, 1);
    Seconds(1);
    EXPECT_EQ(counter->rewards, 1) << "a finished video reports once";
    video->Close();
    Frames(1);
    EXPECT_FALSE(video) << "closing removes the overlay";
    EXPECT_EQ(counter->rewards, 1);
}

TEST_F(DesktopAdActivityTest, ClosedEarlySendsNothing) {
    activity.CallStatic("showRewardVideoAd");
    Ref<AdVideoOverlay> video = DesktopAdActivity::CurrentVideo();
    // Closes just before the end at 2 s. The three seconds after that, together with the empty
    // queue, show that no reward was sent late or left waiting.
    Seconds(1.9f);
    video->Close();
    Seconds(3);
    EXPECT_FALSE(video);
    EXPECT_EQ(counter->rewards, 0);
    EXPECT_EQ(PlatformMessages::Pending(), 0u);
}

TEST_F(DesktopAdActivityTest, ModesDecideHowEveryVideoEnds) {
    struct Case {
        const char* mode;
        bool overlay;     // an overlay opens
        int rewardsAt1s;  // after one second
        int rewardsAt3s;
        bool openAt3s;
    };
    // With a video of 2 s nothing has finished after one second except "instant", which opens no
    // overlay and pays straight away. By three seconds "watch" has paid and is still open,
    // "complete" has paid and closed itself, and "close" shut itself after 0.5 s without paying.
    for (const Case& c : {Case{"watch", true, 0, 1, true}, Case{"complete", true, 0, 1, false},
                          Case{"close", true, 0, 0, false}, Case{"instant", false, 1, 1, false}}) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(DesktopAdActivity::SetMode(c.mode));
        // The counter is shared by all rounds, so each mode starts again from zero.
        counter->rewards = 0;
        activity.CallStatic("showRewardVideoAd");
        EXPECT_EQ(static_cast<bool>(DesktopAdActivity::CurrentVideo()), c.overlay);
        Seconds(1);
        EXPECT_EQ(counter->rewards, c.rewardsAt1s);
        Seconds(2);
        EXPECT_EQ(counter->rewards, c.rewardsAt3s);
        EXPECT_EQ(static_cast<bool>(DesktopAdActivity::CurrentVideo()), c.openAt3s);
        // Only "watch" still has an overlay here. It must go before the next round, because a
        // request made while a video is open is ignored.
        if (auto v = DesktopAdActivity::CurrentVideo()) v->Close();
        Frames(1);
    }
    EXPECT_FALSE(DesktopAdActivity::SetMode("sometimes"));
    // Instant was the last mode set in the loop, so finding it here shows that the refused name
    // left the setting alone.
    EXPECT_EQ(DesktopAdActivity::settings().mode, DesktopAdActivity::Mode::Instant)
        << "a bad name changes nothing";
}

TEST_F(DesktopAdActivityTest, ASecondRequestWhileAVideoIsOpenIsIgnored) {
    activity.CallStatic("showRewardVideoAd");
    Ref<AdVideoOverlay> first = DesktopAdActivity::CurrentVideo();
    Seconds(1);
    LogCapture log;
    activity.CallStatic("showRewardVideoAd");
    EXPECT_TRUE(log.Contains("already open", LogLevel::Warning));
    EXPECT_EQ(DesktopAdActivity::CurrentVideo(), first);
    // 2.5 s after the first request. Had the second one restarted the video, half a second would
    // still be left and no reward would have come; had it been queued, the first overlay would not
    // show it, hence the check for the same overlay above.
    Seconds(1.5f);
    EXPECT_EQ(counter->rewards, 1);
}

TEST_F(DesktopAdActivityTest, TheVideoRunsOnRealTimeWhileTheGameClockIsStopped) {
    Time::SetTimeScale(0);
    activity.CallStatic("showRewardVideoAd");
    // Past the two-second end although the time scale is 0, so the countdown must not use scaled
    // time, or the video would never finish.
    Seconds(2.5f);
    EXPECT_EQ(counter->rewards, 1);
}

// The overlay's looks come from its prefab; a small one here checks the wiring, not the art.
TEST_F(DesktopAdActivityTest, TheOverlayShowsTheCountdownAndItsCloseButtonAbandonsTheVideo) {
    // Each "@Child:Type" text ties a field of the overlay to a component on the child of that
    // name, so the names here must match those in the children list below.
    WriteAsset("prefab/ads/AdVideoOverlay.json", R"({"name": "AdVideoOverlay",
      "components": [{"type": "AdVideoOverlay", "countdown": "@Count:Label",
                      "status": "@Status:Label", "progress": "@Bar:Image", "closeButton": "@Close:Button"}],
      "children": [{"name": "Count", "components": [{"type": "Label"}]},
                   {"name": "Status", "components": [{"type": "Label"}]},
                   {"name": "Bar", "components": [{"type": "Image", "imageType": "Filled"}]},
                   {"name": "Close", "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watched" : "closed");
        counter->rewards = 0;
        activity.CallStatic("showRewardVideoAd");
        Ref<AdVideoOverlay> video = DesktopAdActivity::CurrentVideo();
        ASSERT_TRUE(video);
        Node* root = video->node();
        auto* count = root->Find("Count")->GetComponent<Label>();
        auto* status = root->Find("Status")->GetComponent<Label>();
        auto* bar = root->Find("Bar")->GetComponent<Image>();
        Seconds(0.5f);
        // With 1.5 s left the countdown rounds up and shows 2. After one second exactly 1 s is
        // left and the bar is half full; its tolerance of 0.02 allows for about two of the video's
        // 120 frames.
        EXPECT_EQ(count->text, "2");
        Seconds(0.5f);
        EXPECT_EQ(count->text, "1");
        EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
        EXPECT_EQ(status->text, video->PlayingText());
        if (watch) {
            // 2.1 s in all, just past the end, when the countdown goes blank and the bar is full.
            Seconds(1.1f);
            EXPECT_EQ(counter->rewards, 1);
            EXPECT_EQ(count->text, "");
            EXPECT_EQ(status->text, video->finishedText);
            EXPECT_FLOAT_EQ(bar->fillAmount, 1.f);
        }
        // The same button ends both rounds: after the end it only removes the overlay, before it
        // the reward is given up. The two seconds that follow would reveal a reward sent by a
        // video still running unseen.
        root->Find("Close")->GetComponent<Button>()->Press();
        Seconds(2);
        EXPECT_FALSE(video);
        EXPECT_EQ(counter->rewards, watch ? 1 : 0);
    }
}

}  // namespace
}  // namespace tl
