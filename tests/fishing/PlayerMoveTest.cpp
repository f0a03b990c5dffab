/*
 * Drives a walker along a small dock by held buttons, keys and taps, and checks where it stops,
 * what it plays and which action the main screen offers. SetUp builds the scene and runs two
 * frames, so a test begins with the walker on the fishing spot and that spot's action already
 * chosen. Tests then call PlayerMove directly or queue keys, advance some frames, and read
 * position, direction, animation and MainView's actionIndex. Frame counts stand for time at 60 a
 * second, so 12 frames are 0.2 s.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "fishing/PlayerMove.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "frame/ViewBase.h"
#include "screens/MainView.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

// Adds nothing to ViewBase but its own component type. The tap-lock test puts it on screen to have
// a tap towards the feeding spot refused.
class ScrapeView : public ViewBase {
    TL_COMPONENT_TYPE(ScrapeView)
};

// A plain pop-up screen for the key test, opened and closed without animation so that its state
// changes at once.
class BagView : public ViewBase {
    TL_COMPONENT_TYPE(BagView)
};

// A dock of three spots at x -4, 0 and 4 with the walker, the main screen's action button and the
// sound manager, over the real area-0 tables.
class PlayerMoveTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(test::GameAssets());
        LoadGame(0);
        status = Node::Create("Status")->AddComponent<GameStatus>();
        // The node stays inactive until the clip list is filled, so activation finds "Walk"
        // already registered.
        Node* sound = Node::Create("Sound");
        sound->SetActive(false);
        sounds = sound->AddComponent<SoundManager>();
        sounds->sounds = {{"sfx", {{AudioClip::Load("sound/sfx/Walk"), 1.f}}}};
        sound->SetActive(true);

        Node* screen = Node::Create("MainView");
        Node* action = Node::Create("Action", screen);
        // The button starts at scale 0, its hidden state. Standing on a spot grows it to 1, which
        // LeavingASpotHidesTheActionButton measures.
        action->SetLocalScale(0.f);
        auto* icon = action->AddComponent<Image>();
        main = screen->AddComponent<MainView>();
        main->action = action;
        main->actionIcon = icon;
        main->feedWithAd = Node::Create("FeedWithAd", action);

        Node* dock = Node::Create("Dock");
        const char* names[] = {"colliderFishing", "colliderScrape", "colliderFeed"};
        // The index order matters: spots[0], [1] and [2] are wired below as fishing, scraping and
        // feeding.
        for (int i = 0; i < 3; ++i) {
            spots[i] = Node::Create(names[i], dock);
            spots[i]->SetLocalPosition({-4.f + 4.f * i, 1, 0});
            auto* c = spots[i]->AddComponent<BoxCollider2D>();
            c->isTrigger = true;
            // With the walker's box 0.3 wide, the two overlap while their centres are less than
            // 0.3 + 0.15 = 0.45 apart. The spots are 4 apart, so the walker can never touch two at
            // once.
            c->size = {0.6f, 1.6f};
            c->offset = {0, 0.8f};
        }
        Node* player = Node::Create("Player", dock);
        player->SetLocalPosition({-4, 1, 0});
        auto* body = player->AddComponent<BoxCollider2D>();
        body->isTrigger = true;
        body->size = {0.3f, 1.4f};
        body->offset = {0, 0.7f};
        Node* figure = Node::Create("Figure", player);
        auto* role = figure->AddComponent<SpriteRenderer>();
        Node* sign = Node::Create("FeedLabel", dock);
        walker = player->AddComponent<PlayerMove>();
        walker->colliderFishing = spots[0];
        walker->colliderScrape = spots[1];
        walker->colliderFeed = spots[2];
        walker->roleIcon = role;
        walker->tFeed = sign->AddComponent<TextMesh>();
        // Gives the new components their first updates and lets the contact with the fishing spot
        // register. Tests rely on actionIndex being Fish from here on.
        Frames(2);
    }
    void TearDown() override {
        // Input state is static, so a key still held when a test fails midway would otherwise walk
        // the next test's walker.
        Input::Reset();
        GameTest::TearDown();
    }
    float X() const { return walker->node()->localPosition().x; }
    // Queued input takes effect in a frame, so one is run here and callers can check the result
    // straight away.
    void Key(KeyCode k, bool down) {
        Input::QueueKey(k, down);
        Frames(1);
    }

    GameStatus* status = nullptr;
    SoundManager* sounds = nullptr;
    MainView* main = nullptr;
    PlayerMove* walker = nullptr;
    Node* spots[3] = {};
};

// The walk covers the 8 units from -4 to 4 within two seconds, then x stays clamped at 4. The
// button is still held, so the animation remains "walk" instead of falling back to "idle".
TEST_F(PlayerMoveTest, HoldingTowardsTheEndKeepsTheWalkerAtTheFeedingSpotStillWalking) {
    walker->MoveRight(true);
    Frames(120);
    EXPECT_FLOAT_EQ(X(), 4.f);
    EXPECT_EQ(walker->animation, "walk");
    EXPECT_FALSE(walker->roleIcon->flipX);
    EXPECT_EQ(main->actionIndex, MainView::Feed);
    walker->MoveLeft(true);
    Frames(1);
    EXPECT_TRUE(walker->roleIcon->flipX);
}

TEST_F(PlayerMoveTest, KeysWalkAndReleasingOneWhileTheOtherIsHeldStops) {
    Key(KeyCode::D, true);
    Frames(20);
    EXPECT_GT(X(), -4.f);
    Key(KeyCode::LeftArrow, true);  // left takes over
    EXPECT_EQ(walker->direction, -1);
    // Releasing the key that steers sets the direction to 0. It does not fall back to D, although
    // D is still down.
    Key(KeyCode::LeftArrow, false);
    EXPECT_EQ(walker->direction, 0);
    EXPECT_EQ(walker->animation, "idle");
    float x = X();
    Frames(10);
    EXPECT_FLOAT_EQ(X(), x);  // D is still down, but the walk waits for the next press
    Key(KeyCode::D, false);
}

// A pop-up over the dock (a screen, or the dialog) takes the keys: A/D do not walk behind it.
TEST_F(PlayerMoveTest, KeysDoNotWalkBehindAnOpenPopup) {
    main->content = Node::Create("Hud", main->node());
    main->ShowWithoutAnim();  // the HUD lets the keys through
    Node* bagNode = Node::Create("Bag");
    auto* bag = bagNode->AddComponent<BagView>();
    bag->content = Node::Create("Content", bagNode);
    Node* tipsNode = Node::Create("Tips");
    Node* dialog = Node::Create("Dialog", tipsNode);
    dialog->SetActive(false);
    Node* cover = Node::Create("Wait", tipsNode);
    cover->SetActive(false);
    auto* tips = tipsNode->AddComponent<Tips>();
    tips->dialogObj = dialog;
    tips->waitObj = cover;
    Frames(1);
    // Each round proves both halves: D does nothing while the pop-up is open, and a fresh press
    // walks again once it has closed. The key is released before closing because a walk starts on
    // a press, not on a key already down.
    for (int popup : {0, 1, 2}) {  // a screen, the dialog, the waiting cover
        if (popup == 0) bag->ShowWithoutAnim();
        if (popup == 1) tips->ShowDialog("m", nullptr, nullptr);
        if (popup == 2) tips->ShowWait(true);
        float x = X();
        Key(KeyCode::D, true);
        Frames(20);
        EXPECT_FLOAT_EQ(X(), x) << popup;
        Key(KeyCode::D, false);
        if (popup == 0) bag->HideWithoutAnim();
        if (popup == 1) tips->OnClickOk();
        if (popup == 2) tips->ShowWait(false);
        Key(KeyCode::D, true);
        Frames(20);
        EXPECT_GT(X(), x) << "closed " << popup;
        Key(KeyCode::D, false);
        // Back to the start, so the next round has room to walk right and is not held by the clamp
        // at 4.
        walker->node()->SetLocalPosition({-4, 1, 0});
    }
    // Opening a pop-up mid-walk stops the walk.
    Key(KeyCode::D, true);
    bag->ShowWithoutAnim();
    // The walk gets one frame to notice the pop-up before x is taken as the resting place.
    Frames(1);
    float x = X();
    Frames(20);
    EXPECT_FLOAT_EQ(X(), x);
    EXPECT_EQ(walker->animation, "idle");
    Key(KeyCode::D, false);
}

// The 4 units to the scraping spot take 0.5 s. After 15 frames (0.25 s) the walker is under way
// between the spots, and after 33 frames (0.55 s) it has arrived. The Info line shows that the
// action ran.
TEST_F(PlayerMoveTest, TapWalksThereInHalfASecondAndActsOnArrival) {
    LogCapture log;
    walker->ClickMoveTo(PlayerMove::Scrape);
    EXPECT_TRUE(walker->isMoving);
    EXPECT_EQ(sounds->lastSound, "Walk");
    Frames(15);
    EXPECT_TRUE(walker->isMoving);
    EXPECT_GT(X(), -4.f);
    EXPECT_LT(X(), 0.f);
    Frames(18);
    EXPECT_FLOAT_EQ(X(), 0.f);
    EXPECT_FALSE(walker->isMoving);
    EXPECT_EQ(walker->animation, "idle");
    EXPECT_EQ(main->actionIndex, MainView::Scrape);
    EXPECT_TRUE(log.Contains("点击了刮鱼鳞", LogLevel::Info));
}

// With no distance to cover, the action runs inside ClickMoveTo itself, so no frame is advanced
// before the checks.
TEST_F(PlayerMoveTest, TapWhereTheWalkerStandsActsAtOnceAndStillSoundsTheWalk) {
    ASSERT_EQ(main->actionIndex, MainView::Fish);  // standing on the fishing spot
    LogCapture log;
    walker->ClickMoveTo(PlayerMove::Fishing);
    EXPECT_FALSE(walker->isMoving);
    EXPECT_TRUE(log.Contains("点击了钓鱼", LogLevel::Info));
    EXPECT_EQ(sounds->soundsPlayed, 1);
}

TEST_F(PlayerMoveTest, TapsAreLockedForHalfASecondEvenWhenTheFirstWasRefused) {
    Node* screen = Node::Create("Scrape");
    Node* content = Node::Create("Content", screen);
    auto* scrape = screen->AddComponent<ScrapeView>();
    scrape->content = content;
    walker->ClickMoveTo(PlayerMove::Feed);  // refused: the scraping screen shows
    EXPECT_FALSE(walker->isMoving);
    scrape->HideWithoutAnim();
    Frames(12);
    walker->ClickMoveTo(PlayerMove::Feed);  // 0.2 s later: still locked
    EXPECT_FALSE(walker->isMoving);
    // Now 32 frames, about 0.53 s, after the first tap but only 0.33 s after the second. The walk
    // starts, so a tap during the lock does not renew it.
    Frames(20);
    walker->ClickMoveTo(PlayerMove::Feed);
    EXPECT_TRUE(walker->isMoving);
}

// isFishing blocks both ways of moving, the tap and the held button, and a refused tap makes no
// walking sound either.
TEST_F(PlayerMoveTest, NoWalkingDuringACast) {
    status->isFishing = true;
    walker->ClickMoveTo(PlayerMove::Feed);
    EXPECT_FALSE(walker->isMoving);
    walker->MoveRight(true);
    Frames(10);
    EXPECT_FLOAT_EQ(X(), -4.f);
    EXPECT_EQ(walker->direction, 0);
    EXPECT_EQ(sounds->soundsPlayed, 0);
}

TEST_F(PlayerMoveTest, LeavingASpotHidesTheActionButton) {
    Frames(15);
    EXPECT_FLOAT_EQ(main->action->localScale().x, 1.f);
    walker->MoveRight(true);
    // Half a second takes the walker more than 0.45 from the fishing spot but not yet within 0.45
    // of the scraping spot, so no action is on offer.
    Frames(30);
    walker->MoveRight(false);
    EXPECT_EQ(main->actionIndex, MainView::None);
    Frames(15);
    EXPECT_FLOAT_EQ(main->action->localScale().x, 0.f);
    // Capture begins after the walk, so an empty log means the click itself did nothing while
    // actionIndex is None.
    LogCapture log;
    main->ClickGoFishing();
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace tl
