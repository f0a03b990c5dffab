// Script commands for the screens no main-screen button opens in this build:
//   open SCREEN          opens a screen by its type name ("ExchangeView", "Notice", ...)
//   open ExchangeView CODE   the redeem screen with a code passed in, as a platform link does
//   open dialog [ok]     the dialog of Tips with OK and NO (only OK with "ok"); its answer is logged
#include "app/ScriptCommands.h"
#include "engine/core/Log.h"
#include "frame/Tips.h"
#include "frame/ViewBase.h"
#include "screens/ExchangeView.h"

namespace tl::app {
namespace {

std::string Open(const std::vector<std::string>& a) {
    if (a.empty() || a.size() > 2) return "usage: open SCREEN [CODE]";
    if (a[0] == "dialog") {
        if (!Tips::single) return "there is no Tips";
        bool onlyOk = a.size() == 2 && a[1] == "ok";
        if (a.size() == 2 && !onlyOk) return "usage: open dialog [ok]";
        Tips::single->ShowDialog(
            "script dialog", [] { LogInfo("dialog answered OK"); }, [] { LogInfo("dialog answered NO"); },
            "Tips", "SURE", "CANCEL", !onlyOk);
        return "";
    }
    if (a.size() == 2) {
        if (a[0] != "ExchangeView") return "only ExchangeView takes a code";
        if (!ExchangeView::Instance) return "there is no ExchangeView";
        ExchangeView::Instance->Show(a[1]);
        return "";
    }
    if (!ViewBase::Find(a[0])) return "there is no screen " + a[0];
    ViewBase::ShowScreen(a[0]);
    return "";
}

const ScriptCommand kOpen("open", "open SCREEN [CODE]", Open);

}  // namespace
}  // namespace tl::app
