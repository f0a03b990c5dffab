#include "core/StartLoading.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "config/ConfigInit.h"
#include "core/AreaManager.h"
#include "core/IStart.h"
#include "data/CloudSettings.h"
#include "data/DataCenter.h"
#include "engine/audio/Audio.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/PicturePreload.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/Tips.h"
#include "hotfix/AssetsbundleManager.h"
#include "hotfix/HotFixManager.h"
#include "hotfix/HotFixSettings.h"
#include "localization/LocalInit.h"

namespace tl {

TL_REGISTER_COMPONENT(StartLoading);

namespace {

// The strings of a scene or template that name pictures or sounds, and the templates it places. The
// pictures of objects placed inactive (panels not open yet) go to `hidden` when it is given: they are
// decoded after the others, which the first frames show.
void CollectAssets(const nlohmann::json& j, std::vector<std::string>& templates,
                   std::vector<std::string>& pictures, std::vector<std::string>& sounds,
                   std::unordered_set<std::string>& seen, std::vector<std::string>* hidden = nullptr) {
    if (j.is_object()) {
        auto active = j.find("active");
        if (hidden && active != j.end() && active->is_boolean() && !active->get<bool>() &&
            (j.contains("components") || j.contains("children"))) {
            CollectAssets(j, templates, *hidden, sounds, seen);
            return;
        }
        for (auto& [key, v] : j.items()) {
            if (key == "prefab" && v.is_string()) {
                if (seen.insert(v.get<std::string>()).second) templates.push_back(v.get<std::string>());
            } else {
                CollectAssets(v, templates, pictures, sounds, seen, hidden);
            }
        }
    } else if (j.is_array()) {
        // A list of pictures holds alternatives (one loading picture of several, a stage per level):
        // the first stands for them, the others are decoded if and when they are shown.
        bool picture = false;
        for (auto& v : j) {
            if (picture && v.is_string()) continue;
            size_t before = pictures.size() + (hidden ? hidden->size() : 0);
            CollectAssets(v, templates, pictures, sounds, seen, hidden);
            picture = picture || pictures.size() + (hidden ? hidden->size() : 0) > before;
        }
    } else if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        // Resource paths only: a folder and a name, no spaces (texts and references are neither).
        if (s.size() > 120 || s.find('/') == std::string::npos || s.find(' ') != std::string::npos ||
            s.front() == '@' || !seen.insert(s).second)
            return;
        if (AssetStore::Find(s, {".png", ".svg", ".jpg"}))
            pictures.push_back(s);
        else if (AssetStore::Find(s, {".wav", ".ogg", ".mp3"}))
            sounds.push_back(s);
    }
}

// CollectAssets over the scene or template file `file` (a file that does not read or parse names none).
void CollectFile(const std::string& file, std::vector<std::string>& templates,
                 std::vector<std::string>& pictures, std::vector<std::string>& sounds,
                 std::unordered_set<std::string>& seen, std::vector<std::string>* hidden = nullptr) {
    auto text = AssetStore::ReadText(file);
    if (!text) return;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_discarded()) CollectAssets(doc, templates, pictures, sounds, seen, hidden);
}
}  // namespace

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
    AreaManager::SetCurrentArea(requestedArea_);
    StartRoutine(PreloadGameScene(requestedArea_));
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

std::vector<std::string> StartLoading::PicturesOfScene(const std::string& sceneFile) {
    std::vector<std::string> files = {sceneFile}, pictures, sounds;
    std::unordered_set<std::string> seen(files.begin(), files.end());
    // By index, with a copy of the name: the templates found are appended to the list being walked.
    for (size_t i = 0; i < files.size(); ++i)
        CollectFile(std::string(files[i]), files, pictures, sounds, seen);
    return pictures;
}

// One file a frame (the scene, then each template it places), so the table frames keep their pace; the
// sound device opens and the sounds decode on a worker thread, the pictures on others. Entering the area
// then takes them ready (Texture::Load, AudioClip::Load). It begins after the first table frame, which
// shows the start screen first (its pictures' first upload): the start-up's waits run from that frame.
Routine StartLoading::PreloadGameScene(int area) {
    co_await NextFrame();
    std::vector<std::string> files = {std::string("scenes/") + AreaManager::kGameScene,
                                      AreaManager::AreaScenePath(area)};
    std::unordered_set<std::string> seen(files.begin(), files.end());
    for (size_t i = 0; i < files.size(); ++i) {
        co_await NextFrame();
        std::vector<std::string> pictures, sounds, hidden;
        CollectFile(std::string(files[i]), files, pictures, sounds, seen, &hidden);
        if (!sounds.empty()) Audio::Preload(sounds);
        PicturePreload::Start(pictures);
        PicturePreload::Start(hidden, PicturePreload::Later);
    }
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
