/*
 * Feeds pointer, key and text events into the input queue and checks what game code sees in each
 * frame. Queue calls change nothing visible by themselves; the next Frames(1) applies them, and
 * the Down, Up, delta and text values then hold for that one frame. Held buttons, the pointer
 * position and the composition text persist until another event changes them. A press and its
 * release are never applied in the same frame.
 */
#include "engine/input/Input.h"

#include "support/EngineFixture.h"

namespace tl::test {
namespace {

class InputTest : public EngineTest {
protected:
    // Input state is static, so a button left down would leak into the next test. It is cleared on
    // both sides to keep the order of tests irrelevant.
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(InputTest, PointerDownHeldUpAcrossFrames) {
    Input::QueuePointerMove({100, 200});
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), glm::vec3(100, 200, 0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::QueuePointerButton(0, true, {110, 200});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);
    // The button event carries a position of its own and moves the pointer from 100 to 110,
    // without a separate move event.
    EXPECT_EQ(Input::pointerDelta(), glm::vec2(10, 0));
    Input::QueuePointerMove({150, 180});
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Measured from the position of the previous frame: 150 - 110 = 40 and 180 - 200 = -20.
    EXPECT_EQ(Input::pointerDelta(), glm::vec2(40, -20));
    Input::QueuePointerButton(0, false, {150, 180});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::pointerDelta(), glm::vec2(0, 0));
}

// A touchpad tap delivers press and release together; the UI must still see a held frame, then the release.
TEST_F(InputTest, APressAndReleaseInOneFrameSpreadOverTwoFrames) {
    Input::QueuePointerButton(0, true, {5, 5});
    Input::QueuePointerButton(0, false, {5, 5});
    // The queue now holds button down, button up, move, A down and A up. The first frame stops
    // before the button's release, the second stops before the release of A, and the third applies
    // that last event.
    Input::QueuePointerMove({9, 9});
    Input::QueueKey(KeyCode::A, true);
    Input::QueueKey(KeyCode::A, false);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(5, 5, 0)) << "later events wait with the release, in order";
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(9, 9, 0));
    // The press of A waited behind the button's release although it concerns another device,
    // because the queue keeps a single order.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
}

TEST_F(InputTest, KeysByTheGameCodes) {
    // The numbers themselves are part of the contract: letters use their lower-case ASCII codes,
    // so A is 97 and D is 100. Renumbering the enum would break whatever stores or compares these
    // values.
    EXPECT_EQ(static_cast<int>(KeyCode::A), 97);
    EXPECT_EQ(static_cast<int>(KeyCode::D), 100);
    EXPECT_EQ(static_cast<int>(KeyCode::RightArrow), 275);
    EXPECT_EQ(static_cast<int>(KeyCode::LeftArrow), 276);
    Input::QueueKey(KeyCode::RightArrow, true);
    Input::QueueKey(KeyCode::D, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::anyKeyDown());
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    Input::QueueKey(KeyCode::D, true);  // a repeat while held is no new press
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    Input::QueueKey(KeyCode::D, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    // RightArrow was pressed once and not released, so it is still held after all the events for
    // D.
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
    // Codes outside the table are ignored, not crashes.
    Input::QueueKey(static_cast<KeyCode>(9999), true);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
}

TEST_F(InputTest, TextIsCollectedPerFrame) {
    // Two pieces queued in one frame are joined in order, and multi-byte characters must come
    // through whole.
    Input::QueueText("深");
    Input::QueueText("海a");
    Input::QueueComposition("shen");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "深海a");
    EXPECT_EQ(Input::compositionString(), "shen");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::compositionString(), "shen");  // stays until the method changes it
}

}  // namespace
}  // namespace tl::test
