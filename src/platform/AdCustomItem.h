#pragma once
// AdCustomItem: a native template unit, placed by fractions of the screen of a mini-game ad bridge: the
// AdKeys value it serves and the platform's unit id. In a scene, an object with these field names; a missing
// field keeps its default.
#include <string>

#include "engine/core/Reflect.h"
#include "platform/AdKeys.h"

namespace tl {

struct AdCustomItem {
    std::string desc;
    AdKeys key = AdKeys::key1;
    std::string adId;
    float interval = 60;
    bool preload = true;
    float xRatio = 0, yRatio = 0, widthRatio = 1;

    // Every field with its name, for reading and writing the record.
    template <class V, class F>
    static void EachField(V& v, F&& f) {
        f("desc", v.desc);
        f("key", v.key);
        f("adId", v.adId);
        f("interval", v.interval);
        f("preload", v.preload);
        f("xRatio", v.xRatio);
        f("yRatio", v.yRatio);
        f("widthRatio", v.widthRatio);
    }
};

TL_DECLARE_FIELD_IO(AdCustomItem);

}  // namespace tl
