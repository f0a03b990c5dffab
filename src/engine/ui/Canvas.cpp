#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace tl {

TL_REGISTER_COMPONENT(Canvas);

void Canvas::OnEnable() { CanvasSystem::Add(this); }
void Canvas::OnDisable() { CanvasSystem::Remove(this); }

bool Canvas::isRootCanvas() const {
    for (Node* p = node()->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

void Canvas::FitScreen(glm::vec2 screen) {
    auto* rt = node()->GetComponent<RectTransform>();
    if (!rt) rt = node()->AddComponent<RectTransform>();
    float s = 1;
    if (scaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 &&
        screen.y > 0) {
        // Blend in log space so halving one side and doubling the other cancels out.
        float lw = std::log2(screen.x / referenceResolution.x),
              lh = std::log2(screen.y / referenceResolution.y);
        s = std::exp2(lw + (lh - lw) * matchWidthOrHeight);
    }
    scale_ = s;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / s);
    Node* n = node();
    if (n->localScale() != glm::vec3(s, s, 1)) n->SetLocalScale(glm::vec3(s, s, 1));
    glm::vec3 centre(screen / 2.f, 0);
    if (n->position() != centre) n->SetPosition(centre);
    // A root canvas has no parent rectangle: its anchored position is its local position.
    rt->SetAnchoredPosition(glm::vec2(n->localPosition()));
}

}  // namespace tl
