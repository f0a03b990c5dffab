#pragma once
// The start-up's progress bar (a filled image) and status line, as handed from the start-up to the
// login variant. The values are kept here as well as shown, so the start-up can be followed without
// a screen.
#include <string>

#include "engine/core/Ref.h"

namespace tl {

class Image;
class Label;

struct LoadingProgress {
    Ref<Image> slider;
    Ref<Label> label;
    float value = 0;
    std::string text;

    void SetValue(float v);
    void SetText(const std::string& t);
};

}  // namespace tl
