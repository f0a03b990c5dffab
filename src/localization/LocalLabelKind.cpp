/*
 * Writes a text to one of three label types and, for the screen labels, applies the font of the
 * current language entry. Without a LocalInit or a chosen entry, the text is still written and the
 * font stays as it was.
 */
#include "localization/LocalLabelKind.h"

#include "engine/core/Node.h"

namespace tl {

bool WriteLocalLabel(Node* self, LocalLabelKind kind, LocalLabelTargets t, const std::string& text) {
    const LocalInit* li = LocalInit::Instance.get();
    const LocalInit::LanguageItem* item = li && li->languageItem ? &*li->languageItem : nullptr;
    switch (kind) {
        case LocalLabelKind::Text: {
            // The targets are references to the caller's fields, so a label found here is
            // remembered there and later writes skip the search. An empty font path leaves the
            // label's font alone.
            if (!t.label) t.label = self->GetComponent<Label>();
            Label* l = t.label.get();
            if (!l) return false;
            l->richText = true;
            l->SetText(text);
            if (item && !item->font.empty()) l->font = item->font;
            return true;
        }
        case LocalLabelKind::RichTextScreen: {
            if (!t.tmpUI) t.tmpUI = self->GetComponent<Label>();
            Label* l = t.tmpUI.get();
            if (!l) return false;
            l->SetText(text);
            if (item && !item->tmp_Font.empty()) l->font = item->tmp_Font;
            return true;
        }
        case LocalLabelKind::RichTextWorld: {
            if (!t.tmp) t.tmp = self->GetComponent<TextMesh>();
            TextMesh* m = t.tmp.get();
            if (!m) return false;
            m->text = text;  // world labels share the game's one face
            return true;
        }
    }
    return false;
}

}  // namespace tl
