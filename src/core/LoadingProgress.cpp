/*
 * Stores each value or text first, then passes it to the widget if one is set.
 */
#include "core/LoadingProgress.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tl {

void LoadingProgress::SetValue(float v) {
    value = v;
    if (slider) slider->SetFillAmount(v);
}

void LoadingProgress::SetText(const std::string& t) {
    text = t;
    if (label) label->SetText(t);
}

}  // namespace tl
