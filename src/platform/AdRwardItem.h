#pragma once
// AdRwardItem: a rewarded-video unit of a mini-game ad bridge: the AdKeys value it serves and the platform's
// unit id. In a scene, an object with these field names; a missing field keeps its default.
#include <string>

#include "engine/core/Reflect.h"
#include "platform/AdKeys.h"

namespace tl {

struct AdRwardItem {
    std::string desc = "激励视频";
    AdKeys key = AdKeys::key1;
    std::string adId;
    bool isFirst = true;

    // Every field with its name, for reading and writing the record.
    template <class V, class F>
    static void EachField(V& v, F&& f) {
        f("desc", v.desc);
        f("key", v.key);
        f("adId", v.adId);
        f("isFirst", v.isFirst);
    }
};

TL_DECLARE_FIELD_IO(AdRwardItem);

}  // namespace tl
