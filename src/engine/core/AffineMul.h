#pragma once
// Product of two transforms whose last row is (0, 0, 0, 1), as the engine's placements, views and
// pixel mappings all are: the terms glm's general product would add as exact zeros are left out,
// in the same order, so the result is the same to the bit at a quarter of the work. Anything else
// takes the general product.
#include <glm/mat4x4.hpp>

namespace tl {

inline glm::mat4 AffineMul(const glm::mat4& a, const glm::mat4& b) {
    auto affine = [](const glm::mat4& m) {
        return m[0][3] == 0 && m[1][3] == 0 && m[2][3] == 0 && m[3][3] == 1;
    };
    if (!affine(a) || !affine(b)) return a * b;
    glm::mat4 r;
    for (int c = 0; c < 3; ++c) r[c] = a[0] * b[c][0] + a[1] * b[c][1] + a[2] * b[c][2];
    r[3] = a[0] * b[3][0] + a[1] * b[3][1] + a[2] * b[3][2] + a[3];
    return r;
}

}  // namespace tl
