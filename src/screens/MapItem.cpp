/*
 * Drives the look of one map entry and forwards its tap to whatever callback the owner stored in
 * clickAction. Each setter changes one aspect and skips a reference the scene left empty, so the
 * owner chooses the combination. The selection marker stays hidden from Awake until SetSelect
 * turns it on.
 */
#include "screens/MapItem.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/GrayscaleController.h"
#include "frame/SoundManager.h"

namespace tl {

TL_REGISTER_COMPONENT(MapItem);
TL_REGISTER_METHOD(MapItem, ClickItem);

void MapItem::Reflect(Reflector& r) {
    r("selectObj", selectObj);
    r("grayscaleController", grayscaleController);
    r("lockObj", lockObj);
    r("txtName", txtName);
    r("exclamation", exclamation);
    r("tutHand", tutHand);
}

void MapItem::Awake() {
    if (selectObj) selectObj->SetActive(false);
}

void MapItem::SetName(const std::string& name) {
    if (txtName) txtName->SetText(name);
}

void MapItem::SetSelect(bool select) {
    // The pulse loops without end, so the old one is stopped first; selecting twice would
    // otherwise leave two tweens on one marker.
    tween.Kill();
    if (!selectObj) return;
    selectObj->SetActive(select);
    if (!select) return;
    // A killed pulse can leave the marker at a scale between 1 and 1.2, and the new swing has to
    // begin at 1.
    selectObj->SetLocalScale(1);
    tween = tween::Scale(selectObj.get(), kPulseScale, kPulseTime)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo)
                .SetUnscaled();
}

void MapItem::SetLocked(bool locked) {
    if (grayscaleController) grayscaleController->SetGrayscale(locked ? 1.f : 0.f);
    if (lockObj) lockObj->SetActive(locked);
}

void MapItem::SetExclamation(bool show) {
    if (exclamation) exclamation->SetActive(show);
}

void MapItem::SetTutHand(bool show) {
    if (tutHand) tutHand->SetActive(show);
}

void MapItem::ClickItem() {
    SoundManager::Play("UIClick");
    if (clickAction) clickAction();
}

}  // namespace tl
