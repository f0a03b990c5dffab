#pragma once
// A screen-space canvas of 1920x1080 and a pointer driven through Input, as a player's would be.
#include <string>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace tl::test {

class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetLogicalSize(1920, 1080);
        Input::Reset();
        EventSystem::Reset();
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        Tween::KillEverything();
        Input::Reset();
        EventSystem::Reset();
        EngineTest::TearDown();
    }
    // A node with a rectangle: centre-anchored at pos (from the parent's centre), of size.
    Node* Box(const std::string& name, Node* parent, glm::vec2 pos, glm::vec2 size, bool image = true) {
        Node* n = Node::Create(name, parent);
        auto* rt = n->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        if (image) n->AddComponent<Image>();
        return n;
    }
    // Screen point of the canvas centre + offset.
    static glm::vec2 At(glm::vec2 fromCentre) { return glm::vec2(960, 540) + fromCentre; }
    void Press(glm::vec2 p) {
        Input::QueuePointerMove(p);
        Input::QueuePointerButton(0, true, p);
        Frames(1);
    }
    void MoveTo(glm::vec2 p) {
        Input::QueuePointerMove(p);
        Frames(1);
    }
    void Release(glm::vec2 p) {
        Input::QueuePointerButton(0, false, p);
        Frames(1);
    }
    void Click(glm::vec2 p) {
        Frames(1);  // the canvas must have been laid out once
        Press(p);
        Release(p);
    }
    // Press at a, move there in steps, release at b.
    void Drag(glm::vec2 a, glm::vec2 b, int steps = 10) {
        Frames(1);
        Press(a);
        for (int i = 1; i <= steps; ++i) MoveTo(a + (b - a) * (float(i) / steps));
        Release(b);
    }
    Node* canvas = nullptr;
};

}  // namespace tl::test
