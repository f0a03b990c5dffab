#pragma once
// RoleItemUI: one role in the skins screen's list: the head, a selection frame and a padlock.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tl {

class Image;
class Node;
struct IRoleConfig;

class RoleItemUI : public Component {
    TL_COMPONENT_TYPE(RoleItemUI)
public:
    std::shared_ptr<const IRoleConfig> skinConfig;
    Ref<Image> head;
    Ref<Node> selectObj, lockObj;
    std::function<void()> clickAction;

    void Reflect(Reflector& r) override;
    void Init(std::shared_ptr<const IRoleConfig> config, std::function<void()> click);
    void SetHead(SpritePtr sp);
    void SetSelect(bool select);
    void SetLock(bool locked);
    void ClickItem();
};

}  // namespace tl
