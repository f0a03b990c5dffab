// A screen of N UI elements (a third loose labels and images, the rest entries of a grid inside a
// scroll view, each a cell picture with a label) laid out and drawn per frame, for N from 100 to 1,000:
// the cost per element should stay flat. BM_UILayout/N runs the canvas walk alone (a still screen:
// nothing is arranged again); BM_UIRelayout/N hides or shows the first grid entry each frame, which
// arranges the whole grid again; BM_UIFrame/N is a whole headless frame with the software renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace tl;

Node* Box(const std::string& name, Node* parent, glm::vec2 pos, glm::vec2 size) {
    Node* n = Node::Create(name, parent);
    auto* rt = n->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return n;
}

struct Screen {
    Label* firstEntryLabel = nullptr;
};

Screen BuildScreen(int elements) {
    static SpritePtr cell = Sprite::Create(Texture::Solid(32, 32, Color{0.2f, 0.4f, 0.7f, 1}), {},
                                           {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    Screen s;
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    int loose = elements / 3, entries = elements - loose;
    for (int i = 0; i < loose; ++i) {
        Node* n = Box("Loose", canvas, {-900.f + (i % 20) * 45, 500.f - (i / 20) * 40}, {40, 36});
        if (i % 2)
            n->AddComponent<Label>()->text = "L" + std::to_string(i);
        else
            n->AddComponent<Image>()->sprite = cell;
    }
    Node* view = Box("Scroll", canvas, {300, -100}, {900, 700});
    view->AddComponent<Image>()->color = Color{0.05f, 0.15f, 0.25f, 1};
    view->AddComponent<Mask>();
    Node* content = Box("Content", view, {0, 0}, {0, 0});
    auto* crt = content->GetComponent<RectTransform>();
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {160, 60};
    grid->spacing = {8, 8};
    grid->constraint = 1;
    grid->constraintCount = 5;
    content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    view->AddComponent<ScrollRect>()->content = crt;
    for (int i = 0; i < entries; ++i) {
        Node* e = Box("Entry", content, {0, 0}, {160, 60});
        auto* img = e->AddComponent<Image>();
        img->sprite = cell;
        img->imageType = ImageType::Sliced;
        Node* t = Box("Name", e, {0, 0}, {150, 50});
        auto* l = t->AddComponent<Label>();
        l->text = "Fish " + std::to_string(i + 1);
        l->fontSize = 24;
        l->alignment = TextAnchor::MiddleCenter;
        if (i == 0) s.firstEntryLabel = l;
    }
    return s;
}

void BM_UILayout(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    BuildScreen(n);
    World::Step(1.f / 60);
    CanvasSystem::Update();
    uint64_t work = CanvasSystem::layoutWork();
    for (auto _ : state) CanvasSystem::Update();
    state.counters["relayouts"] = static_cast<double>(CanvasSystem::layoutWork() - work);
    state.counters["ns_per_element"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * n);
    World::Shutdown();
}

void BM_UIRelayout(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Screen s = BuildScreen(n);
    World::Step(1.f / 60);
    int k = 0;
    uint64_t work = CanvasSystem::layoutWork();
    for (auto _ : state) {
        // Hiding and showing an entry moves every entry after it.
        s.firstEntryLabel->node()->parent()->SetActive(++k & 1);
        CanvasSystem::Update();
    }
    state.counters["relayouts_per_frame"] =
        static_cast<double>(CanvasSystem::layoutWork() - work) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * n);
    World::Shutdown();
}

void BM_UIFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Graphics::OpenHeadless(1920);
    BuildScreen(n);
    World::Step(1.f / 60);
    World::Step(1.f / 60);
    uint64_t work = CanvasSystem::layoutWork();
    for (auto _ : state) World::Step(1.f / 60);
    state.counters["relayouts"] = static_cast<double>(CanvasSystem::layoutWork() - work);
    state.counters["draw_calls"] = static_cast<double>(Graphics::drawCalls());
    state.SetItemsProcessed(state.iterations() * n);
    World::Shutdown();
    Graphics::Close();
}

// An empty headless frame: what the renderer costs before any UI (the baseline of BM_UIFrame).
void BM_EmptyFrame(benchmark::State& state) {
    Graphics::OpenHeadless(1920);
    World::Step(1.f / 60);
    for (auto _ : state) World::Step(1.f / 60);
    World::Shutdown();
    Graphics::Close();
}

}  // namespace

BENCHMARK(BM_UILayout)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIRelayout)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
