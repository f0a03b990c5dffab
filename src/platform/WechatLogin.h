#pragma once
// WechatLogin: per-build settings of the WeChat build (the version label, the share titles and share
// picture ids), all scene fields set by the channel's scene. A platform singleton (PlatformSingleton.h).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tl {

class Label;

class WechatLogin : public Component {
    TL_COMPONENT_TYPE(WechatLogin)
public:
    static Ref<WechatLogin> Instance;

    Ref<Label> tVersion;
    // Shown in tVersion when the component starts.
    std::string version;
    // Which of the publisher's titles this build is; picks the share set.
    std::string gameName;
    // Three titles each; three picture ids each (six in shareImage4 and shareImage5).
    std::vector<std::string> title, title2;
    std::vector<std::string> shareImage1, shareImage2, shareImage3, shareImage4, shareImage5, shareImage6;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Hands title `titleIndex` of set one with picture `imageIndex` of shareImage1 to the platform.
    void Share(int titleIndex, int imageIndex) const;
};

}  // namespace tl
