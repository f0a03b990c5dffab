#pragma once
// TikTokAds_QX: the publisher's TikTok bridge; its platform build fills every operation in, so here each
// one raises NotSupportedError.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "platform/MiniGameAdsBase.h"

namespace tl {

class TikTokAds_QX : public MiniGameAdsBase {
    TL_COMPONENT_TYPE(TikTokAds_QX)
public:
    static Ref<TikTokAds_QX> Instance;
    std::string interstitialId, videoAdId;
    int unitSet = 0;
    int screenWidth = 1, screenHeight = 1;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    TL_ADS_BRIDGE_OPERATIONS(override;)
};

}  // namespace tl
