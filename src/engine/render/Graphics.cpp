#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/PicturePreload.h"
#include "engine/render/Texture.h"

namespace tl {
namespace {

struct State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* target = nullptr;  // headless
    bool headless = false;
    bool onDemand = false;  // draw only when a picture is asked for
    bool stale = false;     // a frame has passed since the last drawing
    bool redraw = true;     // draw the next frame even when it looks like the last one
    bool drawn = false;     // the last RenderFrame rasterised (its picture had changed)
    bool unpresented = false;
    bool vsync = false;
    bool fullscreen = false;
    // Partial drawing (DrawList::SetPartial): a window draws into `canvas`, which keeps the last frame
    // (a window's back buffer does not), and copies it to the screen; headless draws into its surface.
    bool partial = false;
    // Whether the window's back buffer still holds the last frame once it is presented: the driver may
    // keep it (software GL, a window surface) or hand back another or a cleared one. Until probes show it
    // is kept, partial frames go through the canvas.
    enum class Back : uint8_t { Unknown, Kept, Lost } back = Back::Unknown;
    int backChecks = 0;           // probes in a row that found the back buffer as it was left
    bool probeSet = false;        // the probe pixel was marked in the last frame drawn
    bool probePresented = false;  // ... and that frame was presented since
    uint32_t probeValue = 0;
    uint32_t probeSerial = 0;  // marks made: the mark's bits go round 1, 2, 3
    SDL_Texture* canvas = nullptr;
    int canvasW = 0, canvasH = 0;
    bool canvasValid = false;
    int partFrames = 0;  // frames in a row that changed in part only
    uint64_t generation = 0;
    uint64_t frames = 0;
    uint64_t presented = 0;
    uint64_t calls = 0;
    uint64_t rectQuads = 0;
    uint64_t fills = 0, renderersDrawn = 0, renderersCulled = 0;
    int logicalW = 1920, logicalH = Graphics::kLogicalHeight;
    int outW = 1920, outH = Graphics::kLogicalHeight;
};

State& St() {
    static State s;
    return s;
}

void SetOutputSize(int w, int h) {
    auto& s = St();
    if (w <= 0 || h <= 0) return;
    s.outW = w;
    s.outH = h;
    s.logicalH = Graphics::kLogicalHeight;
    s.logicalW = std::max(1, static_cast<int>(std::lround(double(Graphics::kLogicalHeight) * w / h)));
}

void RefreshSize() {
    auto& s = St();
    if (!s.renderer) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(s.renderer, &w, &h) == 0) SetOutputSize(w, h);
}

KeyCode MapKey(SDL_Keycode k) {
    if (k >= 8 && k <= 127) {
        // SDL key codes in this range are ASCII, and KeyCode is taken to use the same numbers with
        // lower-case letters: 'A' (65) becomes 97.
        if (k >= 'A' && k <= 'Z') k += 32;
        return static_cast<KeyCode>(k);
    }
    switch (k) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // Android's back key, as the game reads it
        default:
            break;
    }
    // Needs F1 to F12 to be consecutive in KeyCode as they are in SDL: F5 lies 4 after F1 in both.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(int(KeyCode::F1) + (k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(int(KeyCode::Keypad1) + (k - SDLK_KP_1));
    // Keypad 0 needs its own line because SDL numbers it after keypad 9, not before keypad 1.
    if (k == SDLK_KP_0) return KeyCode::Keypad0;
    return KeyCode::None;
}

// Window points (mouse coordinates) -> logical screen.
glm::vec2 ToLogical(int x, int y) {
    auto& s = St();
    int ww = 1, wh = 1;
    if (s.window) SDL_GetWindowSize(s.window, &ww, &wh);
    // The mouse is reported in window points, which differ from output pixels on a high-DPI
    // display, so the scale comes from the window height. The y axis is flipped to a bottom-left
    // origin: in a window 1000 points high, y = 250 lands at three quarters of kLogicalHeight.
    float k = float(Graphics::kLogicalHeight) / std::max(1, wh);
    return {x * k, Graphics::kLogicalHeight - y * k};
}

void DropCanvas() {
    auto& s = St();
    if (s.canvas && s.renderer) SDL_DestroyTexture(s.canvas);
    s.canvas = nullptr;
    s.canvasW = s.canvasH = 0;
    s.canvasValid = false;
}

// The canvas of the window's output size; nullptr when the renderer cannot draw into a texture.
SDL_Texture* Canvas() {
    auto& s = St();
    if (s.canvas && s.canvasW == s.outW && s.canvasH == s.outH) return s.canvas;
    DropCanvas();
    if (!SDL_RenderTargetSupported(s.renderer)) return nullptr;
    s.canvas =
        SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, s.outW, s.outH);
    if (!s.canvas) return nullptr;
    SDL_SetTextureBlendMode(s.canvas, SDL_BLENDMODE_NONE);
    s.canvasW = s.outW;
    s.canvasH = s.outH;
    return s.canvas;
}

// The probe of the back buffer: the frame's top-left pixel, marked after the frame is drawn with one of
// three small changes to its blue (no one sees them) in turn; when the next frame begins, before anything
// draws, the pixel must read as just marked. A driver that hands back another buffer fails at once: the
// first check meets a buffer never drawn, and later ones the mark of an earlier frame, which differs. Read
// then rather than right after the present: a web page's drawing buffer is only cleared once the
// browser has shown it.
constexpr int kBackProbes = 3;
constexpr SDL_Rect kProbePixel{0, 0, 1, 1};

bool ReadProbe(uint32_t& value) {
    auto& s = St();
    if (SDL_RenderReadPixels(s.renderer, &kProbePixel, SDL_PIXELFORMAT_ARGB8888, &value, 4) != 0)
        return false;
    value &= 0xFFFFFFu;
    return true;
}

void MarkProbe() {
    auto& s = St();
    SDL_SetRenderTarget(s.renderer, nullptr);
    uint32_t v = 0;
    if (!ReadProbe(v)) {
        s.back = State::Back::Lost;
        return;
    }
    v ^= 1u + s.probeSerial++ % 3;
    SDL_RenderSetClipRect(s.renderer, nullptr);
    SDL_BlendMode mode;
    Uint8 r, g, b, a;
    SDL_GetRenderDrawBlendMode(s.renderer, &mode);
    SDL_GetRenderDrawColor(s.renderer, &r, &g, &b, &a);
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.renderer, Uint8(v >> 16), Uint8(v >> 8), Uint8(v), 255);
    SDL_RenderFillRect(s.renderer, &kProbePixel);
    SDL_SetRenderDrawBlendMode(s.renderer, mode);
    SDL_SetRenderDrawColor(s.renderer, r, g, b, a);
    s.probeValue = v;
    s.probeSet = true;
    s.probePresented = false;
}

void CheckProbe() {
    auto& s = St();
    if (!s.probeSet) return;
    s.probeSet = false;
    if (!s.probePresented) return;  // drawn again before it was shown: proves nothing
    uint32_t v = 0;
    if (!ReadProbe(v) || v != s.probeValue) {
        s.back = State::Back::Lost;
        LogInfo("window: the back buffer is not kept between frames: changed parts are drawn on a canvas");
        return;
    }
    if (++s.backChecks < kBackProbes) return;
    s.back = State::Back::Kept;
    DropCanvas();
    LogInfo("window: the back buffer is kept between frames: changed parts are drawn straight to it");
}

// Carries out the draw list's plan for a changed frame of a window. A frame that changed only in part is
// repainted there on the canvas, which is then copied to the screen; one that changed mostly is drawn
// straight to the screen (the canvas would only add a copy) and leaves the canvas behind. The canvas
// comes back in use only after several frames in a row changed in part: while the camera moves in
// most frames (a fishing run) each return would cost a whole frame and a copy. False when the caller
// is to draw the frame as planned, to the current target. Once the back buffer is known to be kept, the
// changed parts are drawn straight into it and there is no canvas.
bool DrawPlanned(uint64_t salt, bool whole) {
    constexpr int kSettle = 8;
    auto& s = St();
    auto& dl = DrawList::Single();
    if (s.headless || !s.partial) return false;
    if (s.back == State::Back::Kept) {
        if (whole) return false;
        dl.End(salt, false);
        SDL_RenderSetClipRect(s.renderer, nullptr);
        return true;
    }
    s.partFrames = whole ? 0 : s.partFrames + 1;
    SDL_Texture* canvas = !whole && (s.canvasValid || s.partFrames >= kSettle) ? Canvas() : nullptr;
    if (!canvas) {
        s.canvasValid = false;
        dl.PaintWhole();
        return false;
    }
    if (!s.canvasValid) dl.PaintWhole();
    SDL_SetRenderTarget(s.renderer, canvas);
    dl.End(salt, false);
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_RenderSetClipRect(s.renderer, nullptr);
    SDL_RenderCopy(s.renderer, canvas, nullptr, nullptr);
    s.canvasValid = true;
    return true;
}

}  // namespace

bool Graphics::OpenWindow(const WindowOptions& o) {
    Close();
    auto& s = St();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogError(std::string("window: SDL video does not start: ") + SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.hidden ? SDL_WINDOW_HIDDEN : 0);
    s.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                o.height, flags);
    if (!s.window) {
        LogError(std::string("window: cannot create the window: ") + SDL_GetError());
        return false;
    }
    if (o.beforeRenderer) {
        // The drawable's size, which the renderer's output takes (RefreshSize below has the last word).
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(s.window, &w, &h);
        SetOutputSize(w, h);
        o.beforeRenderer();
    }
    s.renderer = SDL_CreateRenderer(s.window, -1, o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) {
        LogError(std::string("window: no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return false;
    }
    SDL_RendererInfo info;
    s.vsync = SDL_GetRendererInfo(s.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
              std::string(info.name) != "software";
    DrawList::Single().SetSoftware(std::string(info.name) == "software");
    SetPartialRedraw(true);
    s.backChecks = 0;
    s.probeSet = false;
#ifdef __EMSCRIPTEN__
    // A page's drawing buffer is cleared once shown (the context does not ask to preserve it).
    s.back = State::Back::Lost;
#else
    s.back = State::Back::Unknown;
#endif
    LogInfo(std::string("window: renderer ") + info.name + (s.vsync ? " with vsync" : ""));
    if (!o.iconPath.empty())
        if (auto icon = Texture::Load(o.iconPath); icon && icon->surface())
            SDL_SetWindowIcon(s.window, icon->surface());
    ++s.generation;
    s.headless = false;
    RefreshSize();
    SDL_StartTextInput();
    return true;
}

bool Graphics::OpenHeadless(int logicalWidth) {
    Close();
    auto& s = St();
    s.target = SDL_CreateRGBSurfaceWithFormat(0, logicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s.target) return false;
    s.renderer = SDL_CreateSoftwareRenderer(s.target);
    if (!s.renderer) {
        LogError(std::string("headless: no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(s.target);
        s.target = nullptr;
        return false;
    }
    ++s.generation;
    s.headless = true;
    DrawList::Single().SetSoftware(true);
    SetPartialRedraw(false);
    s.vsync = false;
    RefreshSize();
    return true;
}

void Graphics::Close() {
    auto& s = St();
    PicturePreload::Drop();
    DrawList::Single().Flush();
    DropCanvas();
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    DrawList::Single().Forget();
    s.redraw = true;
    s.unpresented = false;
    if (s.window) SDL_DestroyWindow(s.window);
    if (s.target) SDL_FreeSurface(s.target);
    s.renderer = nullptr;
    s.window = nullptr;
    s.target = nullptr;
    // Later textures must not free what died with the renderer.
    ++s.generation;
}

bool Graphics::isOpen() { return St().renderer != nullptr; }
bool Graphics::headless() { return St().headless; }
bool Graphics::vsync() { return St().vsync; }
bool Graphics::fullscreen() { return St().fullscreen; }
bool Graphics::minimized() {
    return St().window && (SDL_GetWindowFlags(St().window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}
SDL_Renderer* Graphics::renderer() { return St().renderer; }
SDL_Window* Graphics::window() { return St().window; }
uint64_t Graphics::generation() { return St().generation; }
uint64_t Graphics::framesRendered() { return St().frames; }
uint64_t Graphics::framesPresented() { return St().presented; }
uint64_t Graphics::drawCalls() { return St().calls; }
uint64_t Graphics::rectQuads() { return St().rectQuads; }
uint64_t Graphics::fills() { return St().fills; }
uint64_t Graphics::renderersDrawn() { return St().renderersDrawn; }
uint64_t Graphics::renderersCulled() { return St().renderersCulled; }
float Graphics::pixelScale() { return float(St().outH) / St().logicalH; }
int Graphics::outputWidth() { return St().outW; }
int Graphics::outputHeight() { return St().outH; }

void Graphics::ToggleFullscreen() {
    auto& s = St();
    if (!s.window) {
        // Without a window only the flag flips, so fullscreen() still reports the choice.
        s.fullscreen = !s.fullscreen;
        return;
    }
    s.fullscreen = !s.fullscreen;
    // The desktop variant covers the screen at its current resolution instead of switching the
    // display mode.
    SDL_SetWindowFullscreen(s.window, s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    RefreshSize();
}

bool Graphics::PumpEvents() {
    auto& s = St();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    RefreshSize();
                    // New buffers: look again at whether they are kept.
                    if (s.back == State::Back::Kept) {
                        s.back = State::Back::Unknown;
                        s.backChecks = 0;
                    }
                }
                // The window system may have dropped what was shown.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    s.redraw = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Keys released while we were away would stay held.
                    for (int k = 1; k < 512; ++k)
                        if (Input::GetKey(static_cast<KeyCode>(k)))
                            Input::QueueKey(static_cast<KeyCode>(k), false);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                SDL_Keycode k = e.key.keysym.sym;
                if (down && !e.key.repeat &&
                    (k == SDLK_F11 ||
                     ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)))) {
                    ToggleFullscreen();
                    break;
                }
                if (e.key.repeat) break;
                KeyCode code = MapKey(k);
                if (code != KeyCode::None) Input::QueueKey(code, down);
                break;
            }
            case SDL_MOUSEMOTION:
                Input::QueuePointerMove(ToLogical(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                Input::QueuePointerButton(b, e.type == SDL_MOUSEBUTTONDOWN,
                                          ToLogical(e.button.x, e.button.y));
                break;
            }
            case SDL_MOUSEWHEEL:
                Input::QueueScroll({float(e.wheel.x), float(e.wheel.y)});
                break;
            case SDL_TEXTINPUT:
                Input::QueueText(e.text.text);
                break;
            case SDL_TEXTEDITING:
                Input::QueueComposition(e.edit.text);
                break;
            default:
                break;
        }
    }
    return open;
}

// In on-demand mode this only notes that the picture is out of date; CaptureFrame does the drawing
// when someone asks.
void Graphics::RenderStep() {
    if (!isOpen()) return;
    if (St().onDemand)
        St().stale = true;
    else
        RenderFrame();
}

void Graphics::RenderFrame() {
    auto& s = St();
    if (!s.renderer) return;
    // Nobody sees a minimised window; the first frame after it comes back draws in full.
    if (minimized()) {
        s.redraw = true;
        return;
    }
    RefreshSize();
    auto& dl = DrawList::Single();
    dl.ResetStats();
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_RenderSetClipRect(s.renderer, nullptr);
    dl.Begin();
    dl.Fill(SDL_Rect{0, 0, s.outW, s.outH}, SDL_Color{0, 0, 0, 255});
    for (Camera* c : Camera::allCameras()) c->Render();
    Painter::RunPasses();
    dl.SetClip(nullptr);
    uint64_t salt = (uint64_t(uint32_t(s.outW)) << 32) ^ uint32_t(s.outH) ^ (s.generation << 48);
    bool whole = true;
    s.drawn = dl.Compare(salt, s.redraw, whole);
    if (s.drawn) CheckProbe();
    if (!s.drawn || !DrawPlanned(salt, whole)) dl.End(salt, s.redraw);
    if (s.drawn && !s.headless && s.partial && s.back == State::Back::Unknown) MarkProbe();
    s.calls = dl.calls();
    s.rectQuads = dl.rectQuads();
    s.renderersDrawn = dl.drawnRenderers();
    s.renderersCulled = dl.culledRenderers();
    s.stale = false;
    if (!s.drawn) return;
    s.fills = dl.fills();
    if (s.headless) SDL_RenderFlush(s.renderer);
    s.redraw = false;
    s.unpresented = true;
    ++s.frames;
}

void Graphics::RequestRedraw() { St().redraw = true; }
void Graphics::SetPartialRedraw(bool on) {
    St().partial = on;
    DrawList::Single().SetPartial(on);
    DrawList::Single().Invalidate();
}
bool Graphics::partialRedraw() { return St().partial; }
bool Graphics::lastFrameDrawn() { return St().drawn; }
bool Graphics::backBufferKept() { return St().back == State::Back::Kept; }

void Graphics::SetDrawOnDemand(bool on) { St().onDemand = on; }

void Graphics::Present() {
    auto& s = St();
    if (!s.renderer || s.headless || !s.unpresented) return;
    SDL_RenderPresent(s.renderer);
    s.unpresented = false;
    s.probePresented = true;
    ++s.presented;
}

// Returns a new surface that the caller must free, or nullptr when there is no renderer or the
// pixels cannot be read.
SDL_Surface* Graphics::CaptureFrame() {
    auto& s = St();
    if (!s.renderer) return nullptr;
    if (s.onDemand && s.stale) RenderFrame();
    // A window's back buffer holds nothing defined once presented: draw the picture again.
    if (!s.headless && !s.unpresented) {
        s.redraw = true;
        RenderFrame();
    }
    SDL_RenderFlush(s.renderer);
    // A copy is handed out because the next frame draws over the target.
    if (s.headless) return SDL_DuplicateSurface(s.target);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s.outW, s.outH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool Graphics::SaveScreenshot(const std::string& file) {
    SDL_Surface* f = CaptureFrame();
    if (!f) {
        LogError("screenshot: nothing is being rendered");
        return false;
    }
    // Opaque picture: the frame's alpha is whatever the last draw left.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(f, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(f);
    // A failed conversion leaves rgb null and counts as a failed save; the null test also keeps
    // IMG_SavePNG from being called with it.
    bool ok = rgb && IMG_SavePNG(rgb, file.c_str()) == 0;
    if (!ok) LogError("screenshot: cannot write " + file + ": " + IMG_GetError());
    if (rgb) SDL_FreeSurface(rgb);
    return ok;
}

int Screen::width() { return St().logicalW; }
int Screen::height() { return St().logicalH; }
// Lasts only while no renderer is open: RefreshSize, run on opening and at each drawn frame,
// replaces both values with those of the output.
void Screen::SetLogicalSize(int w, int h) {
    St().logicalW = w;
    St().logicalH = h;
}

}  // namespace tl
