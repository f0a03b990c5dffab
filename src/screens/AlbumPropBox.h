#pragma once
// AlbumPropBox: the pop-up preview of a star box's rewards, shown beside the box.
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class Image;
class Label;
class Node;
struct IStarRewardConfig;

class AlbumPropBox : public Component {
    TL_COMPONENT_TYPE(AlbumPropBox)
public:
    static constexpr float kPopTime = 0.2f;

    Ref<Node> pos, grid, item;
    Ref<Image> itemIcon;
    Ref<Label> itemText;
    std::vector<Ref<Node>> objs;
    bool isWaiting = false;

    void Reflect(Reflector& r) override;
    // point: the box's world position.
    void RefreshUI(const IStarRewardConfig& reward, glm::vec3 point);
    void ClickClose();
};

}  // namespace tl
