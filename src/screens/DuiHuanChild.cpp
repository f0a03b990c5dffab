/*
 * Draws one exchange offer and its button. Refresh takes an offer and a click handler, shows the
 * parts with a cost above 0 and fills the labels and result picture; ClickButton later runs the
 * handler from the latest Refresh. The button's grey state, label and tip are set separately, and
 * Refresh leaves them alone.
 */
#include "screens/DuiHuanChild.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/ResourceManager.h"
#include "screens/DuiHuanItem.h"

namespace tl {

TL_REGISTER_COMPONENT(DuiHuanChild);
TL_REGISTER_METHOD(DuiHuanChild, ClickButton);

void DuiHuanChild::Reflect(Reflector& r) {
    r("part1", part1);
    r("part2", part2);
    r("part3", part3);
    r("addIcon1", addIcon1);
    r("addIcon2", addIcon2);
    r("labels", labels);
    r("resultIcon", resultIcon);
    r("btnImage", btnImage);
    r("btnLabel", btnLabel);
    r("btnTip", btnTip);
    r("btnSp", btnSp);
}

const char* DuiHuanChild::ResultIconPath(const DuiHuanItem& item) {
    return item.propType == GameConfig::PropType::Bait ? "Image/prop/bait" : "Image/prop/money";
}

static void Shown(const Ref<Node>& n, bool on) {
    if (n) n->SetActive(on);
}

void DuiHuanChild::Refresh(const DuiHuanItem& item, std::function<void()> call) {
    callback = std::move(call);
    Shown(part1, item.sz > 0);
    Shown(part2, item.zz > 0);
    Shown(part3, item.mi > 0);
    Shown(addIcon1, item.sz > 0 && item.zz > 0);
    // The second plus sign stands before the rice whenever another cost is shown. With sz 2, zz 0
    // and mi 1, only this sign appears, between parts 1 and 3.
    Shown(addIcon2, (item.zz > 0 && item.mi > 0) || (item.sz > 0 && item.mi > 0));
    const int values[] = {item.sz, item.zz, item.mi, item.add};
    // labels must keep the order of values; missing or extra labels are skipped.
    for (size_t i = 0; i < labels.size() && i < 4; ++i)
        if (labels[i]) labels[i]->SetText("x" + std::to_string(values[i]));
    if (resultIcon) resultIcon->SetSprite(ResourceManager::Single().LoadSprite(ResultIconPath(item)));
}

void DuiHuanChild::SetBtnGray(bool gray) {
    if (btnImage) {
        if (auto* button = btnImage->node()->GetComponent<Button>()) button->SetInteractable(!gray);
        // With fewer than two sprites the picture stays, while the button still changes.
        if (btnSp.size() >= 2) btnImage->SetSprite(btnSp[gray ? 1 : 0]);
    }
}

void DuiHuanChild::SetBtnLabel(const std::string& str) {
    if (btnLabel) btnLabel->SetText(str);
}

void DuiHuanChild::SetBtnTip(const std::string& str) {
    if (btnTip) btnTip->SetText(str);
}

void DuiHuanChild::ClickButton() {
    if (callback) callback();
}

}  // namespace tl
