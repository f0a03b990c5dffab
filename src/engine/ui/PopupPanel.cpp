/*
 * Shows and hides a node by tweening its scale, and switches an optional cover node along with it.
 * Show and Hide share anim_ and kill the running tween before they start their own, so the two do
 * not fight over the scale.
 */
#include "engine/ui/PopupPanel.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/MethodRegistry.h"

namespace tl {

TL_REGISTER_COMPONENT(PopupPanel);
TL_REGISTER_METHOD(PopupPanel, Show);
TL_REGISTER_METHOD(PopupPanel, Hide);
TL_REGISTER_METHOD(PopupPanel, SetShown);

void PopupPanel::Show() {
    Node* n = node();
    anim_.Kill();
    if (Node* c = cover.get()) c->SetActive(true);
    n->SetActive(true);
    n->SetLocalScale(glm::vec3(0, 0, 1));
    anim_ = tween::Scale(n, glm::vec3(1), showSeconds).SetEase(showEase).SetUnscaled();
}

void PopupPanel::Hide() {
    Node* n = node();
    if (!n->activeSelf()) return;
    anim_.Kill();
    // The callback holds Refs and tests them, since either node may be gone when the tween ends.
    Ref<Node> self(n);
    Ref<Node> backdrop = cover;
    anim_ = tween::Scale(n, glm::vec3(0, 0, 1), hideSeconds)
                .SetEase(hideEase)
                .SetUnscaled()
                .OnComplete([self, backdrop] {
                    if (self) {
                        self->SetActive(false);
                        // Back to full size, so activating the node without Show does not leave it
                        // invisible.
                        self->SetLocalScale(1);
                    }
                    if (backdrop) backdrop->SetActive(false);
                });
}

}  // namespace tl
