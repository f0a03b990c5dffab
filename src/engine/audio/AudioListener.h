#pragma once
// AudioListener: where the ears are (usually on the main camera). Sources with a spatial blend above 0
// fade by distance to it.
#include "engine/core/Component.h"

namespace tl {

class AudioListener : public Component {
    TL_COMPONENT_TYPE(AudioListener)
    // The first enabled listener; nullptr when none.
    static AudioListener* main();
    static float volume();
    static void SetVolume(float v);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tl
