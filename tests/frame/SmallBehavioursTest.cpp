/*
 * Exercises small components one at a time: picture animation, scrolling and rotation, grayscale,
 * hit testing by transparency, pointer events, following a world position and running coroutines.
 * The fixture fixes the logical screen at 1920 x 1080, so its centre is (960, 540), and clears the
 * static input and event state around each test. A test builds the nodes it needs, sets the
 * component's public fields and advances time with Step. Most expected numbers rest on Step's
 * frames of 0.1 s.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "frame/AlphaRaycastFilter.h"
#include "frame/GrayscaleController.h"
#include "frame/MainThreadDispatcher.h"
#include "frame/OnUIEvent.h"
#include "frame/RawUVAnim.h"
#include "frame/RotateObject.h"
#include "frame/SpriteAnim.h"
#include "frame/WorldToRectTransform.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

class SmallBehavioursTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetLogicalSize(1920, 1080);
        Input::Reset();
        EventSystem::Reset();
    }
    void TearDown() override {
        Input::Reset();
        EventSystem::Reset();
        EngineTest::TearDown();
    }
    // Frames last 0.1 s here, so speeds work out to round amounts per frame and ten frames make a
    // second.
    void Step(int n = 1) { World::RunFrames(n, 0.1f); }
    static SpritePtr Pic(Color c) { return Sprite::Create(Texture::Solid(4, 4, c)); }
};

TEST_F(SmallBehavioursTest, SpriteAnimLoopsOrHidesAfterItsLastPicture) {
    std::vector<SpritePtr> pics = {Pic(Color::Black()), Pic(Color::White()), Pic(Color{1, 0, 0, 1})};
    auto indexOf = [&](const SpritePtr& s) {
        // An unknown sprite gives 3, one past the last picture, which matches no expected entry.
        return int(std::find(pics.begin(), pics.end(), s) - pics.begin());
    };
    for (bool hide : {false, true}) {
        Node* n = Node::Create("Anim");
        // The animation is set up while the node is inactive, so activating it starts with nowName
        // and anims in place.
        n->SetActive(false);
        auto* img = n->AddComponent<Image>();
        auto* anim = n->AddComponent<SpriteAnim>();
        anim->iconUI = img;
        anim->anims = {{"walk", 0.1f, hide, pics}};
        anim->nowName = "walk";
        n->SetActive(true);
        std::vector<int> shown;
        // A picture lasts 0.1 s, the same as one Step. When hiding, the fourth step goes back to
        // picture 0 and switches the node off, which ends this loop after four entries.
        for (int i = 0; i < 6 && n->activeSelf(); ++i) {
            Step();
            shown.push_back(indexOf(img->sprite));
        }
        if (!hide) {
            EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1, 2}));
        } else {
            EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
            EXPECT_FALSE(n->activeSelf()) << "hidden after the last picture";
        }
    }
}

// An unknown name logs an error and leaves the current picture up, so a misspelt name does not
// blank the image.
TEST_F(SmallBehavioursTest, SpriteAnimUnknownNameLogsAndKeepsThePicture) {
    Node* n = Node::Create("Anim");
    auto* img = n->AddComponent<Image>();
    auto* anim = n->AddComponent<SpriteAnim>();
    anim->iconUI = img;
    auto pic = Pic(Color::White());
    anim->anims = {{"idle", 0.1f, false, {pic}}};
    anim->PlayAnim("idle");
    LogCapture log;
    anim->PlayAnim("swim");
    EXPECT_TRUE(log.Contains("没有找到动画：swim", LogLevel::Error));
    EXPECT_EQ(img->sprite, pic);
}

TEST_F(SmallBehavioursTest, RawUVAnimWrapsAfterPassingOne) {
    Node* n = Node::Create("Water");
    auto* raw = n->AddComponent<RawImage>();
    raw->uvRect = {0, 0, 0.5f, 1};
    auto* anim = n->AddComponent<RawUVAnim>();
    anim->img = raw;
    anim->speed = {0.5f, 0};
    // Each step moves x by 0.5 * 0.1 = 0.05, so 19 steps give 0.95.
    Step(19);
    EXPECT_NEAR(raw->uvRect.x, 0.95f, 1e-4);
    int wrappedAt = 0;
    for (int i = 20; i <= 23 && !wrappedAt; ++i) {
        Step();
        if (raw->uvRect.x == 0) wrappedAt = i;
    }
    // Step 20 lands on 1.0 give or take float error, and the wrap needs a value past one, so it
    // may come a step later. Wrapping sets x to exactly 0 and does not carry the excess over.
    EXPECT_TRUE(wrappedAt == 20 || wrappedAt == 21) << wrappedAt;
    EXPECT_FLOAT_EQ(raw->uvRect.z, 0.5f) << "width kept";
}

TEST_F(SmallBehavioursTest, RotateObjectSpinsAboutItsAxis) {
    Node* n = Node::Create("Wheel");
    auto* r = n->AddComponent<RotateObject>();
    r->rotationAxis = {0, 0, 1};
    // Ten steps are one second, which turns the wheel 90 degrees at the speed the component starts
    // with. A zero axis afterwards leaves the angle as it is.
    Step(10);
    EXPECT_NEAR(n->localEulerAngles().z, 90, 0.05);
    r->rotationAxis = {0, 0, 0};
    Step(5);
    EXPECT_NEAR(n->localEulerAngles().z, 90, 0.05);
}

TEST_F(SmallBehavioursTest, GrayscaleIsClampedOnAPrivateMaterial) {
    Node* n = Node::Create("Icon");
    auto* g = n->AddComponent<GrayscaleController>();
    g->image = n->AddComponent<Image>();
    g->material = std::make_shared<Material>();
    // Values are clamped to 0..1: 2 becomes 1, and -1 becomes 0 below. They go to the copy, so the
    // shared material never gains the property.
    g->SetGrayscale(2);
    ASSERT_TRUE(g->_material);
    EXPECT_NE(g->_material, g->material) << "a copy, so other icons stay in colour";
    EXPECT_EQ(g->image->material, g->_material);
    EXPECT_FLOAT_EQ(g->_material->GetFloat("_GrayScale"), 1);
    g->SetGrayscale(-1);
    EXPECT_FLOAT_EQ(g->_material->GetFloat("_GrayScale"), 0);
    EXPECT_FALSE(g->material->HasProperty("_GrayScale"));
}

TEST_F(SmallBehavioursTest, AlphaRaycastFilterHitsOpaquePixelsAndClampsOutside) {
    // Left half opaque, right half clear.
    auto tex = Texture::Solid(8, 8, Color::Clear());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) {
            // The surface pitch is in bytes and the pixels are 32 bits wide, so dividing by 4
            // gives the row length in pixels. Rows may be padded, so the width of 8 is not used
            // for this.
            auto* px = static_cast<uint32_t*>(tex->surface()->pixels) + y * tex->surface()->pitch / 4 + x;
            *px = 0xFFFFFFFFu;
        }
    // The pixels were written behind the texture's back, so it has to be told that they changed.
    tex->MarkChanged();
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* n = Node::Create("Round", canvas);
    n->SetActive(false);
    n->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
    n->AddComponent<Image>()->sprite = Sprite::Create(tex);
    auto* f = n->AddComponent<AlphaRaycastFilter>();
    n->SetActive(true);
    // No frame is run in this test, so the layout is updated by hand before positions are asked
    // for.
    CanvasSystem::Update();
    // The image covers x 860 to 1060. 910 is a quarter of the way across, in opaque column 2 of 8,
    // and 1010 is three quarters across, in clear column 6. Points outside take the nearest edge
    // column, so a far left point hits and a far right one does not.
    EXPECT_TRUE(f->IsRaycastLocationValid({960 - 50, 540}, nullptr));
    EXPECT_FALSE(f->IsRaycastLocationValid({960 + 50, 540}, nullptr));
    EXPECT_TRUE(f->IsRaycastLocationValid({960 - 500, 540}, nullptr)) << "clamped to the left edge";
    EXPECT_FALSE(f->IsRaycastLocationValid({960 + 500, 540}, nullptr));
    // The event system asks it too.
    EXPECT_EQ(CanvasSystem::Raycast({960 - 50, 540}), n->GetComponent<Image>());
    EXPECT_EQ(CanvasSystem::Raycast({960 + 50, 540}), nullptr);
}

TEST_F(SmallBehavioursTest, OnUIEventPassesItsNode) {
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* n = Node::Create("Hit", canvas);
    n->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
    n->AddComponent<Image>();
    auto* ev = n->AddComponent<OnUIEvent>();
    std::vector<std::string> got;
    ev->onClick = [&](Node* x) { got.push_back("click " + x->name); };
    ev->onDown = [&](Node* x) { got.push_back("down " + x->name); };
    // Lays the canvas out first, so that the press finds the node under the pointer.
    Step();
    glm::vec2 p(960, 540);
    Input::QueuePointerMove(p);
    // Press and release go into separate frames. onDown fires with the press and onClick with the
    // release over the same node.
    Input::QueuePointerButton(0, true, p);
    Step();
    Input::QueuePointerButton(0, false, p);
    Step();
    EXPECT_EQ(got, (std::vector<std::string>{"down Hit", "click Hit"}));
}

TEST_F(SmallBehavioursTest, WorldToRectTransformFollowsItsTarget) {
    Node* camNode = Node::Create("Camera");
    // The follower is given no camera, so the scene needs one tagged as the main camera.
    camNode->tag = "MainCamera";
    camNode->AddComponent<Camera>()->orthographicSize = 5.4f;  // 100 pixels per unit on a 1080 screen
    Node* fish = Node::Create("Fish");
    fish->SetPosition({2, 1, 0});
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* tag = Node::Create("Tag", canvas);
    tag->SetActive(false);
    tag->AddComponent<RectTransform>();
    auto* w = tag->AddComponent<WorldToRectTransform>();
    w->target = fish;
    w->offset = {0, 30, 0};
    w->isUpdate = true;
    tag->SetActive(true);
    Step(2);
    glm::vec3 p = tag->GetComponent<RectTransform>()->anchoredPosition3D();
    // At 100 pixels per unit, (2, 1) lies 200 right of and 100 above the screen centre. The offset
    // then adds 30 to y, giving 130.
    EXPECT_NEAR(p.x, 200, 0.5);
    EXPECT_NEAR(p.y, 130, 0.5);
    fish->SetPosition({-1, 0, 0});
    // isUpdate is set, so one step is enough to follow the move to x -1, which is -100 pixels.
    Step();
    EXPECT_NEAR(tag->GetComponent<RectTransform>()->anchoredPosition().x, -100, 0.5);
}

TEST_F(SmallBehavioursTest, DispatcherRunsRoutinesForCodeWithoutAComponent) {
    auto* d = MainThreadDispatcher::Instance();
    EXPECT_EQ(d, MainThreadDispatcher::Instance());
    int steps = 0;
    // The counter is passed as a parameter and not captured. A coroutine's parameters live in its
    // frame, while captures live in the lambda object, which is gone after this statement although
    // the routine still has frames to run.
    d->Enqueue([](int& s) -> Routine {
        for (int i = 0; i < 3; ++i) {
            ++s;
            co_await NextFrame();
        }
    }(steps));
    // Enqueue runs the routine at once up to its first co_await. The other two counts come with
    // later frames, and the remaining steps show that it then stops.
    EXPECT_EQ(steps, 1);
    Step(5);
    EXPECT_EQ(steps, 3);
}

}  // namespace
}  // namespace tl
