#pragma once

namespace tl {

// Dragon Gate activity: scales owned, shots used at this stage, scales fed toward the next shot,
// stage index and whether this stage's reward was taken.
struct ActivityLongMen {
    int cnob = 0;
    int used = 0;
    int cache = 0;
    int progress = 0;
    bool finished = false;
};

}  // namespace tl
