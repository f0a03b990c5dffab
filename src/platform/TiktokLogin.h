#pragma once
// TiktokLogin: per-build settings of the TikTok build (the version label), set by the channel's scene. A
// platform singleton (PlatformSingleton.h).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tl {

class Label;

class TiktokLogin : public Component {
    TL_COMPONENT_TYPE(TiktokLogin)
public:
    static Ref<TiktokLogin> Instance;

    Ref<Label> tVersion;
    std::string version;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace tl
