#include "platform/MoreGamePanel.h"

#include <glm/geometric.hpp>

#include <cstdint>

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/render/PictureSize.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "localization/LocalInit.h"
#include "platform/AdsBridge.h"
#include "platform/MoreGameItem.h"
#include "platform/MoreGameSettings.h"

namespace tl {

TL_REGISTER_COMPONENT(MoreGamePanel);
TL_REGISTER_METHOD(MoreGamePanel, Show);
TL_REGISTER_METHOD(MoreGamePanel, Hide);

Ref<MoreGamePanel> MoreGamePanel::Instance;

namespace {

struct Pending {
    bool done = false;
    HttpResponse response;
};

std::shared_ptr<Pending> Fetch(const std::string& url, double timeout, size_t maxBytes) {
    auto p = std::make_shared<Pending>();
    HttpRequest req;
    req.url = url;
    req.timeoutSeconds = timeout;
    req.maxResponseBytes = maxBytes;
    Http::Send(std::move(req), [p](const HttpResponse& r) {
        p->response = r;
        p->done = true;
    });
    return p;
}

std::string Describe(const HttpResponse& r) { return r.error.empty() ? "empty answer" : r.error; }

void SetActive(const Ref<Node>& n, bool active) {
    if (n) n->SetActive(active);
}

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    glm::vec3 d = to - from;
    float dist = glm::length(d);
    if (dist <= maxStep || dist == 0) return to;
    return from + d / dist * maxStep;
}

// One frame of a staggered entrance: entry i starts kStaggerFrames * i frames after the first and takes
// one `step` a frame until the step says it has arrived (an entry gone from the scene has nowhere left
// to go). Returns how many entries have arrived.
template <class Step>
size_t StaggerFrame(const std::vector<Ref<Node>>& items, std::vector<bool>& arrived, int t, Step step) {
    size_t count = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!arrived[i] && t > MoreGamePanel::kStaggerFrames * static_cast<int>(i)) {
            Node* n = items[i].get();
            arrived[i] = !n || step(*n);
        }
        if (arrived[i]) ++count;
    }
    return count;
}

bool IsPng(const std::string& b) { return b.size() >= 8 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }
bool IsJpeg(const std::string& b) { return b.size() >= 3 && b.compare(0, 3, "\xFF\xD8\xFF") == 0; }

}  // namespace

Games& MoreGamePanel::gameCfg() {
    static Games games;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The run ends with the world: the pictures must go before the renderer does.
        World::AddShutdownHook([] { games.games.clear(); });
    }
    return games;
}

void MoreGamePanel::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("url", url);
    r("hideAppIDs", hideAppIDs);
    r("isPortrait", isPortrait);
    r("panel", panel);
    r("portrait", portrait);
    r("landscape", landscape);
    r("item1", item1);
    r("item2", item2);
    r("loading1", loading1);
    r("loading2", loading2);
    r("empty1", empty1);
    r("empty2", empty2);
    r("animSpeed", animSpeed);
}

void MoreGamePanel::Awake() {
    ViewBase::Awake();
    Instance = this;
    // The panel is this screen's content, so Esc and the key capture treat it like any other screen.
    if (panel) content = panel;
    auto settings = MoreGameSettings::Read();
    if (!settings.url.empty()) url = settings.url;
    hideAppIDs.insert(hideAppIDs.end(), settings.hideAppIDs.begin(), settings.hideAppIDs.end());
    if (settings.portrait) isPortrait = *settings.portrait;
}

void MoreGamePanel::Start() {
    SetActive(item1, false);
    SetActive(item2, false);
    // Opened in the frame it was made: keep it open.
    if (!shownBeforeStart_) SetActive(panel, false);
}

void MoreGamePanel::OnDestroy() {
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

bool MoreGamePanel::OnBack() {
    Hide();
    return true;
}

void MoreGamePanel::Show() {
    if (!started()) shownBeforeStart_ = true;
    if (!content && panel) content = panel;
    SetActive(portrait, isPortrait);
    SetActive(landscape, !isPortrait);
    if (panel) panel->SetAsLastSibling();
    ShowWithoutAnim();
    // A list still on its way serves this showing too: a second request would only race the first.
    if (download_ && Routines::IsRunning(download_)) return;
    download_ = StartRoutine(Download());
}

void MoreGamePanel::Hide() {
    if (contentShowing()) SoundManager::Play("UIClick");
    HideWithoutAnim();
}

bool MoreGamePanel::Animating() const { return entrance_ && Routines::IsRunning(entrance_); }

Routine MoreGamePanel::Download() {
    Games& cfg = gameCfg();
    SetActive(empty1, false);
    SetActive(empty2, false);
    // Locals that live across a wait stay at the routine's outer scope, and the wait is a named object:
    // GCC 12 mishandles temporaries of a co_await inside nested blocks.
    std::shared_ptr<Pending> p;
    if (cfg.games.empty()) {
        SetActive(loading1, true);
        SetActive(loading2, true);
        p = Fetch(url, requestTimeout, kMaxListBytes);
    }
    auto answered = WaitUntil([p] { return !p || p->done; });
    co_await answered;
    if (p && p->response.ok()) {
        if (auto games = Games::Parse(p->response.body)) {
            cfg = std::move(*games);
            cfg.Hide(hideAppIDs);
        } else {
            LogError("配置文件内容为空或json格式不正确");
        }
    } else if (p) {
        LogError("配置获取失败：" + Describe(p->response));
    }
    SetActive(loading1, false);
    SetActive(loading2, false);
    // Entries are made once; a list that was empty or failed leaves none, so a later list still makes them.
    if (clones.empty()) CreateItems();
    SetActive(empty1, clones.empty());
    SetActive(empty2, clones.empty());
    StartEntrance();
}

void MoreGamePanel::CreateItems() {
    Node* tmpl = isPortrait ? item1.get() : item2.get();
    if (!tmpl) {
        LogError("更多游戏：缺少条目模板");
        return;
    }
    for (const auto& game : gameCfg().games) {
        if (!game->show) continue;
        Node* copy = Instantiate(tmpl, tmpl->parent());
        copy->SetActive(true);
        if (auto* name = copy->Find("Anim/Name"); name && name->GetComponent<Label>())
            name->GetComponent<Label>()->SetText(game->name);
        Node* ad = copy->Find("Anim/PlayButton/Ad");
        if (game->useAd) {
            game->unlocked = DataCenter::Instance().GetInt(kUnlockPrefix + game->name) > 0;
            if (ad) ad->SetActive(!game->unlocked);
        } else if (ad) {
            ad->SetActive(false);
        }
        // The template's play button calls its entry, which knows its game from here on.
        if (auto* item = copy->GetComponent<MoreGameItem>()) {
            item->game = game;
            item->owner = this;
        } else {
            LogError("更多游戏：条目模板缺少 MoreGameItem");
        }
        if (Node* anim = copy->Find("Anim")) clones.emplace_back(anim);
        Node* icon = copy->Find("Anim/Icon");
        if (icon && icon->GetComponent<RawImage>())
            StartRoutine(Picture(game, Ref<RawImage>(icon->GetComponent<RawImage>())));
    }
}

Routine MoreGamePanel::Picture(std::shared_ptr<GameItem> game, Ref<RawImage> icon) {
    icon->SetColor(Color{1, 1, 1, 0});
    if (game->texture) {
        icon->texture = game->texture;
        icon->SetColor(Color::White());
        co_return;
    }
    auto p = Fetch(game->sprite, requestTimeout, kMaxPictureBytes);
    auto answered = WaitUntil([p] { return p->done; });
    co_await answered;
    if (!p->response.ok()) {
        LogError("图片下载失败：" + Describe(p->response));
        co_return;
    }
    std::string error;
    auto texture = DecodePicture(p->response.body, game->sprite, error);
    if (!texture) {
        LogError(error);
        co_return;
    }
    game->texture = texture;
    if (!icon) co_return;
    icon->texture = texture;
    icon->SetColor(Color::White());
}

TexturePtr MoreGamePanel::DecodePicture(const std::string& bytes, const std::string& name,
                                        std::string& error) {
    // Only the two formats a publisher's icons come in: the SVG rasteriser is no place for pictures from
    // another server.
    if (!IsPng(bytes) && !IsJpeg(bytes)) {
        error = "图片解码失败：不是PNG或JPEG图片：" + name;
        return nullptr;
    }
    auto size = PictureSize::Read(bytes.data(), bytes.size());
    if (!size) {
        error = "图片解码失败：读不出图片大小：" + name;
        return nullptr;
    }
    // The engine would refuse a cut-off download as well; asking first keeps it to one line, in ours.
    if (!size->complete) {
        error = "图片解码失败：图片不完整：" + name;
        return nullptr;
    }
    if (size->width > kMaxPictureSide || size->height > kMaxPictureSide || size->width <= 0 ||
        size->height <= 0) {
        error = "图片解码失败：图片为" + std::to_string(size->width) + "x" + std::to_string(size->height) +
                "，每边最多" + std::to_string(kMaxPictureSide) + "：" + name;
        return nullptr;
    }
    auto texture = Texture::FromImageBytes(bytes.data(), bytes.size(), name);
    if (!texture) error = "图片解码失败：" + name;
    return texture;
}

void MoreGamePanel::StartEntrance() {
    if (entrance_) StopRoutine(entrance_);
    entrance_ = StartRoutine(isPortrait ? PortraitEntrance() : LandscapeEntrance());
}

Routine MoreGamePanel::PortraitEntrance() {
    std::vector<Ref<Node>> items = clones;
    auto frameEnd = EndOfFrame();
    for (auto& c : items) {
        if (!c) continue;
        // A copy made this frame is laid out for the first time later on, which would put it back at
        // its anchored position: place it now so the start position holds.
        if (auto* rt = c->GetComponent<RectTransform>()) rt->Sync();
        c->SetLocalPosition({kPortraitStartX, 0, 0});
    }
    co_await frameEnd;
    std::vector<bool> arrived(items.size(), false);
    for (int t = 0, count = 0; count < static_cast<int>(items.size()); ++t) {
        count = static_cast<int>(StaggerFrame(items, arrived, t, [this](Node& n) {
            n.SetLocalPosition(MoveTowards(n.localPosition(), glm::vec3(0), animSpeed));
            return n.localPosition().x == 0;
        }));
        co_await frameEnd;
    }
}

Routine MoreGamePanel::LandscapeEntrance() {
    std::vector<Ref<Node>> items = clones;
    auto frameEnd = EndOfFrame();
    for (auto& c : items)
        if (c) c->SetLocalScale(glm::vec3(0));
    co_await frameEnd;
    std::vector<bool> arrived(items.size(), false);
    for (int t = 0, count = 0; count < static_cast<int>(items.size()); ++t) {
        count = static_cast<int>(StaggerFrame(items, arrived, t, [this](Node& n) {
            n.SetLocalScale(MoveTowards(n.localScale(), glm::vec3(1), animSpeed * kScalePerSpeed));
            return n.localScale().x == 1;
        }));
        co_await frameEnd;
    }
}

void MoreGamePanel::MoreGame(const std::shared_ptr<GameItem>& game, Node* clone) {
    SoundManager::Play("UIClick");
    if (game->useAd && !game->unlocked) {
        Ref<Node> entry(clone);
        AdsBridge::Instance().ShowReward(
            AdKeys::key1,
            [game, entry] {
                game->unlocked = true;
                DataCenter::Instance().SetInt(kUnlockPrefix + game->name, 1);
                DataCenter::Instance().PrefsSave();
                if (entry)
                    if (Node* ad = entry->Find("Anim/PlayButton/Ad")) ad->SetActive(false);
            },
            nullptr);
        return;
    }
    JumpGame(game->gameId);
}

void MoreGamePanel::JumpGame(const std::string& gameId) {
    LogWarning("跳转游戏：此平台不支持（" + gameId + "）");
    Tips::Show(LocalInit::Text("jumpunavailable"));
}

}  // namespace tl
