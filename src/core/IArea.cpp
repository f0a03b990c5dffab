#include "core/IArea.h"

#include "engine/core/Node.h"

namespace tl {

void IArea::HideAll(std::initializer_list<Ref<Node>*> nodes) {
    for (auto* n : nodes)
        if (*n) (*n)->SetActive(false);
}

}  // namespace tl
