#pragma once
// GrayscaleController: greys an image out through its own copy of a grey-capable material
// ("_GrayScale": 0 colour .. 1 grey). Locked and unavailable items use 1.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace tl {

class GrayscaleController : public Component {
    TL_COMPONENT_TYPE(GrayscaleController)
public:
    Ref<Image> image;
    MaterialPtr material;
    bool startGrey = false;
    MaterialPtr _material;

    void Reflect(Reflector& r) override {
        r("image", image);
        r("material", material);
        r("startGrey", startGrey);
    }
    void Start() override;
    // Clamped to 0..1.
    void SetGrayscale(float scale);

private:
    void EnsureCopy();
};

}  // namespace tl
