#pragma once
// MapItem: one sea area on the map: its island (greyed with a padlock while locked), name, selection
// marker (pulsing while selected), a "new" badge and the first-visit tutorial pointer.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace tl {

class GrayscaleController;
class Label;
class Node;

class MapItem : public Component {
    TL_COMPONENT_TYPE(MapItem)
public:
    static constexpr float kPulseScale = 1.2f, kPulseTime = 1.f;

    Ref<Node> selectObj;
    Ref<GrayscaleController> grayscaleController;
    Ref<Node> lockObj;
    Ref<Label> txtName;
    Ref<Node> exclamation, tutHand;
    Tween tween;
    std::function<void()> clickAction;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void SetName(const std::string& name);
    void SetSelect(bool select);
    void SetLocked(bool locked);
    void SetExclamation(bool show);
    void SetTutHand(bool show);
    void ClickItem();
};

}  // namespace tl
