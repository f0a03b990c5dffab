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
    // The more-games button, hidden by Init with the others, comes back when the panel has a list to
    // fetch: without an address there is nothing it could show.
    static void ShowMoreGame(const Ref<Node>& button);
    // The areas' more-games button.
    static void OpenMoreGame();
};

}  // namespace tl
