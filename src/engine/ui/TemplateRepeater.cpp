/*
 * Fills a node with numbered copies of a template and passes their clicks on as one event. Start
 * calls Rebuild with `count`; later calls replace the earlier copies, which are recognised by
 * name.
 */
#include "engine/ui/TemplateRepeater.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace tl {

TL_REGISTER_COMPONENT(TemplateRepeater);

std::string TemplateRepeater::TextFor(int number) const {
    std::string s = textFormat;
    auto at = s.find("{0}");
    if (at != std::string::npos) s.replace(at, 3, std::to_string(number));
    return s;
}

void TemplateRepeater::Start() { Rebuild(count); }

void TemplateRepeater::Rebuild(int n) {
    Node* self = node();
    Node* tmpl = itemTemplate.get();
    if (!tmpl) return;
    // Collected first so that destroying cannot disturb the walk over the children. Any child
    // named like the template plus a space counts as a copy, so "Item 3" goes, and so would "Item
    // Frame".
    std::vector<Node*> old;
    for (size_t i = 0; i < self->childCount(); ++i)
        if (self->GetChild(i) != tmpl && self->GetChild(i)->name.rfind(tmpl->name + " ", 0) == 0)
            old.push_back(self->GetChild(i));
    for (Node* o : old) Destroy(o);
    // The click listener checks this reference before use, because an entry may outlive the
    // repeater.
    Ref<TemplateRepeater> me(this);
    for (int i = 1; i <= n; ++i) {
        Node* copy = Instantiate(tmpl, self);
        copy->name = tmpl->name + " " + std::to_string(i);
        std::string text = TextFor(i);
        if (Node* l = labelPath.empty() ? copy : copy->Find(labelPath))
            if (auto* label = l->GetComponent<Label>()) label->SetText(text);
        if (auto* b = copy->GetComponent<Button>())
            b->onClick.AddListener([me, text] {
                if (me) me->onItemClicked.Invoke(text);
            });
        copy->SetActive(true);
    }
}

}  // namespace tl
