/*
 * Clones the given material when a grey level is first set, hands the clone to the image and
 * writes only to it, so other users of the material keep their look.
 */
#include "frame/GrayscaleController.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(GrayscaleController);

void GrayscaleController::Start() {
    if (startGrey) SetGrayscale(1);
}

void GrayscaleController::EnsureCopy() {
    // An existing copy is kept, so repeated calls do not clone again.
    if (!image || !material || _material) return;
    _material = material->Clone();
    image->material = _material;
}

void GrayscaleController::SetGrayscale(float scale) {
    EnsureCopy();
    if (_material) _material->SetFloat("_GrayScale", std::clamp(scale, 0.f, 1.f));
}

}  // namespace tl
