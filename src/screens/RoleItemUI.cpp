/*
 * Shows one selectable role and passes its tap to the callback given to Init. It keeps no selected
 * or locked state of its own; the owner sets both, and a part missing from the scene is skipped.
 */
#include "screens/RoleItemUI.h"

#include "config/IRoleConfig.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/SoundManager.h"

namespace tl {

TL_REGISTER_COMPONENT(RoleItemUI);
TL_REGISTER_METHOD(RoleItemUI, ClickItem);

void RoleItemUI::Reflect(Reflector& r) {
    r("head", head);
    r("selectObj", selectObj);
    r("lockObj", lockObj);
}

// Stores the row and the callback without touching the visuals, so head, frame and padlock have to
// be set separately. Calling it again replaces both.
void RoleItemUI::Init(std::shared_ptr<const IRoleConfig> config, std::function<void()> click) {
    skinConfig = std::move(config);
    clickAction = std::move(click);
}

void RoleItemUI::SetHead(SpritePtr sp) {
    if (head) head->SetSprite(std::move(sp));
}

void RoleItemUI::SetSelect(bool select) {
    if (selectObj) selectObj->SetActive(select);
}

void RoleItemUI::SetLock(bool locked) {
    if (lockObj) lockObj->SetActive(locked);
}

void RoleItemUI::ClickItem() {
    SoundManager::Play("UIClick");
    if (clickAction) clickAction();
}

}  // namespace tl
