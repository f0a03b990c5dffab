/*
 * Resizes a node's rectangle to what its content asks for, on the axes whose mode is not
 * Unconstrained. Fit picks one content source and caches the last label measurement between calls.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <functional>
#include <string>
#include "engine/core/Node.h"
#include "engine/core/Registry.h"

#include "engine/core/NamedEnum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace tl {

TL_REGISTER_COMPONENT(ContentSizeFitter);

namespace {
const char* const kFitModes[] = {"Unconstrained", "MinSize", "PreferredSize"};
}

void FieldIO<FitMode>::Read(const Json& j, FitMode& v, LoadContext& ctx) {
    ReadNamed(j, v, ctx, kFitModes, "fit mode");
}
void FieldIO<FitMode>::Write(Json& j, const FitMode& v) { WriteNamed(j, v, kFitModes); }

bool ContentSizeFitter::Fit() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return false;
    auto* rt = node()->GetComponent<RectTransform>();
    if (!rt) return false;
    glm::vec2 want = rt->size();
    // The first enabled source wins: layout group, then label, then any graphic. With none, the
    // wanted size stays the current size and nothing changes.
    if (auto* g = node()->GetComponent<LayoutGroup>(); g && g->enabled()) {
        want = g->ContentSize();
    } else if (auto* lab = node()->GetComponent<Label>(); lab && lab->enabled()) {
        // Measuring text is the costly part: only when the text, its size or the width changed.
        uint64_t key = std::hash<std::string>{}(lab->text) * 31 + static_cast<uint64_t>(lab->fontSize) * 7 +
                       static_cast<uint64_t>(rt->size().x * 16) * (lab->wrap ? 1 : 0);
        // The width enters the key only for wrapping labels, in sixteenths: 100.5 adds 1608 with
        // wrap and 0 without. hasKey_ forces the first measurement even if the key happens to
        // equal the initial 0.
        if (key != textKey_ || !hasKey_) {
            textKey_ = key;
            hasKey_ = true;
            textSize_ = lab->PreferredSize();
        }
        want = textSize_;
    } else if (auto* gr = node()->GetComponent<Graphic>(); gr && gr->enabled()) {
        want = gr->PreferredSize();
    }
    glm::vec2 before = rt->size();
    // MinSize and PreferredSize act alike here.
    if (horizontalFit != FitMode::Unconstrained && want.x != before.x) rt->SetSize(0, want.x);
    if (verticalFit != FitMode::Unconstrained && want.y != before.y) rt->SetSize(1, want.y);
    return rt->size() != before;
}

}  // namespace tl
