#pragma once
// AdDisplayManager: where the main screens place or remove their native ad slots. The phone build has
// no native template ads, so these are the hooks a platform that has them fills in.
namespace tl {

class AdDisplayManager {
public:
    static void ShowMainCustomAd(bool isShow = true);
    static void ShowCornerCustomAd(bool isShow = true);
    static void ShowLongCustomAd(bool isShow = true);
};

}  // namespace tl
