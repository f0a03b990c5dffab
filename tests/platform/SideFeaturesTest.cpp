// The platforms' side features through the desktop stand-in: the once-a-day gifts over two days, the
// feed gift that hides its buttons for good, the recorder's errors and clip paths, and which platform
// shows which panels.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/BiliBiliAddShortCut.h"
#include "platform/BiliBiliSiderBar.h"
#include "platform/DesktopPlatform.h"
#include "platform/PlatformFeatures.h"
#include "platform/PlatformOnly.h"
#include "platform/TTRequestFeedView.h"
#include "platform/TikTokRecorder.h"
#include "screens/ShareView.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

class SideFeaturesTest : public test::GameTest {
protected:
    // The clock is fixed before the game loads, so loading already sees the test's day.
    void SetUp() override {
        GameTest::SetUp();
        DesktopPlatform::Reset();
        Clock::SetFixed(*Clock::ParseIso("2026-12-24T10:00:00"));
        LoadGame(0);
    }
    // The platform, the override and the clock are global and would leak into the next test. They
    // are put back before the base class takes the game down.
    void TearDown() override {
        DesktopPlatform::Reset();
        PlatformFeatures::SetOverride("");
        Clock::ClearFixed();
        GameTest::TearDown();
    }
    static Ref<Button> MakeButton(Node* parent, const char* name) {
        return Node::Create(name, parent)->AddComponent<Button>();
    }
    static bool Shown(const Ref<Button>& b) { return b && b->node()->activeSelf(); }
    // A gift's component with its buttons, the panel and the claimed marker, started.
    template <class T>
    T* MakeGift() {
        // All fields are filled before the frame at the end, in which the component starts and
        // reads them.
        Node* root = Node::Create("Gift");
        auto* gift = root->AddComponent<T>();
        gift->content = Node::Create("Content", root);
        gift->claimBtn = MakeButton(gift->content.get(), "Claim");
        gift->giftBtn = MakeButton(root, "GiftBtn");
        gift->claimed = Node::Create("Claimed", gift->content.get());
        // The two types have different button fields, so the choice must be made at compile time.
        // With a plain if, the branch naming the other type's field would not compile.
        if constexpr (std::is_same_v<T, BiliBiliAddShortCut>)
            gift->addShortCutBtn = MakeButton(gift->content.get(), "Add");
        else
            gift->openTTSideBarBtn = MakeButton(gift->content.get(), "Open");
        Frames(1);
        return gift;
    }
    // The way in the platform offers before the claim: add the shortcut, open the side bar.
    static Ref<Button> WayIn(DailyGiftView* gift) {
        if (auto* s = dynamic_cast<BiliBiliAddShortCut*>(gift)) return s->addShortCutBtn;
        // A gift that is not the shortcut one is taken to be the side bar one, so a third kind
        // would need its own test before this cast.
        return static_cast<BiliBiliSiderBar*>(gift)->openTTSideBarBtn;
    }
    // Calls the handlers directly, whether or not the button is visible. That is why the tests
    // check Shown before they tap.
    static void Tap(const Ref<Button>& b) { b->onClick.Invoke(); }
};

TEST_F(SideFeaturesTest, EachDailyGiftGivesFiveThousandThenOneThousandOnceADay) {
    struct Case {
        const char* what;
        DailyGiftView* gift;
        const char* dateKey;
        const char* firstKey;
    } cases[] = {
        {"shortcut", MakeGift<BiliBiliAddShortCut>(), "AddShortCutClaimDate", "AddShortCutIsFirstClaimed"},
        {"side bar", MakeGift<BiliBiliSiderBar>(), "SiderBarClaimDate", "SiderBarIsFirstClaimed"},
    };
    auto& data = GameData::Single();
    auto& prefs = DataCenter::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before this one ended on the 25th, so the clock goes back to the first day.
        Clock::SetFixed(*Clock::ParseIso("2026-12-24T10:00:00"));
        DailyGiftView* gift = c.gift;
        // Read for each gift, because the money of the previous case is still there.
        int start = data.Money();
        gift->Show();
        EXPECT_TRUE(Shown(WayIn(gift)));
        EXPECT_FALSE(Shown(gift->claimBtn)) << "not before the platform allows it";
        Tap(WayIn(gift));
        EXPECT_FALSE(Shown(WayIn(gift)));
        ASSERT_TRUE(Shown(gift->claimBtn));
        Tap(gift->claimBtn);
        EXPECT_EQ(data.Money(), start + 5000);
        EXPECT_EQ(prefs.GetInt(c.firstKey), 1);
        EXPECT_EQ(prefs.GetString(c.dateKey), GameData::Today());
        EXPECT_FALSE(Shown(gift->claimBtn));
        EXPECT_TRUE(gift->claimed->activeSelf());
        // The button is hidden by now, so this calls the method directly: it must refuse by itself
        // and not rely on the button.
        gift->ClaimReward();  // a second claim the same day
        EXPECT_EQ(data.Money(), start + 5000);

        Clock::SetFixed(*Clock::ParseIso("2026-12-25T09:00:00"));
        gift->Show();
        EXPECT_FALSE(gift->claimed->activeSelf());
        // On the second day the claim is offered at once, without going through the way in again.
        ASSERT_TRUE(Shown(gift->claimBtn));
        Tap(gift->claimBtn);
        // 5000 from the first day and 1000 from the second.
        EXPECT_EQ(data.Money(), start + 6000);
        EXPECT_EQ(prefs.GetString(c.dateKey), GameData::Today());
    }
    // The stored date survives a restart of the preferences.
    Preferences::Single().Reload();
    EXPECT_EQ(prefs.GetString("SiderBarClaimDate"), GameData::Today());
}

TEST_F(SideFeaturesTest, TheSideBarGiftNeedsASideBarAndShowsItsNextReward) {
    // Both flags are set before the gift is made, because it looks at them when it starts.
    DesktopPlatform::Single().hasSideBar = false;
    DesktopPlatform::Single().launchedFromSideBar = true;
    auto* gift = MakeGift<BiliBiliSiderBar>();
    EXPECT_FALSE(Shown(gift->giftBtn));
    EXPECT_FALSE(Shown(gift->claimBtn));
    EXPECT_FALSE(Shown(gift->openTTSideBarBtn)) << "already came in from it";

    // The platform's defaults offer a side bar, so the second gift shows its button.
    DesktopPlatform::Reset();
    auto* second = MakeGift<BiliBiliSiderBar>();
    auto* label = Node::Create("Reward", second->content.get())->AddComponent<Label>();
    second->rewardText = label;
    // The label was attached after the start, so it stays without the amount until this call.
    second->Refresh();
    EXPECT_TRUE(Shown(second->giftBtn));
    EXPECT_EQ(label->text, "5000");
    // The stored flag alone switches the reward from 5000 to 1000.
    DataCenter::Instance().SetInt("SiderBarIsFirstClaimed", 1);
    second->Refresh();
    EXPECT_EQ(label->text, "1000");
}

TEST_F(SideFeaturesTest, TheFeedGiftIsGivenOnceAndItsButtonsStayHiddenOnTheNextStart) {
    // Used twice, so that the view made after the reload starts exactly like the first one.
    auto make = [this] {
        Node* root = Node::Create("TTRequestFeedView");
        auto* v = root->AddComponent<TTRequestFeedView>();
        v->content = Node::Create("Content", root);
        v->openBtn = MakeButton(root, "Open");
        v->subscribeBtn = MakeButton(v->content.get(), "Subscribe");
        v->claimBtn = MakeButton(v->content.get(), "Claim");
        Frames(1);
        return v;
    };
    DesktopPlatform::Single().feedAccepts = false;
    auto* view = make();
    int start = GameData::Single().Money();
    EXPECT_TRUE(Shown(view->openBtn));
    Tap(view->openBtn);
    EXPECT_TRUE(Shown(view->subscribeBtn));
    EXPECT_FALSE(Shown(view->claimBtn));
    Tap(view->subscribeBtn);  // refused: nothing changes
    EXPECT_TRUE(Shown(view->subscribeBtn));
    DesktopPlatform::Single().feedAccepts = true;
    Tap(view->subscribeBtn);
    EXPECT_FALSE(Shown(view->subscribeBtn));
    ASSERT_TRUE(Shown(view->claimBtn));
    Tap(view->claimBtn);
    EXPECT_EQ(GameData::Single().Money(), start + 10000);
    // In spite of its wording this is the flag of the feed gift. The side bar gift stores its
    // state under keys that begin with "SiderBar".
    EXPECT_EQ(DataCenter::Instance().GetInt("SideBarClaimed"), 1);
    view->ClaimReward();
    EXPECT_EQ(GameData::Single().Money(), start + 10000) << "once ever";

    // The next start: the player is still subscribed, and still nothing shows.
    Destroy(view->node());
    Frames(1);
    // Drops the values held in memory, so what the next view finds must have been stored.
    Preferences::Single().Reload();
    auto* next = make();
    EXPECT_TRUE(next->IsClaimed());
    EXPECT_FALSE(Shown(next->openBtn));
    EXPECT_FALSE(Shown(next->subscribeBtn));
    EXPECT_FALSE(Shown(next->claimBtn));
}

TEST_F(SideFeaturesTest, RecorderErrorsAndClipPaths) {
    Node* shareRoot = Node::Create("ShareView");
    auto* share = shareRoot->AddComponent<ShareView>();
    share->content = Node::Create("Content", shareRoot);
    Node* root = Node::Create("TikTokRecorder");
    auto* rec = root->AddComponent<TikTokRecorder>();
    rec->btnRecord = MakeButton(root, "BtnRecord");
    rec->recordLabel = Node::Create("Label", root)->AddComponent<Label>();
    Frames(1);
    EXPECT_TRUE(Shown(rec->btnRecord));
    // The texts come from the language table, in both languages.
    auto text = [this](const char* key) { return local->Get(key); };
    EXPECT_EQ(local->maps["ChineseSimplified"]["recordshare"], "录制分享");
    EXPECT_EQ(local->maps["ChineseSimplified"]["recording"], "录制中");
    EXPECT_EQ(local->maps["ChineseSimplified"]["norecordpermission"], "没有录屏权限");
    EXPECT_EQ(rec->recordLabel->text, text("recordshare"));

    // Each of these codes is logged as a warning and leaves the recorder stopped, but only -1 also
    // tells the player about the missing permission.
    struct {
        int code;
        bool toast;
    } errors[] = {{-1, true}, {-2, false}, {1, false}};
    for (const auto& e : errors) {
        SCOPED_TRACE(e.code);
        DesktopPlatform::Single().recordErrorCode = e.code;
        LogCapture log;
        rec->ClickRecord();
        EXPECT_FALSE(rec->IsRecording());
        EXPECT_TRUE(log.Contains("录制失败: " + std::to_string(e.code) + ", errMsg: desktop recorder error",
                                 LogLevel::Warning));
        EXPECT_EQ(log.Contains(text("norecordpermission"), LogLevel::Info), e.toast);
    }
    // With code 0 the recorder starts normally again.
    DesktopPlatform::Single().recordErrorCode = 0;

    DesktopPlatform::Single().clipPath = "";
    rec->ClickRecord();
    EXPECT_TRUE(rec->IsRecording());
    EXPECT_EQ(rec->recordLabel->text, text("recording"));
    // The same button starts and stops, so this second click ends the clip.
    rec->ClickRecord();
    EXPECT_FALSE(rec->IsRecording());
    // The share screen gets the same single frame here as in the successful case below, which
    // makes its absence meaningful.
    Frames(1);
    EXPECT_FALSE(share->contentShowing()) << "no clip, no share screen";

    // The platform's limit ends a clip by itself.
    DesktopPlatform::Single().clipPath = "clip-2.mp4";
    rec->m_MaxRecordTime = 2;
    rec->ClickRecord();
    // 7 frames of 0.25 seconds make 1.75, just under the limit of 2. The two further frames reach
    // 2.25, so the test does not depend on what happens at exactly 2.
    World::RunFrames(7, 0.25f);
    EXPECT_TRUE(rec->IsRecording());
    World::RunFrames(2, 0.25f);
    EXPECT_FALSE(rec->IsRecording());
    EXPECT_EQ(rec->m_RecordPath, "clip-2.mp4");
    Frames(1);
    EXPECT_TRUE(share->contentShowing());
}

TEST_F(SideFeaturesTest, EachPlatformShowsItsOwnPanels) {
    // Several channels can lead to one platform, as both TikTok ones do, while the normal and the
    // empty channel belong to none.
    struct {
        const char* channel;
        const char* platform;
    } channels[] = {{"StartNormal", ""},           {"", ""},
                    {"StartBiliBili", "BiliBili"}, {"StartTiktok", "TikTok"},
                    {"StartTTDurmak", "TikTok"},   {"StartWechat", "WeChat"},
                    {"StartQXKSWASM", "KuaiShou"}};
    for (const auto& c : channels)
        EXPECT_EQ(PlatformFeatures::FromChannel(c.channel), c.platform) << c.channel;
    // Platform names are matched by exact letter case: "Bilibili" is refused where "BiliBili" is
    // the known name.
    EXPECT_FALSE(PlatformFeatures::SetOverride("Bilibili"));
    // Must come before the tree is awakened, because the panels have settled on their visibility
    // once that is done.
    ASSERT_TRUE(PlatformFeatures::SetOverride("TikTok"));
    PrefabErrors errors;
    auto tree = LoadPrefabTree(R"({"name": "Platform", "children": [
        {"name": "BiliBili", "components": [{"type": "PlatformOnly", "platformName": "BiliBili"}]},
        {"name": "TikTok", "components": [{"type": "PlatformOnly", "platformName": "TikTok"}]}]})",
                               "platform.json", errors);
    // errors[0] is evaluated only when the assertion fails, and then the list has an element.
    ASSERT_TRUE(errors.empty()) << errors[0];
    // The tree is moved into the canvas, so from here on it is reached through the returned node.
    Node* root = Node::Create("Canvas")->AttachChild(std::move(tree));
    World::Awaken(root);
    Node* bili = root->Find("BiliBili");
    Node* tt = root->Find("TikTok");
    EXPECT_TRUE(tt->activeSelf());
    EXPECT_FALSE(bili->activeSelf());
}

}  // namespace
}  // namespace tl
