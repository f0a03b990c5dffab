#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"

namespace tl {
namespace {

using test::UITest;

class PaintCounter : public Graphic {
    TL_COMPONENT_TYPE(PaintCounter)
public:
    static inline int paints = 0;
    void Paint(const glm::mat4&, const glm::vec4&, float) override { ++paints; }
};

// A picture captured after the frame (headless screenshots) must not paint the list the frame built:
// the frame's destroys may have freed what it points at. Guards a crash after a screen's tab switch.
TEST_F(UITest, PaintAfterTheFrameLaysOutAgain) {
    Node* shown = Box("Shown", canvas, {0, 0}, {100, 100}, false);
    shown->AddComponent<PaintCounter>();
    Node* gone = Box("Gone", canvas, {200, 0}, {100, 100}, false);
    gone->AddComponent<PaintCounter>();
    Frames(1);
    gone->SetActive(false);
    PaintCounter::paints = 0;
    CanvasSystem::Paint();
    EXPECT_EQ(PaintCounter::paints, 1);
}

}  // namespace
}  // namespace tl
