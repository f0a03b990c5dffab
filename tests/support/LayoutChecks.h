#pragma once
// Checks of where the real screens put their controls, on a screen `width` wide and 1080 high (what the
// layout tests open headless).
#include <gtest/gtest.h>

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace tl::test {

// The screen rectangle (x, y, width, height) of the node at `path`; a failure and zeros when there is none.
inline glm::vec4 ScreenRectAt(const std::string& path) {
    Node* n = Node::FindInScenes(path);
    EXPECT_NE(n, nullptr) << path;
    auto* rt = n ? n->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->ScreenRect() : glm::vec4(0);
}

// Two screen rectangles that do not overlap (touching edges are apart).
inline bool Apart(const glm::vec4& a, const glm::vec4& b) {
    return a.x + a.z <= b.x || b.x + b.z <= a.x || a.y + a.w <= b.y || b.y + b.w <= a.y;
}

// Each control (the node at prefix + name) lies wholly on the screen and overlaps none of the others.
// Returns their rectangles in the order given.
inline std::vector<glm::vec4> ExpectOnScreenAndApart(const std::vector<std::string>& controls, int width,
                                                     const std::string& prefix = "") {
    std::vector<glm::vec4> rects;
    for (auto& c : controls) {
        glm::vec4 r = ScreenRectAt(prefix + c);
        EXPECT_GE(r.x, 0) << c << " at width " << width;
        EXPECT_GE(r.y, 0) << c;
        EXPECT_LE(r.x + r.z, width + 0.5f) << c << " at width " << width;
        EXPECT_LE(r.y + r.w, 1080.5f) << c;
        rects.push_back(r);
    }
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_TRUE(Apart(rects[i], rects[j]))
                << controls[i] << " overlaps " << controls[j] << " at width " << width;
    return rects;
}

}  // namespace tl::test
