#pragma once
// TemplateRepeater: fills its node with `count` copies of an (inactive) template when it wakes, for
// lists whose entries are all alike. Each copy's label at `labelPath` shows `textFormat` with {0}
// replaced by its number (from 1); a click on an entry raises onItemClicked with that text.
//
// Prefab: {"type": "TemplateRepeater", "template": "@Viewport/Item", "count": 50, "labelPath": "Name",
// "textFormat": "Fish {0}", "onItemClicked": "@Canvas/Selected:Label.SetText"}
#include <string>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace tl {

class TemplateRepeater : public UIBehaviour {
    TL_COMPONENT_TYPE(TemplateRepeater)
public:
    Ref<Node> itemTemplate;
    int count = 0;
    std::string labelPath;
    std::string textFormat = "{0}";
    UIEvent<std::string> onItemClicked;

    void Reflect(Reflector& r) override {
        r("template", itemTemplate);
        r("count", count);
        r("labelPath", labelPath);
        r("textFormat", textFormat);
        r("onItemClicked", onItemClicked);
    }
    void Start() override;
    // Removes the copies and makes n new ones.
    void Rebuild(int n);
    std::string TextFor(int number) const;
};

}  // namespace tl
