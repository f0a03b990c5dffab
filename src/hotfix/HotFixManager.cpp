/*
 * Replaces the shared progress texts with those of the language table, then runs the inherited
 * update.
 */
#include "hotfix/HotFixManager.h"

#include "engine/core/Registry.h"
#include "localization/LocalInit.h"

namespace tl {

TL_REGISTER_COMPONENT(HotFixManager);

void HotFixManager::StartHotFix(std::function<void()> success, std::function<void()> failed) {
    auto set = [](std::string& tip, const char* key) {
        // A key without text keeps the tip as it was.
        if (auto text = LocalInit::Text(key); !text.empty()) tip = text;
    };
    set(AppConst::HotFixTip::tCheckUpdate, "tCheckUpdate");
    set(AppConst::HotFixTip::tDownloading, "tDownloading");
    set(AppConst::HotFixTip::tDownloadError, "tDownloadError");
    set(AppConst::HotFixTip::tDownloadSuccess, "tDownloadSuccess");
    set(AppConst::HotFixTip::tLoadAssets, "tLoadAssets");
    // Comes last, because the base method reports tCheckUpdate at once.
    HotFixCheck::StartHotFix(std::move(success), std::move(failed));
}

}  // namespace tl
