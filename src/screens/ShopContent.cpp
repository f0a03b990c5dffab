/*
 * Draws one gear row into the shop panel and passes the upgrade click on. RefreshUI works out from
 * the row, the tab and the coins held whether the level is the top one and whether an
 * advertisement replaces payment, and shows or hides the nodes to match. Apart from the icon's
 * tween it keeps no state between calls, so it can run again after any change. The upgrade itself
 * belongs to whoever sets OnItemUpgrade. The lock and the on/off switch have their own setters,
 * which RefreshUI does not call.
 */
#include "screens/ShopContent.h"

#include "config/IShopViewData.h"
#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "frame/SoundManager.h"
#include "screens/ShopModel.h"

namespace tl {

TL_REGISTER_COMPONENT(ShopContent);
TL_REGISTER_METHOD(ShopContent, ClickUpgdate);

void ShopContent::Reflect(Reflector& r) {
    r("icon", icon);
    r("progresses", progresses);
    r("maxLabel", maxLabel);
    r("attLabel", attLabel);
    r("priceLabel", priceLabel);
    r("nameLabel", nameLabel);
    r("lockLabel", lockLabel);
    r("upgradeButton", upgradeButton);
    r("progressIcons", progressIcons);
    r("adGo", adGo);
    r("upgradeImage", upgradeImage);
    r("upgradeSprites", upgradeSprites);
    r("coinFace", coinFace);
    r("adFace", adFace);
    r("locked", locked);
    r("unlocked", unlocked);
    r("btnOn", btnOn);
    r("btnOff", btnOff);
    r("knifeIcon_40m", knifeIcon_40m);
}

// Width and height go to the icon's rectangle, and rotation is in degrees about z.
ShopContent::IconFrame ShopContent::FrameFor(GameConfig::ShopItemType tab) {
    using T = GameConfig::ShopItemType;
    if (tab == T::Hook) return {120, 220, 0};
    if (tab == T::Rod) return {100, 220, -45};
    return {170, 170, 0};
}

// -1 matches neither 0 nor 1, so both switch buttons start hidden.
void ShopContent::InitUI() { ShowOnOff(-1); }

void ShopContent::ClickUpgdate() {
    SoundManager::Play("UIClick");
    if (OnItemUpgrade) OnItemUpgrade();
}

void ShopContent::RefreshUI(const IShopViewData* row, GameConfig::ShopItemType currentTab) {
    if (!row) return;
    if (nameLabel) nameLabel->SetText(row->Name());
    if (icon) {
        // A refresh can come while the last pop is still running; it is killed first so that two
        // sequences do not drive the same node's scale. The new one swells the icon to 1.7 and
        // settles it at 1.5.
        iconAniSequence.Kill();
        icon->SetSprite(row->Icon());
        Node* n = icon->node();
        Sequence s = Sequence::Create();
        s.Append(tween::Scale(n, 1.7f, 0.2f).SetEase(Ease::OutBack))
            .Append(tween::Scale(n, 1.5f, 0.2f).SetEase(Ease::OutBack))
            .SetUnscaled();
        iconAniSequence = s;
    }
    bool top = row->IsMaxLevel();
    // This mirrors the test in ShopModel::Upgrade and must stay in step with it: at a price of
    // 100, 100 coins pay and 99 bring up the advertisement. At the top level it is false whatever
    // the coins.
    bool ad = !top && GameData::Single().Money() < row->Price();
    if (upgradeButton) upgradeButton->SetActive(!top);
    if (priceLabel) {
        priceLabel->SetText(std::to_string(row->Price()));
        // The label's parent is switched, so whatever sits beside the price disappears with it.
        if (Node* parent = priceLabel->node()->parent()) parent->SetActive(!top && !ad);
    }
    if (upgradeImage && upgradeSprites.size() >= 2) upgradeImage->SetSprite(upgradeSprites[ad ? 1 : 0]);
    if (coinFace) coinFace->SetActive(!ad);
    if (adFace) adFace->SetActive(ad);
    if (maxLabel) maxLabel->SetActive(top);
    // No next row is looked up at the top level. There, or when the lookup finds nothing, the text
    // shows the current value without an arrow.
    auto next = top ? nullptr : ShopModel::Row(currentTab, row->Level() + 1);
    if (attLabel) attLabel->SetText(next ? UpgradeText(row->AttDesc(), next->AttDesc()) : row->AttDesc());
    int progress = row->Progress();
    // A progress of -1 means the row has no pips; the bar that holds them, the first pip's parent,
    // is hidden and the pips are left as they were.
    if (!progresses.empty() && progresses[0]) {
        if (Node* bar = progresses[0]->node()->parent()) bar->SetActive(progress != -1);
    }
    if (progress != -1) SetProgress(progress);
    if (adGo) adGo->SetActive(ad);
    // This one knife row has a node of its own, shown in place of the shared icon.
    bool special = currentTab == GameConfig::ShopItemType::Knife && row->Id() == kKnife40mRow;
    if (icon) icon->node()->SetActive(!special);
    if (knifeIcon_40m) knifeIcon_40m->SetActive(special);
    if (icon) {
        // One icon serves all tabs, so size and tilt are set at each refresh; otherwise a rod's
        // -45 degrees would stay on the next tab's picture.
        IconFrame f = FrameFor(currentTab);
        if (auto* rect = icon->GetComponent<RectTransform>()) rect->SetSize(glm::vec2(f.width, f.height));
        icon->node()->SetLocalEulerAngles(glm::vec3(0, 0, f.rotation));
    }
}

std::string ShopContent::UpgradeText(const std::string& now, const std::string& next) {
    // The value is what follows the last line break, or the whole text when there is none: "5%"
    // and "8%" give "5% → 8%". Equal values return the current text alone.
    size_t a = now.rfind('\n'), b = next.rfind('\n');
    std::string nowValue = a == std::string::npos ? now : now.substr(a + 1);
    std::string nextValue = b == std::string::npos ? next : next.substr(b + 1);
    if (nowValue == nextValue) return now;
    return now + " \u2192 " + nextValue;
}

void ShopContent::SetProgress(int progress) {
    for (size_t i = 0; i < progresses.size(); ++i) {
        if (!progresses[i] || progressIcons.size() < 2) continue;
        // Pips fill from the front: with progress 3 and five pips, indexes 0 to 2 are filled and 3
        // and 4 are empty.
        progresses[i]->SetSprite(static_cast<int>(i) < progress ? progressIcons[1] : progressIcons[0]);
    }
}

void ShopContent::ShowOnOff(int type) {
    if (btnOn) btnOn->SetActive(type == 1);
    if (btnOff) btnOff->SetActive(type == 0);
}

void ShopContent::ShowLock(bool show) {
    if (locked) locked->SetActive(show);
    if (unlocked) unlocked->SetActive(!show);
}

void ShopContent::SetlockLabel(const std::string& str) {
    if (lockLabel) lockLabel->SetText(str);
}

}  // namespace tl
