#pragma once
// IArea: base of the sea areas' own panels. Each area scene object carries one; the main screen calls
// Init once and Refresh whenever it redraws.
#include "engine/core/Component.h"

namespace tl {

class Node;

class IArea : public Component {
public:
    virtual void Init() {}
    virtual void Refresh() {}
    // Joins the main screen, which calls Init and Refresh from then on.
    void Start() override;

protected:
    // Hides each node that is set; unset fields are allowed (not every build has every button).
    static void HideAll(std::initializer_list<Ref<Node>*> nodes);
};

}  // namespace tl
