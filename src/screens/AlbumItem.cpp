/*
 * Binds one album cell to a config row and passes its taps to the live AlbumView, which opens the
 * card.
 */
#include "screens/AlbumItem.h"

#include "config/IFishConfig.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/MethodRegistry.h"
#include "fishing/Stars.h"
#include "frame/GrayscaleController.h"
#include "frame/SoundManager.h"
#include "screens/AlbumView.h"

namespace tl {

TL_REGISTER_COMPONENT(AlbumItem);
TL_REGISTER_METHOD(AlbumItem, ClickShow);

void AlbumItem::Reflect(Reflector& r) {
    r("star", star);
    r("icon", icon);
    r("unkonwn", unkonwn);
}

void AlbumItem::RefreshUI(std::shared_ptr<const IFishConfig> config, bool unlocked) {
    fishConfig = std::move(config);
    // A null row leaves the pictures as they were, and ClickShow then ignores taps.
    if (!fishConfig) return;
    if (icon) icon->SetSprite(unlocked ? fishConfig->FishIcon() : unkonwn);
    if (star) star->SetStar(fishConfig->star, !unlocked);
}

void AlbumItem::ClickShow() {
    if (!fishConfig) return;
    SoundManager::Play("UIClick");
    // Without a live album the tap just plays its sound.
    if (auto* album = AlbumView::Instance.get()) album->ClickPropShow(fishConfig);
}

}  // namespace tl
