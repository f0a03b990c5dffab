#include "core/IArea.h"

#include "engine/core/Node.h"
#include "screens/MainView.h"

namespace tl {

void IArea::Start() {
    if (MainView::Instance) MainView::Instance->SetArea(this);
}

void IArea::HideAll(std::initializer_list<Ref<Node>*> nodes) {
    for (auto* n : nodes)
        if (*n) (*n)->SetActive(false);
}

}  // namespace tl
