/*
 * Drives the start-up from the first enable to the channel login: language table, optional hot
 * update, configuration tables, then a login variant created by name. The stages continue in
 * callbacks holding a Ref to this component, so an answer that arrives after its destruction is
 * dropped. requestedArea_ carries the saved area from LoadConfig to OnConfigLoaded, and the stages
 * share one progress bar.
 */
#include "core/StartLoading.h"

#include <algorithm>

#include "config/ConfigInit.h"
#include "core/AreaManager.h"
#include "core/IStart.h"
#include "data/CloudSettings.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/Tips.h"
#include "hotfix/AssetsbundleManager.h"
#include "hotfix/HotFixManager.h"
#include "hotfix/HotFixSettings.h"
#include "localization/LocalInit.h"

namespace tl {

TL_REGISTER_COMPONENT(StartLoading);

void StartLoading::Reflect(Reflector& r) {
    r("waitTime", waitTime);
    r("progressSlider", progress.slider);
    r("progressTxt", progress.label);
    r("loginVariant", loginVariant);
    r("hotFixManager", hotFixManager);
}

void StartLoading::OnEnable() {
    if (startedOnce_) return;
    startedOnce_ = true;
    progress.SetValue(0);
    progressTarget_ = 0;
    progress.SetText("Loading...");
    Time::SetTargetFrameRate(kFrameRate);
    // The language comes first because LoadConfig and the download error dialog take their texts
    // from LocalInit.
    if (auto* local = LocalInit::Instance.get()) {
        Ref<StartLoading> self(this);
        local->Init([self] {
            if (!self) return;
            if (HotFixSettings::Read().enabled())
                self->HotFix();
            else
                self->LoadConfig();
        });
    } else {
        LogError("没有找到多语言组件");
        LoadConfig();
    }
}

void StartLoading::LoadConfig() {
    TweenProgress(0.5f, kStepTween);
    progress.SetText(LocalInit::Text("loadingconfiguration"));
    requestedArea_ = DataCenter::Instance().GetInt(kAreaIndexKey, 0);
    auto* config = ConfigInit::Instance.get();
    if (!config) {
        LogError("没有找到配置组件");
        return;
    }
    // Set before Init, so that the fallback to area 0 in OnConfigLoaded, which runs from Init's
    // callback, has the last word.
    AreaManager::SetCurrentArea(requestedArea_);
    Ref<StartLoading> self(this);
    config->Init(requestedArea_, [self] {
        if (self) self->OnConfigLoaded();
    });
}

void StartLoading::HotFix() {
    auto settings = HotFixSettings::Read();
    // A retry comes through here again and reuses the manager, so this method adds at most one to
    // the node.
    if (!hotFixManager) {
        auto made = std::make_unique<HotFixManager>();
        hotFixManager = made.get();
        node()->AddComponent(std::move(made));
    }
    hotFixManager->apiName = settings.apiName;
    hotFixManager->urlItems = settings.urlItems;
    hotFixManager->platformName = settings.platform;
    Ref<StartLoading> self(this);
    hotFixManager->ProgressFloat = [self](float p) {
        if (self) self->progress.SetValue(p);
    };
    hotFixManager->ProgressString = [self](const std::string& t) {
        if (self) self->progress.SetText(t);
    };
    // No server to ask (a configuration that is not valid) or nothing to open: the shipped assets serve.
    hotFixManager->callAbandoned = [self] {
        if (self) self->LoadConfig();
    };
    hotFixManager->useHotfix = settings.useHotfix;
    hotFixManager->StartHotFix(
        [self] {
            if (!self) return;
            // The language table was read before the update; a package may carry a newer one.
            if (AssetsbundleManager::Count() > 0)
                if (auto* local = LocalInit::Instance.get()) local->Init({});
            self->LoadConfig();
        },
        [self] {
            if (!self) return;
            if (!Tips::single) {
                LogError("没有找到提示组件，使用内置资源继续");
                self->LoadConfig();
                return;
            }
            Tips::single->ShowDialog(
                LocalInit::Text("tDownloadError"),
                [self] {
                    if (self) self->HotFix();
                },
                [] {}, LocalInit::Text("reminder"), LocalInit::Text("retry"), "", false);
        });
}

void StartLoading::OnConfigLoaded() {
    auto* config = ConfigInit::Instance.get();
    // Say the saved area is 7 and has no map entry: the preference and the current area both
    // become 0, so the next start asks for 0 as well.
    if (config && !config->GetMapConfigData(requestedArea_)) {
        // The tables stay those of the saved index; only the area and its saves fall back to 0.
        DataCenter::Instance().SetInt(kAreaIndexKey, 0);
        AreaManager::Single().SetArea(0);
    }
    StartGame();
}

void StartLoading::StartGame() {
    TweenProgress(0.6f, kStepTween);
    progress.SetText("...");
    // A deployment may choose another channel than the scene's (settings, environment, --channel).
    const std::string& chosen = CloudSettings::Single().channel;
    const std::string& name = chosen.empty() ? loginVariant : chosen;
    auto made = ComponentRegistry::Create(name);
    // Null if Create gave nothing or a component that is no IStart; the start-up then ends here.
    auto* variant = dynamic_cast<IStart*>(made.get());
    if (!variant) {
        LogError("未知的登录方式：" + name);
        return;
    }
    node()->AddComponent(std::move(made));
    // This is a copy: both sides refer to the same widgets, but value and text are separate from
    // then on.
    variant->progress = progress;
    variant->StartLogin(this);
}

void StartLoading::TweenProgress(float to, float seconds) {
    // Two tweens would both write the bar, so the running one is stopped first. The new one starts
    // from the current value: if the tween to 0.5 has reached 0.3, a tween to 0.6 goes on from 0.3
    // without a jump.
    if (tween_) StopRoutine(tween_);
    progressTarget_ = to;
    tween_ = StartRoutine(ProgressTween(progress.value, to, seconds));
}

Routine StartLoading::ProgressTween(float from, float to, float seconds) {
    float t = 0;
    while (t < seconds) {
        co_await NextFrame();
        t += Time::deltaTime();
        // Capped at 1 so that a long last frame cannot overshoot. Halfway in time, k = 0.5 gives 1
        // - 0.25 = 0.75 of the distance: going from 0.5 to 0.6, the bar stands at 0.575.
        float k = std::min(t / seconds, 1.f);
        // Out-quad, the tweening default.
        progress.SetValue(from + (to - from) * (1 - (1 - k) * (1 - k)));
    }
    tween_ = 0;
}

Routine StartLoading::AppLoading() {
    co_await Wait(0.5);
    float t = waitTime;
    while (t > 0) {
        t = std::max(t - 0.02f, 0.f);
        // Fills the first half of the bar as t falls: with waitTime 2, t = 1 gives 0.25. A
        // waitTime of 0 skips the loop and with it the division.
        progress.SetValue((1 - t / waitTime) * 0.5f);
        co_await Wait(0.02);
    }
    LoadConfig();
}

}  // namespace tl
