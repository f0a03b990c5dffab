/*
 * Runs the game's floating messages, the waiting cover and one shared dialog on scene nodes that
 * may each be absent. Both kinds of toast pass through Toast, so they share one clock, and a toast
 * of one kind can hold back the other. ShowDialog stores the two callbacks, and the click handlers
 * hide the dialog, take their callback out and then run it. Static callers reach the instance that
 * Awake put in single.
 */
#include "frame/Tips.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "frame/KeyCapture.h"
#include "frame/SoundManager.h"

namespace tl {

TL_REGISTER_COMPONENT(Tips);
TL_REGISTER_METHOD(Tips, OnClickOk);
TL_REGISTER_METHOD(Tips, OnClickNo);

Ref<Tips> Tips::single;

namespace {
void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void Tips::Reflect(Reflector& r) {
    r("dialogObj", dialogObj);
    r("titleTxt", titleTxt);
    r("content", content);
    r("btnOkTxt", btnOkTxt);
    r("btnNoTxt", btnNoTxt);
    r("btnOk", btnOk);
    r("btnNo", btnNo);
    r("tipObj", tipObj);
    r("tipTxt", tipTxt);
    r("tipActivityObj", tipActivityObj);
    r("tipActivityTxt", tipActivityTxt);
    r("waitObj", waitObj);
    r("waitTxt", waitTxt);
}

void Tips::Awake() {
    // A later instance leaves here, before it can take over single or be marked persistent.
    if (single && single.get() != this) {
        Destroy(node());
        return;
    }
    single = this;
    if (!node()->parent()) SceneManager::DontDestroyOnLoad(node());
}

void Tips::Update() { KeyCapture::HandleBack(); }

void Tips::OnDestroy() {
    // A rejected duplicate is destroyed too, and it must not clear the reference to the instance
    // in use.
    if (single == this) single.Reset();
}

Node* Tips::Toast(Node* tmpl, Label* label, const std::string& mes, float offset) {
    double now = Time::time();
    // A dropped message leaves tipTime alone: after a toast at 10.0, one at 10.3 is dropped and
    // one at 10.5 is shown.
    if (shownOnce && now - tipTime < kTipSpacing) return nullptr;
    shownOnce = true;
    tipTime = now;
    lastTip = mes;
    if (!tmpl) {
        LogInfo("提示：" + mes);
        return nullptr;
    }
    // The text goes in before the copy is made, so a label under the template is copied with it.
    if (label) label->SetText(mes);
    Node* copy = Instantiate(tmpl, tmpl->parent());
    // A laid-out toast takes its place from its rectangle: the local position alone is overwritten.
    if (auto* rect = copy->GetComponent<RectTransform>())
        rect->SetAnchoredPosition({0, offset});
    else
        copy->SetLocalPosition(glm::vec3(0, offset, 0));
    copy->SetActive(true);
    Destroy(copy, kTipLife);
    return copy;
}

Node* Tips::ShowTip(const std::string& mes, float offset) {
    return Toast(tipObj.get(), tipTxt.get(), mes, offset);
}

Node* Tips::ShowActivityTip(const std::string& mes, float offset) {
    return Toast(tipActivityObj.get(), tipActivityTxt.get(), mes, offset);
}

void Tips::ShowWait(bool show, const std::string& mes) {
    SetText(waitTxt, mes);
    if (waitObj) waitObj->SetActive(show);
}

// There is one dialog, so opening it again while it shows replaces its texts and both callbacks;
// the earlier callbacks are not run.
void Tips::ShowDialog(const std::string& mes, std::function<void()> okBack, std::function<void()> noBack,
                      const std::string& title, const std::string& okTxt, const std::string& noTxt,
                      bool showNo) {
    SetText(titleTxt, title);
    SetText(content, mes);
    SetText(btnOkTxt, okTxt);
    SetText(btnNoTxt, noTxt);
    if (btnNo) btnNo->node()->SetActive(showNo);
    PlaceOkButton(showNo);
    okAction = std::move(okBack);
    noAction = std::move(noBack);
    if (dialogObj) dialogObj->SetActive(true);
}

void Tips::PlaceOkButton(bool beside) {
    auto* rect = btnOk ? btnOk->node()->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    glm::vec2 at = rect->anchoredPosition();
    // The x is remembered once, before the first move. If it was -120, centring sets 0, and a
    // later two-button dialog can still return to -120.
    if (!okBesideX_) okBesideX_ = at.x;
    rect->SetAnchoredPosition({beside ? *okBesideX_ : 0.f, at.y});
}

void Tips::HideDialog() {
    if (dialogObj) dialogObj->SetActive(false);
}

void Tips::OnClickOk() {
    SoundManager::Play("UIClick");
    // Hiding comes before the callback, or a dialog opened inside the callback would be closed
    // again.
    HideDialog();
    // Taken out before the call, so a dialog opened from inside the callback keeps its own callback.
    auto call = std::move(okAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    okAction = nullptr;
    if (call) call();
}

void Tips::OnClickNo() {
    SoundManager::Play("UIClick");
    HideDialog();
    auto call = std::move(noAction);
    noAction = nullptr;
    if (call) call();
}

void Tips::Show(const std::string& mes, float offset) {
    if (single)
        single->ShowTip(mes, offset);
    else
        LogInfo("提示：" + mes);
}

}  // namespace tl
