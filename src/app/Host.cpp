#include "app/Host.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/StartChecks.h"
#include "app/script/ScriptCommands.h"
#include "core/StartLoading.h"
#include "data/CloudSettings.h"
#include "data/CloudUpload.h"
#include "data/SaveAlert.h"
#include "data/ServerAsk.h"
#include "engine/audio/Audio.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StopSignal.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/loop/MainLoop.h"
#include "engine/render/AmbientMotion.h"
#include "engine/render/Graphics.h"
#include "engine/render/PicturePreload.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "platform/AdsBridge.h"
#include "platform/DesktopAdActivity.h"
#include "platform/PlatformFeatures.h"
#include "screens/MainView.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// The page is hidden (another tab, the phone's home screen) or closed: a frame may never come again.
EM_JS(void, tl_watch_page_leave, (), {
    var leave = function() { _tl_page_leaving(); };
    document.addEventListener(
        "visibilitychange", function() {
            if (document.visibilityState == "hidden") leave();
        });
    window.addEventListener("pagehide", leave);
});

// What must not wait for a frame: the preferences, the uploads (sent with keepalive) and the copy of
// the data folder to the browser's storage.
extern "C" EMSCRIPTEN_KEEPALIVE void tl_page_leaving() {
    tl::Preferences::Single().Save();
    tl::CloudUpload::FlushOnLeave();
    tl::DataFolder::Persist();
}
#endif

namespace tl::app {

namespace {

#ifdef __EMSCRIPTEN__
void WatchPageLeave() {
    static bool watching = false;
    if (!watching) tl_watch_page_leave();
    watching = true;
}
#endif

// The game's icon: its own picture when the art has one, else the gallery's.
std::string IconPath() {
    for (const char* p : {"Image/icon", "gallery/icon"})
        if (AssetStore::Find(p, {".png", ".svg"})) return p;
    return "";
}

void EndCleanly() {
    // Saves made since the last upload reach the cloud before the world goes away.
#ifdef __EMSCRIPTEN__
    // A page cannot wait for answers: keepalive carries the uploads past its end.
    CloudUpload::FlushOnLeave();
#else
    CloudUpload::FlushOnQuit();
#endif
    World::Shutdown();
    Preferences::Single().Save();
    Audio::Close();
    TextLayout::CloseFonts();
    Graphics::Close();
}

// An idle window looks at the game this often even when nothing announced a change, so a change that
// only a component's Update makes (a count-down) shows within this time.
constexpr double kIdlePoll = 0.1;

// After a frame: wait for the next one. A drawn frame is paced to the target rate (vsync has already
// waited at 60 and above); a frame that drew nothing sleeps in the event wait until input comes or the
// earliest announced change (a routine's timed wait, ambient motion, a delayed call).
// Announced picture changes (ambient motion, waves) are gathered onto the game clock's tenths, the
// ambient motion's own steps, so an idle screen redraws at most ten times a second however many
// things move on it at their own phases. Timed waits of routines are not moved.
double OnTheTenths(double wake) {
    float scale = Time::timeScale();
    if (wake >= 1e29 || scale <= 0) return wake;
    constexpr double kSlot = 0.1, kSlack = 0.01;  // a change due just after a tenth joins that tenth
    double due = Time::time() + wake * scale;
    double slot = std::ceil((due - kSlack) / kSlot) * kSlot;
    return std::max(0.0, (slot - Time::time()) / scale);
}

void WaitForNextFrame(Uint64 start, double freq) {
    double wake = OnTheTenths(Time::TakeWake());
    if (Graphics::minimized()) {
        SDL_WaitEventTimeout(nullptr, 100);
        return;
    }
    int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    bool drew = Graphics::lastFrameDrawn();
    auto spent = [&] { return (SDL_GetPerformanceCounter() - start) / freq; };
    // Pacing cut to whole milliseconds; a pause for a due moment rounds up instead, however little is
    // left: woken before it, the next frame would find nothing due and come again at once.
    auto pause = [&](double seconds, bool roundUp) {
        double left = seconds - spent();
        if (roundUp && left > 0)
            SDL_Delay(static_cast<Uint32>(std::ceil(left * 1000)));
        else if (left > 0.001)
            SDL_Delay(static_cast<Uint32>(left * 1000));
    };
    if (drew) {
        if (!Graphics::vsync() || fps < 60) pause(1.0 / fps, false);
        return;
    }
    // A scene load asked for, and the Start of what was just made, run in the next frame at once (the
    // start-up's entry into the game scene): a frame that drew nothing has no picture to pace.
    if (SceneManager::loadPending() || World::StartsPending()) return;
    // A frame that drew nothing still keeps the frame rate, so routines that run over frames (tables
    // loading one a frame) step at it; a routine's timed wait that ends sooner ends the pause at its
    // moment instead of up to a frame late.
    double timed = Routines::SecondsToNextTimedWake();
    bool timedFirst = timed > 0 && timed < 1.0 / fps;
    pause(timedFirst ? timed : 1.0 / fps, timedFirst);
    // A running tween that changes nothing on screen (the swimmers below the dock, out of view) is
    // stepped at the idle rate; one that shows is drawn, and the frames then follow at the full rate.
    // A stepped tween (the guide's pulsing hand) is woken for at its own steps meanwhile.
    double tweens = Tween::SecondsToNextChange();
    double until =
        std::min({kIdlePoll, wake, tweens > 0 ? tweens : kIdlePoll, Tween::SecondsToNextStep(), timed});
    // Whole milliseconds, rounded up: woken a fraction early, the frame would find the step not yet due,
    // draw nothing and then wait out a whole frame's pacing, showing the step a frame late.
    double rest = until - spent();
    if (rest > 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(rest * 1000)));
}

bool OpenGameWindow(const std::string& firstScene) {
    WindowOptions w;
    w.iconPath = IconPath();
    // The first scene's pictures decode on other threads while the renderer starts; building the scene
    // then takes them.
    w.beforeRenderer = [firstScene] {
        PicturePreload::Start(StartLoading::PicturesOfScene("scenes/" + firstScene));
    };
    if (Graphics::OpenWindow(w)) return true;
    std::fprintf(stderr, "tidelorn: cannot open a window (try --headless)\n");
    return false;
}

// For the start-up measures (bench/window_run.py): the first dock picture on screen, in wall-clock
// milliseconds since the process started.
void NoteFirstDockFrame() {
    static bool noted = false;
    if (noted || !MainView::Instance || !MainView::Instance->started() || !Graphics::framesRendered()) return;
    noted = true;
    LogInfo("主界面首帧已显示：实际" + std::to_string(Time::realtimeSinceStartupMs()) + "毫秒");
    // What the start-up decoded ahead and nobody asked for is not kept.
    PicturePreload::Drop();
    Audio::DropPreloaded();
}

// One window frame: events, the world's step, the picture. False once the window closes or the last
// frame of --frames has been shown.
struct WindowFrames {
    long long frames = -1;
    std::string screenshot;
    // For the frame measures (bench/window_run.py): a line for every frame shown.
    bool frameStats = std::getenv("TL_FRAME_STATS") != nullptr;
    // A script played in the window (a web page, whose frames the browser drives): its frames run on
    // the fixed step, a share of them in each of the window's frames.
    std::unique_ptr<ScriptPlayer> script;
    bool scriptEnded = false;
    double freq = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 start = last;
    long long frame = 0;

    bool Step() {
        if (!Graphics::PumpEvents()) return false;
        start = SDL_GetPerformanceCounter();
        float dt = float((start - last) / freq);
        last = start;
        if (script) return StepScript();
        World::Step(dt);
        ++frame;
        bool lastFrame = frames >= 0 && frame >= frames;
        if (lastFrame && !screenshot.empty()) Graphics::SaveScreenshot(screenshot);
        uint64_t shown = Graphics::framesPresented();
        Graphics::Present();
        if (frameStats && Graphics::framesPresented() != shown)
            std::fprintf(stderr, "frames presented: %llu\n", (unsigned long long)Graphics::framesPresented());
        NoteFirstDockFrame();
        return !lastFrame;
    }

    bool StepScript() {
        if (!scriptEnded) scriptEnded = !script->Step(kScriptShare);
        Graphics::RenderFrame();
        Graphics::Present();
        NoteFirstDockFrame();
        if (!scriptEnded || DataFolder::Persisting()) return true;
        // The verdict once the saves are durable: a page reloaded after it finds them.
        std::fprintf(script->result() ? stderr : stdout, "%s\n", script->verdict().c_str());
        return false;
    }
    static constexpr double kScriptShare = 0.03;  // wall seconds of script in one window frame
};

// The window's frames run in the platform's main loop (in a web page the browser drives them); the
// shutdown runs after the last one.
void RunWindow(const HostOptions& o, std::function<void()> done) {
    auto run = std::make_shared<WindowFrames>();
    run->frames = o.frames;
    run->screenshot = o.screenshot;
    if (!o.script.empty()) {
        run->script = std::make_unique<ScriptPlayer>();
        if (!run->script->Open(o.script)) {
            std::fprintf(stderr, "%s\n", run->script->verdict().c_str());
            run->script.reset();
        }
    }
    MainLoop::Run([run] { return run->Step(); }, [run] { WaitForNextFrame(run->start, run->freq); },
                  std::move(done));
}

int RunHeadless(const HostOptions& o) {
    int rc = 0;
    if (!o.script.empty()) {
        rc = RunScript(o.script);
    } else {
        for (int i = 0, n = o.frames < 0 ? 1 : o.frames; i < n && !StopSignal::Requested(); ++i)
            World::Step(1.f / 60.f);
    }
    if (int sig = StopSignal::Received()) {
        std::fprintf(stderr, "tidelorn: stopped by %s\n", sig == SIGINT ? "SIGINT" : "SIGTERM");
        return 128 + sig;
    }
    if (!o.screenshot.empty() && !Graphics::SaveScreenshot(o.screenshot)) rc = rc ? rc : 1;
    return rc;
}

}  // namespace

void ApplyHostOptions(const CommonOptions&) {}

int RunHost(const HostOptions& o) {
    if (!o.ads.empty() && !DesktopAdActivity::SetMode(o.ads)) {
        std::fprintf(stderr, "tidelorn: --ads '%s' is not complete, close, instant or watch\n",
                     o.ads.c_str());
        return 2;
    }
    if (!o.adsBridge.empty() && !AdsBridge::SetBridgeName(o.adsBridge)) {
        std::fprintf(stderr,
                     "tidelorn: --ads-bridge '%s' is not WeChatAds, BiliBiliAds, KuaiShouAds, TikTokAds or "
                     "TikTokAds_QX\n",
                     o.adsBridge.c_str());
        return 2;
    }
    if (!o.platform.empty() && !PlatformFeatures::SetOverride(o.platform)) {
        std::fprintf(stderr, "tidelorn: --platform '%s' is not BiliBili, TikTok, WeChat or KuaiShou\n",
                     o.platform.c_str());
        return 2;
    }
    if (!CheckSaveKey()) return 2;
    if (!o.channel.empty()) {
        CloudSettings::commandLineChannel = o.channel;
        CloudSettings::Single().Reload();
    }
    ServerAsk::Single().Reset();
    if (int rc = PrepareDataFolder()) return rc;
        // A script always runs headless: nothing may need a display or a sound card. In a web page there is
        // always the page's canvas, and the script plays in it.
#ifdef __EMSCRIPTEN__
    bool headless = o.headless;
#else
    bool headless = o.headless || !o.script.empty();
#endif
    if (headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        StopSignal::Catch();  // before SDL starts, which then keeps these handlers
    }
    if (!SceneManager::LoadBuildListFromAssets() || SceneManager::BuildList().empty()) {
        std::fprintf(stderr, "tidelorn: no scene list (assets/scenes/build.json) in the resource store\n");
        return 1;
    }
    if (headless && !Graphics::OpenHeadless()) {
        std::fprintf(stderr, "tidelorn: no software renderer\n");
        return 1;
    }
    std::string first = o.scene.empty() ? SceneManager::BuildList()[0] : o.scene;
    // The window comes first, so the start screen shows while the start scene's work runs.
    if (!headless && !OpenGameWindow(first)) return 1;
    // Software drawing of a 1920x1080 frame dominates a headless frame; scripts and --frames runs
    // only need the pictures they save (a script in a page's window draws once a window frame).
    if (headless || !o.script.empty()) Graphics::SetDrawOnDemand(true);
    if (o.debugUi) MainView::debugUi = true;
    AmbientMotion::holdStill = o.still;
    if (!o.script.empty()) WatchErrorLog();
    // A save the browser's storage did not keep (full or refused) is a failed save to the player.
    DataFolder::SetPersistListener([](const DataFolder::PersistResult& r) {
        if (r.ok) {
            SaveAlert::Succeeded(false);
            SaveAlert::Succeeded(true);
        } else {
            SaveAlert::Failed(false, r.full ? ENOSPC : EACCES);
        }
    });
#ifdef __EMSCRIPTEN__
    WatchPageLeave();
#endif
    int rc = 1;
    if (!SceneManager::LoadSceneNow(first)) {
        std::fprintf(stderr, "tidelorn: the scene %s does not load\n", first.c_str());
    } else {
        if (!headless) {
            RunWindow(o, EndCleanly);
            return 0;
        }
        rc = RunHeadless(o);
    }
    EndCleanly();
    return rc;
}

}  // namespace tl::app
