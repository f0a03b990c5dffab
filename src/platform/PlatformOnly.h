#pragma once
// PlatformOnly: keeps its node only on the platform it names (PlatformFeatures); elsewhere the node is
// switched off as the scene wakes, before anything on it starts.
//
//     {"type": "PlatformOnly", "platformName": "BiliBili"}
#include <string>

#include "engine/core/Component.h"

namespace tl {

class PlatformOnly : public Component {
    TL_COMPONENT_TYPE(PlatformOnly)
public:
    std::string platformName;

    void Reflect(Reflector& r) override { r("platformName", platformName); }
    void Awake() override;
};

}  // namespace tl
