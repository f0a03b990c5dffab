// 2,000 rotated sprites per frame through the engine (SpriteRenderer, cameras, sorting, batching) against
// the same quads sent with raw SDL_RenderGeometry calls, both on the software renderer. The goal is at
// most 1.3x the raw time. Rasterising is nearly all of both, so the CPU-side pair leaves it out: the
// engine recording the same 2,000 sprites into its draw list (transforms, culling, sorting, batching)
// against a loop filling the same vertex and index arrays by hand; goal at most 1.3x as well
// (bench/check_sprites.py compares them). Also: a world label whose text does not change costs no
// re-shaping.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/TextMesh.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kSize = 32;  // pixels

struct Placement {
    float x, y, angle;
};

std::vector<Placement> Placements() {
    std::vector<Placement> p;
    std::srand(7);
    for (int i = 0; i < kSprites; ++i)
        p.push_back(
            {float(std::rand() % 1880 + 20), float(std::rand() % 1040 + 20), float(std::rand() % 360)});
    return p;
}

std::shared_ptr<tl::Texture> MakeTexture() {
    auto t = tl::Texture::Solid(kSize, kSize, {1, 0.6f, 0.2f, 1});
    SDL_Rect r{8, 8, 16, 16};
    SDL_FillRect(t->surface(), &r, SDL_MapRGBA(t->surface()->format, 40, 90, 200, 255));
    t->MarkChanged();
    return t;
}

void Setup() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    tl::Graphics::OpenHeadless(1920);
}

// One sprite node at each placement, in pixels of a 1920x1080 screen seen by a camera of size 5.4.
std::vector<tl::Node*> MakeSprites(const std::vector<Placement>& place,
                                   const std::shared_ptr<tl::Sprite>& sprite) {
    std::vector<tl::Node*> nodes;
    for (auto& p : place) {
        tl::Node* n = tl::Node::Create("S");
        n->SetPosition({(p.x - 960) / 100, (p.y - 540) / 100, 0});
        n->AddComponent<tl::SpriteRenderer>()->sprite = sprite;
        nodes.push_back(n);
    }
    return nodes;
}

void BM_EngineSprites(benchmark::State& state) {
    Setup();
    auto sprite = tl::Sprite::Create(MakeTexture());
    tl::Node* cam = tl::Node::Create("Main Camera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<tl::Camera>()->orthographicSize = 5.4f;
    auto place = Placements();
    std::vector<tl::Node*> nodes = MakeSprites(place, sprite);
    float spin = 0;
    for (auto _ : state) {
        spin += 1;
        for (size_t i = 0; i < nodes.size(); ++i)
            nodes[i]->SetLocalEulerAngles({0, 0, place[i].angle + spin});
        tl::Graphics::RenderFrame();
    }
    state.counters["drawCalls"] = double(tl::Graphics::drawCalls());
    tl::World::Shutdown();
    tl::Graphics::Close();
}
BENCHMARK(BM_EngineSprites)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RawGeometry(benchmark::State& state) {
    Setup();
    auto tex = MakeTexture();
    SDL_Renderer* r = tl::Graphics::renderer();
    SDL_Texture* t = tex->Native(r, tl::Graphics::generation());
    auto place = Placements();
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    float spin = 0;
    for (auto _ : state) {
        spin += 1;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (auto& p : place) {
            float a = (p.angle + spin) * float(M_PI) / 180, c = std::cos(a), s = std::sin(a), h = kSize / 2.f;
            SDL_Vertex v[4];
            const float cx[4] = {-h, h, h, -h}, cy[4] = {-h, -h, h, h}, u[4] = {0, 1, 1, 0},
                        w[4] = {1, 1, 0, 0};
            for (int k = 0; k < 4; ++k)
                v[k] = {{p.x + cx[k] * c - cy[k] * s, 1080 - (p.y + cx[k] * s + cy[k] * c)},
                        {255, 255, 255, 255},
                        {u[k], w[k]}};
            SDL_RenderGeometry(r, t, v, 4, idx, 6);
        }
        SDL_RenderFlush(r);
    }
    tl::Graphics::Close();
}
BENCHMARK(BM_RawGeometry)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The engine's own work for a frame of 2,000 turning sprites, without drawing: recorded, then dropped.
void BM_EngineRecordSprites(benchmark::State& state) {
    Setup();
    auto sprite = tl::Sprite::Create(MakeTexture());
    tl::Node* camNode = tl::Node::Create("Main Camera");
    camNode->SetPosition({0, 0, -10});
    auto* cam = camNode->AddComponent<tl::Camera>();
    cam->orthographicSize = 5.4f;
    cam->clearFlags = tl::CameraClearFlags::Nothing;
    auto place = Placements();
    std::vector<tl::Node*> nodes = MakeSprites(place, sprite);
    auto& dl = tl::DrawList::Single();
    tl::World::Step(1.f / 60);  // starts and enables the renderers
    float spin = 0;
    for (auto _ : state) {
        spin += 1;
        for (size_t i = 0; i < nodes.size(); ++i)
            nodes[i]->SetLocalEulerAngles({0, 0, place[i].angle + spin});
        dl.Begin();  // drops the last iteration's recording
        cam->Render();
        benchmark::DoNotOptimize(dl);
    }
    dl.End(0, false);
    tl::World::Shutdown();
    tl::Graphics::Close();
}
BENCHMARK(BM_EngineRecordSprites)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The same vertices and indices, each sprite's corners turned and placed by hand.
void BM_HandFilledVertices(benchmark::State& state) {
    auto place = Placements();
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    const int split[6] = {0, 1, 2, 0, 2, 3};
    float spin = 0;
    for (auto _ : state) {
        spin += 1;
        verts.clear();
        idx.clear();
        for (auto& p : place) {
            float a = (p.angle + spin) * float(M_PI) / 180, c = std::cos(a), s = std::sin(a), h = kSize / 2.f;
            const float cx[4] = {-h, h, h, -h}, cy[4] = {-h, -h, h, h}, u[4] = {0, 1, 1, 0},
                        w[4] = {1, 1, 0, 0};
            int base = int(verts.size());
            for (int k = 0; k < 4; ++k)
                verts.push_back({{p.x + cx[k] * c - cy[k] * s, 1080 - (p.y + cx[k] * s + cy[k] * c)},
                                 {255, 255, 255, 255},
                                 {u[k], w[k]}});
            for (int k : split) idx.push_back(base + k);
        }
        benchmark::DoNotOptimize(verts.data());
        benchmark::DoNotOptimize(idx.data());
    }
}
BENCHMARK(BM_HandFilledVertices)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_UnchangedLabel(benchmark::State& state) {
    Setup();
    tl::Node* cam = tl::Node::Create("Main Camera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<tl::Camera>()->orthographicSize = 5.4f;
    auto* label = tl::Node::Create("Label")->AddComponent<tl::TextMesh>();
    label->text = "Score <color=#FFD23F>12345</color> 深海垂钓";
    tl::Graphics::RenderFrame();
    uint64_t shaped = tl::TextLayout::buildCount();
    for (auto _ : state) tl::Graphics::RenderFrame();
    state.counters["reshapes"] = double(tl::TextLayout::buildCount() - shaped);
    tl::World::Shutdown();
    tl::Graphics::Close();
}
BENCHMARK(BM_UnchangedLabel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
