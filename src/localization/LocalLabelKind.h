#pragma once
// Where LocalTxt and LocalTxtSelf write: a plain screen label (rich markup switched on before writing),
// a rich screen label, or a rich label in the world. Each finds its label on its own node when unset.
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/ui/Label.h"
#include "localization/LocalInit.h"

namespace tl {

enum class LocalLabelKind { Text = 0, RichTextScreen = 1, RichTextWorld = 2 };

struct LocalLabelTargets {
    Ref<Label>& label;
    Ref<Label>& tmpUI;
    Ref<TextMesh>& tmp;
};

// Writes text into the label of `kind` and takes the language item's font; false without a label.
bool WriteLocalLabel(Node* self, LocalLabelKind kind, LocalLabelTargets targets, const std::string& text);

}  // namespace tl
