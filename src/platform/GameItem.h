#pragma once
// GameItem: one entry of the more-games list: a game of the publisher shown with its name and picture.
#include <string>

#include "engine/render/Sprite.h"

namespace tl {

struct GameItem {
    std::string name;    // shown on the entry; also names its unlock in the preferences
    std::string sprite;  // address of the picture
    std::string gameId;
    bool show = false;
    bool useAd = false;  // a rewarded advertisement unlocks the entry
    bool unlocked = false;
    // The downloaded picture, kept for the rest of the run; not part of the document.
    TexturePtr texture;
};

}  // namespace tl
