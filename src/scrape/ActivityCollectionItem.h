#pragma once
// ActivityCollectionItem: one Dragon Boat character card a festival fish may carry, and how often it
// is drawn relative to the others.
#include "engine/core/Reflect.h"

namespace tl {

struct ActivityCollectionItem {
    int id = 0;
    int weight = 0;
};
TL_DECLARE_FIELD_IO(ActivityCollectionItem);

}  // namespace tl
