// The album's two pop-ups: the reward preview of a star box and the detail card of a kind.
#include <algorithm>

#include "config/ConfigInit.h"
#include "config/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "fishing/Stars.h"
#include "frame/GrayscaleController.h"
#include "frame/SoundManager.h"
#include "localization/LocalInit.h"
#include "screens/AlbumPropBox.h"
#include "screens/AlbumPropShow.h"

namespace tl {

TL_REGISTER_COMPONENT(AlbumPropBox);
TL_REGISTER_METHOD(AlbumPropBox, ClickClose);
TL_REGISTER_COMPONENT(AlbumPropShow);
TL_REGISTER_METHOD(AlbumPropShow, ClickClose);

namespace {

// Scales `panel` from 0 to 1 (open) or back (close, then hides `popup`); `waiting` is held meanwhile.
template <class T>
void Pop(T* self, Node* panel, bool open, float time) {
    // Held until the tween completes; both ClickClose methods return early meanwhile, so a second
    // tap cannot start a closing tween over a running one.
    if (!panel) return;
    self->isWaiting = true;
    // The callback runs after this call has returned, when the pop-up may already be destroyed, so
    // it holds a Ref and tests it first.
    Ref<T> ref(self);
    if (open) panel->SetLocalScale(0);
    tween::Scale(panel, open ? 1.f : 0.f, time).SetUnscaled().OnComplete([ref, open] {
        if (!ref) return;
        ref->isWaiting = false;
        // Hidden only once the panel has shrunk to 0; doing it earlier would cut the closing
        // animation off.
        if (!open) ref->node()->SetActive(false);
    });
}

}  // namespace

void AlbumPropBox::Reflect(Reflector& r) {
    r("pos", pos);
    r("grid", grid);
    r("item", item);
    r("itemIcon", itemIcon);
    r("itemText", itemText);
}

void AlbumPropBox::RefreshUI(const IStarRewardConfig& reward, glm::vec3 point) {
    node()->SetActive(true);
    // The template itself stays hidden; only its copies are switched on.
    if (item) item->SetActive(false);
    // The layout keeps a UI node's local position in step with its anchored position: move that one.
    if (pos && pos->parent())
        if (auto* rect = pos->GetComponent<RectTransform>()) {
            glm::vec3 local = pos->parent()->InverseTransformPoint(point);
            rect->SetAnchoredPosition(glm::vec2(local.x, local.y));
        }
    Pop(this, grid.get(), true, kPopTime);
    // Copies from the previous opening go first, or the rewards of two boxes would be listed
    // together.
    for (auto& o : objs)
        if (o) Destroy(o.get());
    objs.clear();
    auto* config = ConfigInit::Instance.get();
    if (!item) return;
    for (auto& [propId, amount] : reward.rewards) {
        auto prop = config ? config->GetPropConfigData(propId) : nullptr;
        // The template is filled before it is cloned, so each copy takes along its own picture and
        // amount. An unknown prop gets a null sprite but still shows its amount.
        if (itemIcon) itemIcon->SetSprite(prop ? prop->PropIcon() : nullptr);
        if (itemText) itemText->SetText(std::to_string(amount));
        Node* copy = Instantiate(item.get(), item->parent());
        copy->SetActive(true);
        objs.emplace_back(copy);
    }
}

void AlbumPropBox::ClickClose() {
    if (isWaiting) return;
    SoundManager::Play("UIClick");
    Pop(this, grid.get(), false, kPopTime);
}

void AlbumPropShow::Reflect(Reflector& r) {
    r("mes", mes);
    r("fishIcon", fishIcon);
    r("tMes", tMes);
    r("tName", tName);
    r("star", star);
    r("unknown", unknown);
    r("coinLabel", coinLabel);
}

float AlbumPropShow::CardWidth(float height, bool collected, float iconAspect) {
    // With height 500, a collected kind of aspect 1.5 gives 750 and one of aspect 3 is capped at
    // 2, giving 1000; an uncollected kind gives 600.
    return (collected ? std::clamp(iconAspect, 1.2f, 2.f) : 1.2f) * height;
}

void AlbumPropShow::RefreshUI(const IFishConfig& config) {
    node()->SetActive(true);
    Pop(this, mes.get(), true, kPopTime);
    if (tMes)
        tMes->SetText(LocalInit::Text("depthappear") + ": " + std::to_string(config.minDepth) + "~" +
                      std::to_string(config.maxDepth) + " m");
    auto& albums = GameData::Single().Albums();
    // Judged by the album list whichever tab was tapped, so a kind still grey on the perfect tab
    // can open as a fully revealed card.
    bool collected = std::find(albums.begin(), albums.end(), config.id) != albums.end();
    auto* rect = mes ? mes->GetComponent<RectTransform>() : nullptr;
    float height = rect ? rect->size().y : 0;
    float aspect = 1.2f;
    if (collected) {
        if (tName) tName->SetText(config.FishName());
        auto icon = config.FishIcon();
        if (fishIcon) fishIcon->SetSprite(icon);
        // A picture of zero height would divide by zero; the aspect then stays 1.2.
        if (icon && icon->rect.w > 0) aspect = icon->rect.z / icon->rect.w;
    } else {
        if (tName) tName->SetText("");
        if (fishIcon) fishIcon->SetSprite(unknown);
    }
    if (rect) rect->SetSize(0, CardWidth(height, collected, aspect));
    if (star) star->SetStar(config.star, !collected);
    if (coinLabel) {
        // The label's parent is switched, so the whole coin line disappears for kinds that are not
        // sea food.
        if (Node* line = coinLabel->node()->parent())
            line->SetActive(config.type == static_cast<int>(GameConfig::FishType::SeaFood));
        coinLabel->SetText(std::to_string(config.cash));
    }
}

void AlbumPropShow::ClickClose() {
    if (isWaiting) return;
    SoundManager::Play("UIClick");
    Pop(this, mes.get(), false, kPopTime);
}

}  // namespace tl
