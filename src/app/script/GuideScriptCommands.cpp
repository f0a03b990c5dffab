// Script commands for the screens no main-screen button opens in this build, and for the first-play
// guide:
//   open SCREEN          opens a screen by its type name ("ExchangeView", "Notice", ...)
//   open ExchangeView CODE   the redeem screen with a code passed in, as a platform link does
//   open SettingView all     the settings with the four extra buttons a deployment may keep shown
//   open dialog [ok]     the dialog of Tips with OK and NO (only OK with "ok"); its answer is logged
//   expect guide N|none  the guide shows step N (0 to 10), or no step at all
//   expect file NAME present|absent   a file of the data folder
#include "app/script/ScriptCommands.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "frame/Tips.h"
#include "frame/ViewBase.h"
#include "screens/ExchangeView.h"
#include "screens/SettingView.h"
#include "screens/TouristView.h"

namespace tl::app {
namespace {

std::string Open(const std::vector<std::string>& a) {
    if (a.empty() || a.size() > 2) return "usage: open SCREEN [CODE]";
    if (a.size() == 2 && a[0] == "SettingView") {
        if (a[1] != "all") return "usage: open SettingView all";
        if (!SettingView::Instance) return "there is no SettingView";
        SettingView::Instance->hideExtraButtons = false;
        SettingView::Instance->Show();
        return "";
    }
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

std::string ExpectGuide(const std::vector<std::string>& a) {
    int want = -1;
    if (a.size() != 1 || (a[0] != "none" && !script::Integer(a[0], want, 0)) || want >= TouristView::kSteps)
        return "usage: expect guide N|none (a step from 0 to 10)";
    auto* guide = TouristView::Instance.get();
    int now = guide ? guide->current() : -1;
    if (now == want) return "";
    auto name = [](int s) { return s < 0 ? std::string("no step") : "step " + std::to_string(s); };
    return "the guide shows " + name(now) + ", expected " + name(want);
}

std::string ExpectFile(const std::vector<std::string>& a) {
    if (a.size() != 2 || (a[1] != "present" && a[1] != "absent"))
        return "usage: expect file NAME present|absent";
    if (a[0].find('/') != std::string::npos || a[0] == "..") return "NAME is a file of the data folder";
    bool there = Files::Exists(DataCenter::Instance().FullPath(a[0]));
    if (there == (a[1] == "present")) return "";
    return "the data folder " + std::string(there ? "holds " : "lacks ") + a[0];
}

const ScriptCommand kOpen("open", "open SCREEN [CODE]", Open);
const ScriptCommand kExpectGuide("expect guide", "expect guide N|none", ExpectGuide);
const ScriptCommand kExpectFile("expect file", "expect file NAME present|absent", ExpectFile);

}  // namespace
}  // namespace tl::app
