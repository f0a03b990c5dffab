#pragma once
// AdBannerItem: a banner unit of a mini-game ad bridge: the AdKeys value it serves and the platform's unit
// id. In a scene, an object with these field names; a missing field keeps its default.
#include <string>

#include "engine/core/Reflect.h"
#include "platform/AdKeys.h"

namespace tl {

struct AdBannerItem {
    std::string desc = "Banner";
    AdKeys key = AdKeys::key1;
    std::string adId;
    float interval = 60;
    bool isAutoFit = true;
    bool isTop = false;
    float xRatio = 0, widthRatio = 1;

    // Every field with its name, for reading and writing the record.
    template <class V, class F>
    static void EachField(V& v, F&& f) {
        f("desc", v.desc);
        f("key", v.key);
        f("adId", v.adId);
        f("interval", v.interval);
        f("isAutoFit", v.isAutoFit);
        f("isTop", v.isTop);
        f("xRatio", v.xRatio);
        f("widthRatio", v.widthRatio);
    }
};

TL_DECLARE_FIELD_IO(AdBannerItem);

}  // namespace tl
