#pragma once
// HotFixSettings: the deployment's content servers, from the same settings file as the cloud settings
// (CloudSettings::FilePath()):
//     {"apiName": "live", "urlItems": [{"apiName": "live", "apiCfg": "https://cdn.example/cfg",
//                                       "apiAssets": "https://cdn.example/assets"}],
//      "hotFixPlatform": "Other"}
// $TL_HOTFIX_API_NAME overrides apiName. With no apiName the start-up takes no hot-update step, unless
// "useHotfix": false asks for the packages shipped in the assets folder's "hotfix" instead of a server.
#include <string>
#include <vector>

#include "hotfix/AppConst.h"

namespace tl {

struct HotFixSettings {
    std::string apiName;
    std::vector<UrlItem> urlItems;
    std::string platform;  // empty: the running platform's name
    bool useHotfix = true;

    bool enabled() const { return !apiName.empty() || !useHotfix; }
    // Reads the file and the environment; problems are logged as warnings.
    static HotFixSettings Read();
};

}  // namespace tl
