#include "data/SaveAlert.h"

#include <cerrno>

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "frame/LangText.h"
#include "frame/Tips.h"

namespace tl {

namespace {

struct State {
    bool dataFailed = false, unionFailed = false;
    bool showing = false;
    std::string message;  // the sentence on show, to tell our dialog from another one
};

State& S() {
    static State s;
    return s;
}

// Ours is the dialog on show only while it still carries our sentence: another dialog may have
// replaced it.
bool OursOnShow() {
    Tips* tips = Tips::single.get();
    return tips && tips->dialogObj && tips->dialogObj->activeSelf() && tips->content &&
           tips->content->text == S().message;
}

void Retry() {
    State& s = S();
    s.showing = false;
    bool data = s.dataFailed, shared = s.unionFailed;
    LogInfo("重新保存存档");
    if (shared) GameData::Single().SaveUnion();
    if (data) GameData::Single().SaveData();
}

}  // namespace

std::string SaveAlert::ReasonKey(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "savefailednospace";
        case EACCES:
        case EPERM:
        case EROFS:
            return "savefailednopermission";
        default:
            return "savefailed";
    }
}

void SaveAlert::Failed(bool isUnion, int err) {
    State& s = S();
    (isUnion ? s.unionFailed : s.dataFailed) = true;
    if (s.showing && OursOnShow()) return;
    Tips* tips = Tips::single.get();
    if (!tips) return;  // tools and bare tests: the error line is all there is
    s.showing = true;
    s.message = LangText::Get(ReasonKey(err), "存档保存失败 / Your progress could not be saved");
    tips->ShowDialog(s.message, Retry, nullptr, LangText::Get("reminder", "提示"),
                     LangText::Get("retry", "重试"), "", false);
}

void SaveAlert::Succeeded(bool isUnion) {
    State& s = S();
    (isUnion ? s.unionFailed : s.dataFailed) = false;
    if (!s.showing || s.dataFailed || s.unionFailed) return;
    if (OursOnShow()) Tips::single->HideDialog();
    s.showing = false;
}

bool SaveAlert::Showing() { return S().showing && OursOnShow(); }

void SaveAlert::Reset() { S() = State{}; }

}  // namespace tl
