// The dock camera keeps the whole dock between the side menus, whatever the screen's shape.
#include <gtest/gtest.h>

#include "fishing/DockCameraFit.h"

namespace tl {
namespace {

TEST(DockCameraFitTest, WidensOnlyWhereTheDockWouldNotFitBetweenTheMenus) {
    struct Case {
        float aspect;
        float expected;
    } cases[] = {
        {16.f / 9, 5.4f},  // the reference: 15.8 units between 340 px of menus is what 5.4 shows
        {21.f / 9, 5.4f},  // wider screens show more sea, never less dock
        {4.f / 3, 7.76f},  // 1440 px across, 1100 px free: 20.7 units visible
        {0.f, 5.4f},       // no camera aspect yet
    };
    for (auto& c : cases)
        EXPECT_NEAR(DockCameraFit::SizeFor(5.4f, 15.8f, c.aspect, 340), c.expected, 0.01f) << c.aspect;
    EXPECT_NEAR(DockCameraFit::SizeFor(5.4f, 19.2f, 4.f / 3), 7.2f, 1e-4) << "without menus, the plain width";
}

}  // namespace
}  // namespace tl
