/*
 * Registers an area's panel with the live HUD when it starts, and gives panels shared
 * null-tolerant helpers for hiding nodes and for the more-games button.
 */
#include "core/IArea.h"

#include "core/DockHud.h"
#include "engine/core/Node.h"
#include "frame/SoundManager.h"
#include "platform/MoreGamePanel.h"

namespace tl {

void IArea::Start() {
    // With no HUD yet, the panel stays unregistered; Start does not try again.
    if (DockHud::Instance) DockHud::Instance->SetArea(this);
}

void IArea::HideAll(std::initializer_list<Ref<Node>*> nodes) {
    for (auto* n : nodes)
        if (*n) (*n)->SetActive(false);
}

void IArea::ShowMoreGame(const Ref<Node>& button) {
    if (button) button->SetActive(MoreGamePanel::Instance && MoreGamePanel::Instance->Configured());
}

void IArea::OpenMoreGame() {
    SoundManager::Play("UIClick");
    if (MoreGamePanel::Instance) MoreGamePanel::Instance->Show();
}

}  // namespace tl
