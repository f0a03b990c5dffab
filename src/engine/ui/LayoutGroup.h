#pragma once
// LayoutGroup: places the active children of its node (those with a RectTransform and without
// LayoutElement.ignoreLayout). It arranges again only when a child, a child's size or its own rectangle
// changed, so a still screen costs no layout.
//
// padding is (left, right, top, bottom). With controlChildWidth/Height the group sets the children's
// sizes to their preferred sizes (stretched to fill when childForceExpand is on); otherwise it keeps
// their sizes and only places them.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Text.h"
#include "engine/ui/UIBehaviour.h"

namespace tl {

class RectTransform;

class LayoutGroup : public UIBehaviour {
public:
    LayoutGroup() { uiKind = kLayout; }
    glm::vec4 padding{0};
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Reflect(Reflector& r) override;
    // The size the content needs (content size fitters read it).
    virtual glm::vec2 ContentSize() = 0;
    // Places the children when something changed; true when it did.
    bool Arrange();
    void MarkDirty() { signature_ = 0; }
    uint64_t arrangeCount() const { return arranges_; }

    // The children taking part, in order.
    std::vector<RectTransform*> Children() const;
    // Preferred size of a child: LayoutElement values, else a nested group's content, else the
    // graphic's preferred size when `content`, else its current size.
    static glm::vec2 PreferredOf(RectTransform* child, bool content);

protected:
    virtual void DoArrange(const std::vector<RectTransform*>& children) = 0;
    virtual uint64_t ParamHash() const;
    uint64_t Signature(const std::vector<RectTransform*>& kids) const;
    // Puts a child with its top-left corner at (x, y) below the parent's top-left, with this size.
    void Place(RectTransform* child, float x, float y, glm::vec2 size);

private:
    uint64_t signature_ = 0;
    uint64_t arranges_ = 0;
};

}  // namespace tl
