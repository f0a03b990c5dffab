#pragma once
// Tips: the one service for short floating messages (toasts, at most one per 0.5 s, each living 3 s),
// the blocking waiting cover and the single two-button dialog. A persistent component: the first
// instance wins and survives scene changes; later copies destroy their node.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace tl {

class Node;
class Label;
class Button;

class Tips : public Component {
    TL_COMPONENT_TYPE(Tips)
public:
    static constexpr float kTipSpacing = 0.5f;
    static constexpr float kTipLife = 3.0f;

    static Ref<Tips> single;

    Ref<Node> dialogObj;
    Ref<Label> titleTxt, content, btnOkTxt, btnNoTxt;
    // Their onClick calls OnClickOk / OnClickNo; a node without a Button does not load here.
    Ref<Button> btnOk, btnNo;
    Ref<Node> tipObj;
    Ref<Label> tipTxt;
    Ref<Node> tipActivityObj;
    Ref<Label> tipActivityTxt;
    Ref<Node> waitObj;
    Ref<Label> waitTxt;
    double tipTime = 0;
    bool shownOnce = false;  // tipTime holds a real toast (a first toast at time 0 is not "too soon")
    std::function<void()> okAction, noAction;

    void Awake() override;
    // The back key: Tips lives in every scene, so it is where the key is dispatched (KeyCapture).
    void Update() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    // The copy shown, or nullptr when the message was dropped (too soon after the last one).
    Node* ShowTip(const std::string& mes, float offset = 0);
    Node* ShowActivityTip(const std::string& mes, float offset = 0);
    void ShowWait(bool show, const std::string& mes = "waiting...");
    void ShowDialog(const std::string& mes, std::function<void()> okBack, std::function<void()> noBack,
                    const std::string& title = "Tips", const std::string& okTxt = "SURE",
                    const std::string& noTxt = "CANCEL", bool showNo = true);
    void OnClickOk();
    void OnClickNo();
    void HideDialog();

    // ShowTip through `single`; logged instead when there is no Tips (tools, bare tests).
    static void Show(const std::string& mes, float offset = 0);
    // The text of the last toast shown, for tests and the script driver.
    std::string lastTip;

private:
    // Where the shipped dialog puts the confirm button beside the cancel one; a dialog without cancel
    // centres it instead, so a lone button does not sit off to one side.
    void PlaceOkButton(bool beside);
    std::optional<float> okBesideX_;
    Node* Toast(Node* tmpl, Label* label, const std::string& mes, float offset);
};

}  // namespace tl
