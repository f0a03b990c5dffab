// floor_window: the floor the game's window measures stand against (bench/window_run.py). A bare SDL2
// window opened as the game opens its own (same size, flags, hints and renderer choice) that presents one
// full-window texture every frame at 60 frames a second, paced as the game paces a drawn frame. Whatever
// the game spends above this is its own.
//
//   floor_window            present the texture every frame until the window closes or SIGTERM
//   floor_window --still    present it once, then wait for events (a still screen's floor)
//
// Prints "floor: first frame shown after N ms" once the first frame is presented, and with
// TL_FRAME_STATS set in the environment "frames presented: N" after every presented frame, as the game does.
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

// A picture with some content, so the texture upload and copy are not a special case of one colour.
SDL_Texture* MakePicture(SDL_Renderer* r, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    std::vector<Uint32> px(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 sea = Uint32(60 + 120 * y / h), glint = ((x / 64 + y / 64) & 1) ? 24 : 0;
            px[size_t(y) * w + x] = 0xFF000000u | ((40 + glint) << 16) | ((100 + glint) << 8) | sea;
        }
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    // The game draws its pictures blended.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    bool still = argc > 1 && std::strcmp(argv[1], "--still") == 0;
    bool stats = std::getenv("TL_FRAME_STATS") != nullptr;
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    Uint64 start = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "floor: SDL video does not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_Window* win = SDL_CreateWindow("Tidelorn floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                       720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        std::fprintf(stderr, "floor: no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(win, -1, 0);
    if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        std::fprintf(stderr, "floor: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    bool vsync = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
                 std::strcmp(info.name, "software") != 0;
    std::fprintf(stderr, "floor: renderer %s%s\n", info.name, vsync ? " with vsync" : "");
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Texture* picture = MakePicture(r, w, h);
    unsigned long long presented = 0;
    bool show = true;
    while (!gStop) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) gStop = 1;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SDL_GetRendererOutputSize(r, &w, &h);
                SDL_DestroyTexture(picture);
                picture = MakePicture(r, w, h);
            }
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) show = true;
        }
        if (show || !still) {
            SDL_RenderCopy(r, picture, nullptr, nullptr);
            SDL_RenderPresent(r);
            show = false;
            if (++presented == 1)
                std::fprintf(stderr, "floor: first frame shown after %.0f ms\n",
                             (SDL_GetPerformanceCounter() - start) * 1000 / freq);
            if (stats) std::fprintf(stderr, "frames presented: %llu\n", presented);
        }
        if (still) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        double left = 1.0 / 60 - (SDL_GetPerformanceCounter() - frameStart) / freq;
        if (!vsync && left > 0.001) SDL_Delay(Uint32(left * 1000));
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
