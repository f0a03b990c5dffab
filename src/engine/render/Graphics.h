#pragma once
// Graphics: the single owner of the SDL window and SDL_Renderer.
//
// The logical screen is 1080 pixels tall and as wide as the window's aspect gives (1920 at 16:9), origin
// bottom-left, y up. Everything the game and the UI measure is in it; the renderer maps it onto the
// window's real pixels. Headless, the renderer is the software one drawing into an off-screen surface of
// the logical size, and nothing needs a display.
//
// Each frame, World's Render phase runs Graphics::RenderFrame: every enabled camera in depth order, then
// the Painter passes (the UI canvas). The host presents afterwards.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Color.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace tl {

struct WindowOptions {
    std::string title = "Tidelorn";
    int width = 1280, height = 720;
    std::string iconPath;  // resource path of a picture
    bool vsync = true;
    bool hidden = false;  // for tests that need a real window without showing it
    // Run once the window is made and its size known (pixelScale() answers for it), before its renderer:
    // starting a GL renderer takes a while on the main thread, which work on other threads can overlap.
    std::function<void()> beforeRenderer;
};

class Graphics {
public:
    static constexpr int kLogicalHeight = 1080;

    static bool OpenWindow(const WindowOptions& options);
    // An off-screen software renderer of the logical size (width from the aspect, 1920 by default).
    static bool OpenHeadless(int logicalWidth = 1920);
    static void Close();
    static bool isOpen();
    static bool headless();
    static bool vsync();

    // Reads window and keyboard events into Input; false once the window was asked to close.
    // F11 and Alt+Enter toggle full screen here.
    static bool PumpEvents();
    static void ToggleFullscreen();
    static bool fullscreen();
    static bool minimized();

    // Cameras then painter passes. The frame is recorded first and only rasterised when its picture
    // differs from the last one drawn (see DrawList), so a still screen costs the recording alone;
    // RequestRedraw draws the next frame regardless.
    static void RenderFrame();
    static void RequestRedraw();
    static bool lastFrameDrawn();
    // A window whose back buffer was found to hold the last frame after presenting it: partial frames
    // are drawn straight into it.
    static bool backBufferKept();
    // Repaint only where a frame differs from the last one drawn (DrawList::SetPartial); on in a window,
    // which then draws straight into its back buffer when that is kept between frames (backBufferKept),
    // else into a texture kept between frames that it copies to the screen. Headless draws whole frames
    // unless this is set.
    static void SetPartialRedraw(bool on);
    static bool partialRedraw();
    // The frame's drawing (a Render system): RenderFrame, or only marking the picture stale when
    // drawing on demand.
    static void RenderStep();
    // Headless runs nobody watches: skip drawing until a picture is captured, which then draws the
    // current state. Layout and every other system still run each frame.
    static void SetDrawOnDemand(bool on);
    // Shows the last frame drawn; nothing to do when no new frame was drawn since.
    static void Present();
    // A copy of the last frame (window pixels), caller frees; nullptr when nothing is open.
    static SDL_Surface* CaptureFrame();
    // PNG of the last frame, before it is presented.
    static bool SaveScreenshot(const std::string& file);

    // Logical screen <-> renderer output pixels.
    static float pixelScale();
    static int outputWidth();
    static int outputHeight();

    static SDL_Renderer* renderer();
    static SDL_Window* window();
    // Changes each time a renderer is created, so textures know theirs is gone.
    static uint64_t generation();
    static uint64_t framesRendered();   // frames rasterised (unchanged frames are not)
    static uint64_t framesPresented();  // frames shown in the window
    static uint64_t drawCalls();        // SDL_RenderGeometry calls in the last frame
    // Quads of the last frame laid out for the software renderer's rectangle copy.
    static uint64_t rectQuads();
    // Rectangle fills the last drawn frame ran (a screen is filled once, whoever clears it).
    static uint64_t fills();
    // Renderers the cameras drew in the last frame, and those left out as wholly outside every view.
    static uint64_t renderersDrawn();
    static uint64_t renderersCulled();
};

// The logical screen, for game and UI code.
class Screen {
public:
    static int width();
    static int height();
    static bool fullScreen() { return Graphics::fullscreen(); }
    static void SetFullScreen(bool on) {
        if (on != Graphics::fullscreen()) Graphics::ToggleFullscreen();
    }
    // For tests and the headless host before a renderer exists.
    static void SetLogicalSize(int width, int height);
};

}  // namespace tl
