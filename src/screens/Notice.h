#pragma once
// Notice: a plain notice pop-up with a "do not show again" check box.
#include "frame/ViewBase.h"

namespace tl {

class Toggle;
class Label;

class Notice : public ViewBase {
    TL_COMPONENT_TYPE(Notice)
public:
    static constexpr const char* NoticePopKey = "NoticePopKey";
    static Ref<Notice> Instance;

    Ref<Toggle> toggle;
    Ref<Label> btnText;

    void Awake() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Show() override { AnimPopupShow(); }
    void Hide() override { AnimPopupHide(); }
    void Reflect(Reflector& r) override;
    void ClickClose() { Hide(); }
};

}  // namespace tl
