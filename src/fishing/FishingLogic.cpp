/*
 * Runs one cast from the bait check to the result screen. StartFishing resets the run's counters,
 * makes the hook and raises isFishing; from then on LateUpdate moves the hook through Descend,
 * first as a sinker fall if the run has one, then under the player's steering. Caught fish report
 * through AddFish, AddOtherItem and HangCatch. CheckIsFishStop ends the descent through
 * StopFishing, which raises isTakeBack and starts the reel tween, and ReelInComplete destroys the
 * hook and lowers both flags. These flags in GameStatus, together with isSinkerDeep, tell the
 * methods which phase they are in.
 */
#include "fishing/FishingLogic.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "config/ConfigInit.h"
#include "config/GameConfig.h"
#include "config/IFishConfig.h"
#include "config/IHookConfig.h"
#include "config/IHookMatConfig.h"
#include "config/ILightConfig.h"
#include "config/IRodConfig.h"
#include "config/ISinkerConfig.h"
#include "core/DockHud.h"
#include "core/GameStatus.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "fishing/CameraFollow.h"
#include "fishing/FishManager.h"
#include "fishing/Hook.h"
#include "fishing/ResultView.h"
#include "fishing/RunEffects.h"
#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "frame/ViewBase.h"
#include "localization/LocalInit.h"

namespace tl {

TL_REGISTER_COMPONENT(FishingLogic);

Ref<FishingLogic> FishingLogic::Instance;

namespace {
using FT = GameConfig::FishType;
DockHud* Main() { return DockHud::Instance.get(); }
bool InAlbum(int id) {
    auto& albums = GameData::Single().Albums();
    return std::find(albums.begin(), albums.end(), id) != albums.end();
}
}  // namespace

// The overlay keeps its own dark colour; the run sets how much of it shows.
Color FishingLogic::Shade(float alpha) const { return Color{darkColor.r, darkColor.g, darkColor.b, alpha}; }

void FishingLogic::Reflect(Reflector& r) {
    r("player", player);
    r("playerCameraPos", playerCameraPos);
    r("cameraFollow", cameraFollow);
    r("hookPoint", hookPoint);
    r("hookRotateSpeed", hookRotateSpeed);
    r("cameraWord", cameraWord);
    r("deepLight", deepLight);
    r("rayLength", rayLength);
    r("darkColor", darkColor);
}

void FishingLogic::Awake() { Instance = this; }

void FishingLogic::OnDestroy() {
    // Clears the pointer only while it still names this object, so a successor that has already
    // registered stays in place.
    if (Instance == this) Instance.Reset();
}

void FishingLogic::Start() {
    if (GameStatus::Instance) GameStatus::Instance->isFishing = false;
    // A mask of 0 means the layer name was not found; layerWall then keeps the value it had.
    if (uint32_t mask = LayerMask::GetMask({"Wall"})) layerWall = mask;
    if (deepLight) {
        deepMaterial = deepLight->material();
        deepMaterial->SetColor("_Color", Shade(0));
        deepLight->SetEnabled(false);
    }
    // A target set beforehand wins; otherwise the camera starts on the player, and Snap spares the
    // scene an opening glide.
    if (cameraFollow && playerCameraPos && !cameraFollow->target) {
        cameraFollow->target = playerCameraPos;
        cameraFollow->Snap();
    }
    // Also asks FishManager for the first population, so the sea starts to fill from here.
    ChangeSeason(1);
}

void FishingLogic::ChangeSeason(int season) {
    if (GameStatus::Instance) GameStatus::Instance->season = season;
    if (FishManager::Instance) FishManager::Instance->InitFishs();
}

bool FishingLogic::BagFull() const {
    auto& data = GameData::Single();
    return data.FishCount() >= data.MaxBagCapacity();
}

// The order of the tests matters: isSinkerDeep may still be set when a run is stopped during the
// fall, and reeling has to win over it.
std::string FishingLogic::Phase() const {
    if (!GameStatus::Fishing()) return "idle";
    if (GameStatus::Instance->isTakeBack) return "reeling";
    return isSinkerDeep ? "sinker" : "descending";
}

// The refusals come before anything is changed, so a cast turned down for a full bag or missing
// bait costs nothing and leaves the last run's tallies alone.
void FishingLogic::StartFishing() {
    auto& data = GameData::Single();
    auto* config = ConfigInit::Instance.get();
    if (!config || GameStatus::Fishing()) return;
    if (BagFull()) {
        Tips::Show(LocalInit::Text("backpacklimit"));
        return;
    }
    if (data.Bait() <= 0 && !data.IsBaitUnlimited) {
        Tips::Show(LocalInit::Text("insufficientbait"));
        if (auto* bait = ViewBase::Find("BaitView"))
            bait->Show();
        else
            LogWarning("没有鱼饵界面");
        return;
    }
    data.SetBait(data.Bait() - 1);
    // Refills the sea before the hook exists, so the new run meets returned swimmers at full
    // health.
    if (auto* fm = FishManager::Instance.get()) {
        fm->CheckFishs();
        fm->CheckDragonChest();
    }
    isHitWall = false;
    currentFishCount = 0;
    lastTriggeredDepth = 0;
    direction = 0;
    lineLength = 0;
    currentDepth = 0;
    deepTipShowed = false;
    hanging_ = 0;
    bubbleClock_ = 0;
    blockedTime_ = 0;
    rodConfig = config->GetRodConfigData(data.RodLevel());
    hookMatConfig = config->GetHookMatConfigData(data.MatLevel());
    fishingTime = rodConfig ? static_cast<float>(rodConfig->time) : 0;
    captureFish.clear();
    captureFishNew.clear();
    otherItems.clear();
    SoundManager::Music("UnderWater");
    SoundManager::Play("HookSplashIn");

    auto hookRow = config->GetHookConfigData(data.HookLevel());
    Node* templ =
        hookRow ? ResourceManager::Single().LoadObject("prefab/hook/hook_" + std::to_string(hookRow->id))
                : nullptr;
    // Drops the old reference first: if the prefab or the hook point is missing, hook stays empty
    // and the error below reports it.
    hook.Reset();
    if (templ && hookPoint) {
        Node* copy = Instantiate(templ, hookPoint.get());
        copy->SetLocalPosition({0, 0, 0});
        copy->SetLocalEulerAngles({0, 0, 0});
        hook = copy->GetComponent<Hook>();
        if (hook) {
            hook->hookConfig = hookRow;
            if (hook->rayPoint) {
                glm::vec3 a = copy->position(), b = hook->rayPoint->position();
                // The wall ray reaches exactly from the hook's origin to its ray point. It is
                // measured in world space, so each hook prefab brings its own length and replaces
                // the reflected one.
                rayLength = glm::length(glm::vec2(b.x - a.x, b.y - a.y));
            }
        }
    }
    if (!hook) LogError("鱼钩缺失：等级" + std::to_string(data.HookLevel()));
    if (cameraFollow) {
        // Starts the camera at rest, and Descend speeds it up. This has to come before SetSinker,
        // which overwrites the speed with the fast one for a sinker run.
        cameraFollow->speed = 0;
        cameraFollow->target = hook ? hook->node() : nullptr;
    }
    if (hook) hook->HookIn();
    if (auto* m = Main()) m->GoFishing(true);
    SetLight();
    SetSinker();
    if (GameStatus::Instance) {
        GameStatus::Instance->isFishing = true;
        GameStatus::Instance->isTakeBack = false;
    }
    if (auto* m = Main()) {
        m->SetDepth(0, rodConfig ? rodConfig->length : 0);
        m->SetFishCount(0, hookMatConfig ? hookMatConfig->maxFishCount : 0);
        int line = rodConfig ? rodConfig->length : 0;
        // The gauge covers the whole way down: a line of 100 after a sinker fall of 50 gives 150.
        // SetSinker must have run by now, since it decides isSinkerDeep and sinkerDepth.
        m->SetGaugeDepth(static_cast<float>(line + (isSinkerDeep ? sinkerDepth : 0)));
        m->RefreshRightDeep(0);
    }
}

// Relies on StartFishing having checked that the config exists. The overlay is switched on fully
// transparent, and RefreshDeepLight darkens it as the hook sinks.
void FishingLogic::SetLight() {
    auto* config = ConfigInit::Instance.get();
    if (deepLight) deepLight->SetEnabled(true);
    if (deepMaterial) deepMaterial->SetColor("_Color", Shade(0));
    const IConfig& g = config->GameConfig();
    minLight = g.minLight;
    maxLight = std::max(g.maxLight, 1.f);
    auto light = config->GetLightConfigData(GameData::Single().LightLevel());
    if (deepMaterial && light && g.lightMeter != 0)
        deepMaterial->SetFloat("_Radius", light->range / g.lightMeter);
}

// Clears isSinkerDeep first, so each early return leaves a plain run that the player steers from
// the start. The fall needs a deep enough record, the switch at 1 (also its default) and a table
// row for the sinker level. Like SetLight, it relies on the caller's config check.
void FishingLogic::SetSinker() {
    auto* config = ConfigInit::Instance.get();
    auto& data = GameData::Single();
    isSinkerDeep = false;
    // The sinker counter only means something in a run that has a sinker phase.
    if (auto* m = Main(); m && m->tSinker) m->tSinker->node()->SetActive(false);
    if (data.MaxDepth() < config->GameConfig().sinkerUnlock ||
        DataCenter::Instance().GetInt(keySinkerOnOff, 1) != 1)
        return;
    auto sinker = config->GetSinkerConfigData(data.SinkerLevel());
    if (!sinker) return;
    sinkerDepth = sinker->depth;
    if (cameraFollow) cameraFollow->speed = kFastCameraSpeed;
    isSinkerDeep = true;
    // Off for the length of the fall; ArriveSinker turns it on again.
    if (hook) hook->ShowCollider(false);
    if (auto* m = Main()) {
        m->ShowSinkerTip(true);
        m->SetSinker(0, sinkerDepth);
        if (m->tSinker) m->tSinker->node()->SetActive(true);
    }
}

void FishingLogic::ArriveSinker() {
    // The free fall ends with the sinker's thud; from here the player steers.
    SoundManager::Play("Bump", kSinkerThud);
    isSinkerDeep = false;
    // The rod's line is counted from here, so the sinker's depth comes on top of it: after a fall
    // to 50, a line of 100 runs out only once another 100 has been paid out.
    lineLength = 0;
    if (cameraFollow) cameraFollow->speed = kDefCameraSpeed;
    if (hook) hook->ShowCollider(true);
    if (auto* m = Main()) {
        m->ShowSinkerTip(false);
        m->SetSinker(sinkerDepth, sinkerDepth);
    }
}

// Rises in a straight line between the two depths, up to the cap: with minLight 20 and maxLight
// 120, depth 70 gives 0.5 unless kMaxDarkness is lower. A span of zero or less goes straight to
// the cap instead of dividing by it.
float FishingLogic::Darkness(float depth, float minLight, float maxLight) {
    if (depth < minLight) return 0;
    float span = maxLight - minLight;
    float a = span > 0 ? (depth - minLight) / span : kMaxDarkness;
    return std::clamp(a, 0.f, kMaxDarkness);
}

void FishingLogic::RefreshDeepLight() {
    if (!deepMaterial) return;
    if (!hook) {
        deepMaterial->SetColor("_Color", Shade(0));
        return;
    }
    // deepTipShowed is reset by StartFishing, so the tip comes once per cast even if the hook
    // crosses this depth again.
    if (currentDepth >= minLight && !deepTipShowed) {
        deepTipShowed = true;
        if (auto* m = Main()) m->ShowDeepLightTip();
    }
    deepMaterial->SetColor("_Color", Shade(Darkness(currentDepth, minLight, maxLight)));
    glm::vec3 h = hook->node()->position();
    glm::vec3 c = cameraWord ? cameraWord->node()->position() : h;
    // Turns the hook's offset from the camera into a 0 to 1 position: level with the camera gives
    // 0.5, a quarter of kLightSpan to the right gives 0.75. The clamp keeps the centre on the edge
    // when the hook is farther out.
    deepMaterial->SetFloat("_CenterX", std::clamp((h.x - c.x) / kLightSpan + 0.5f, 0.f, 1.f));
    deepMaterial->SetFloat("_CenterY", std::clamp((h.y - c.y) / kLightSpan + 0.5f, 0.f, 1.f));
}

void FishingLogic::LateUpdate() {
    deltaTime = Time::deltaTime();
    if (!GameStatus::Fishing() || !hook) return;
    Node* h = hook->node();
    // The hook hangs below its parent, so local y is negative and the minus sign makes depth
    // positive. It is read before Descend moves the hook, so the depth tests of this frame use the
    // place reached in the last one.
    currentDepth = h->localPosition().y / -GameStatus::depthometer;
    // While reeling, the tween from StopFishing moves the hook; what is left to do here is to
    // stretch the line between rod and hook and keep the light on the hook.
    if (GameStatus::Instance->isTakeBack) {
        if (hook->hookLine && hook->hookLine->enabled() && hookPoint) {
            hook->hookLine->SetPositionCount(2);
            hook->hookLine->SetPosition(0, hookPoint->position());
            hook->hookLine->SetPosition(1, h->position());
        }
        RefreshDeepLight();
        return;
    }
    Descend();
}

// One frame of the way down: turn, look ahead for a wall, then move. Turning comes before the ray
// and also works while blocked, which is how the player gets free. At a wall the line and the
// clock stand still along with the hook.
void FishingLogic::Descend() {
    Node* h = hook->node();
    if (cameraFollow && cameraFollow->speed < kDefCameraSpeed) cameraFollow->speed += 10 * deltaTime;
    if (direction != 0) {
        glm::vec3 e = h->localEulerAngles();
        e.z += deltaTime * hookRotateSpeed * static_cast<float>(direction);
        h->SetLocalEulerAngles(e);
    }
    glm::vec3 down = -h->up();
    moveDirection = glm::vec2(down.x, down.y);
    if (glm::length(moveDirection) > 0) moveDirection = glm::normalize(moveDirection);
    hookPos = glm::vec2(h->position());
    auto wall = Physics2D::Raycast(hookPos, moveDirection, rayLength, layerWall);
    isHitWall = static_cast<bool>(wall);
    WallContact(isHitWall && !isSinkerDeep, wall.point);
    // The sinker falls through walls, but it may only arrive where the ray is clear, so that the
    // player does not take over in front of a wall.
    if (!isHitWall || isSinkerDeep) {
        fishingTime -= deltaTime;
        float d = (rodConfig ? rodConfig->speed : 0) * kSpeedFactor * deltaTime;
        if (isSinkerDeep) {
            if (auto* m = Main()) m->SetSinker(static_cast<int>(currentDepth), sinkerDepth);
            d *= kSinkerFactor;
            if (currentDepth >= static_cast<float>(sinkerDepth) && !isHitWall) ArriveSinker();
        } else {
            lineLength += d / GameStatus::depthometer;
        }
        h->SetPosition(h->position() + glm::vec3(moveDirection, 0) * d);
        TrailBubbles();
        RefreshDeepLight();
        maxDepth = std::max(maxDepth, currentDepth);
        int whole = static_cast<int>(currentDepth);
        // The hook spends several frames within one metre and can be steered back up, so
        // lastTriggeredDepth lets each mark sound once per cast.
        if (whole > 0 && whole % kAnnounceStep == 0 && whole > lastTriggeredDepth) {
            Tips::Show(LocalInit::Text("arrival") + std::to_string(whole) + "m", kAnnounceOffset);
            SoundManager::Play("Bell", kAnnounceVolume);
            lastTriggeredDepth = whole;
        }
        if (auto* m = Main()) {
            m->SetDepth(static_cast<int>(lineLength), rodConfig ? rodConfig->length : 0);
            m->RefreshRightDeep(whole);
        }
        if (CheckIsFishStop()) return;
    }
    HandleKeys();
}

// A key press is seen for one frame, so direction keeps its value until a release sets it to 0.
// When both sides go down in the same frame, left wins.
void FishingLogic::HandleKeys() {
    bool left = Input::GetKeyDown(KeyCode::A) || Input::GetKeyDown(KeyCode::LeftArrow);
    bool right = Input::GetKeyDown(KeyCode::D) || Input::GetKeyDown(KeyCode::RightArrow);
    if (left)
        ToLeft(true);
    else if (right)
        ToRight(true);
    if (Input::GetKeyUp(KeyCode::A) || Input::GetKeyUp(KeyCode::LeftArrow)) ToLeft(false);
    if (Input::GetKeyUp(KeyCode::D) || Input::GetKeyUp(KeyCode::RightArrow)) ToRight(false);
}

// Called from Descend after each move and from a caught fish when its pop ends. It returns true
// when a limit is reached: the line is out, the bag is full or the hook holds its maximum. Without
// a rod row the line sets no limit; without a hookMatConfig the maximum is 0, which ends the run
// at the first check.
bool FishingLogic::CheckIsFishStop() {
    int maxFish = hookMatConfig ? hookMatConfig->maxFishCount : 0;
    if (auto* m = Main()) m->SetFishCount(currentFishCount, maxFish);
    // A catch animation that ends after the run has no run to stop.
    if (!GameStatus::Fishing()) return false;
    bool lineOut = rodConfig && lineLength >= static_cast<float>(rodConfig->length);
    if (lineOut || BagFull() || currentFishCount >= maxFish) {
        StopFishing();
        return true;
    }
    return false;
}

float FishingLogic::ReelTime(float distance) {
    return std::clamp(kReelPerUnit * distance, kReelMin, kReelMax);
}

// Safe to call repeatedly: isTakeBack lets the first call through and turns the rest away, so the
// record is saved and the reel started once per run.
void FishingLogic::StopFishing() {
    if (!GameStatus::Fishing() || GameStatus::Instance->isTakeBack) return;
    GameStatus::Instance->isTakeBack = true;
    auto& data = GameData::Single();
    data.SetMaxDepth(static_cast<int>(maxDepth));
    data.SaveData();
    if (cameraFollow) cameraFollow->speed = kFastCameraSpeed;
    if (hook) hook->HookBack();
    isHitWall = false;
    direction = 0;
    WallContact(false, {});
    if (auto* m = Main()) m->RefreshUI();
    int token = ++reelToken_;
    Ref<FishingLogic> self(this);
    // Both the tween and the time limit below may call this. ReelInComplete raises reelToken_, so
    // whichever comes second finds its token stale and does nothing, even if a new cast has begun.
    auto done = [self, token] {
        if (self && self->reelToken_ == token) self->ReelInComplete();
    };
    if (!hook) {
        done();
        return;
    }
    Node* h = hook->node();
    glm::vec3 local = h->localPosition();
    float t = kReelPerUnit * glm::length(glm::vec2(local.x, local.y));
    LogInfo("回收时间：" + std::to_string(t));
    // Up axis toward the hook point (local origin).
    glm::vec2 toPoint = -glm::vec2(local.x, local.y);
    if (glm::length(toPoint) > 0) {
        // Turns the hook's up axis to the origin: at local (3, -3) the way back is (-3, 3), and
        // atan2(3, 3) gives 45 degrees.
        float angle = glm::degrees(std::atan2(-toPoint.x, toPoint.y));
        h->SetLocalEulerAngles({0, 0, angle});
    }
    tween::LocalMove(h, {0, 0, 0}, std::max(t, kReelMin)).SetEase(Ease::Linear).OnComplete(done);
    // The tween keeps its full length, so a long way back looks equally fast; the delayed call
    // cuts it off at kReelMax.
    if (std::max(t, kReelMin) > kReelMax) tween::DelayedCall(kReelMax, done, false, this);
}

void FishingLogic::ReelInComplete() {
    if (!GameStatus::Fishing()) return;
    ++reelToken_;
    if (hook) {
        // The tween has to go before its node does, because the time limit can bring us here while
        // the hook is still moving.
        Tween::KillAll(hook->node());
        Destroy(hook->node());
        hook.Reset();
    }
    SoundManager::Music("AboveWater");
    SoundManager::Play("HookSplashOut");
    if (auto* m = Main()) m->GoFishing(false);
    if (cameraFollow) cameraFollow->target = playerCameraPos;
    // The flags fall before the result view opens, so the view already finds the run over.
    GameStatus::Instance->isFishing = false;
    GameStatus::Instance->isTakeBack = false;
    if (auto* result = ResultView::Instance.get())
        result->Show();
    else
        LogWarning("没有结算界面");
    if (cameraFollow) cameraFollow->speed = kDefCameraSpeed;
    if (deepLight) deepLight->SetEnabled(false);
}

void FishingLogic::AddFish(int fishId, int type) {
    if (type == static_cast<int>(FT::DragonScaleChest)) return;
    // Read before the switch, because the calls in it may add this very fish to the album.
    bool known = InAlbum(fishId);
    currentFishCount += 1;
    auto& data = GameData::Single();
    switch (static_cast<FT>(type)) {
        case FT::Fish:
            data.AddFish(fishId, true);
            break;
        case FT::ActivityFish:
            data.AddFish(fishId, false);
            break;
        case FT::SeaFood:
            data.UnlockSeaFoodAlbums(fishId);
            break;
        case FT::ActivityItem:
            if (auto* duanWu = data.DuanWu(); duanWu && ConfigInit::Instance) {
                auto row = ConfigInit::Instance->GetFishConfigData(fishId);
                // For these items the cash column is no price: 1, 2 or 3 picks which of the three
                // counters grows. Another value still takes a place on the hook but adds to none
                // of them.
                int cash = row ? row->cash : 0;
                if (cash == 1) duanWu->mi += 1;
                if (cash == 2) duanWu->yz += 1;
                if (cash == 3) duanWu->sz += 1;
            }
            break;
        default:
            break;
    }
    // A kind that was new in this run stays in the new tally: the first catch of id 7 puts it
    // there, and the second follows it through Has although the album may know it by then.
    if (known && !captureFishNew.Has(fishId))
        captureFish.Add(fishId);
    else
        captureFishNew.Add(fishId);
}

void FishingLogic::AddOtherItem(const std::shared_ptr<const IFishConfig>& item) {
    if (!item || item->type != static_cast<int>(FT::DragonScaleChest)) return;
    currentFishCount += 1;
    otherItems.push_back(item);
}

// A release, or a press outside the steered part of the run, sets direction to 0. ToRight mirrors
// this.
void FishingLogic::ToLeft(bool down) {
    bool steer = down && GameStatus::Fishing() && !GameStatus::Instance->isTakeBack && !isSinkerDeep;
    direction = steer ? -1 : 0;
}

void FishingLogic::ToRight(bool down) {
    bool steer = down && GameStatus::Fishing() && !GameStatus::Instance->isTakeBack && !isSinkerDeep;
    direction = steer ? 1 : 0;
}

void FishingLogic::TrailBubbles() {
    bubbleClock_ += deltaTime;
    if (bubbleClock_ < kBubbleEvery || !hook) return;
    bubbleClock_ = 0;
    // From the line's end, a little behind the hook's way down.
    glm::vec3 at = hook->node()->position() - glm::vec3(moveDirection, 0) * 0.3f;
    RunEffects::Bubble(at, 1.f);
}

// blockedTime_ doubles as the contact flag: 0 means free, above 0 means touching. StopFishing
// calls this with false to take the tip down, since Descend no longer runs while reeling.
void FishingLogic::WallContact(bool hit, glm::vec2 point) {
    if (!hit) {
        if (blockedTime_ > 0)
            if (auto* m = Main()) m->ShowBlockedTip(false);
        blockedTime_ = 0;
        return;
    }
    // The sound and puff mark a fresh contact; kBumpGap keeps a hook that scrapes along a wall
    // from rattling.
    if (blockedTime_ == 0 && Time::time() - lastBump_ >= kBumpGap) {
        lastBump_ = Time::time();
        SoundManager::Play("Bump");
        RunEffects::Puff(glm::vec3(point, 0));
    }
    float before = blockedTime_;
    // The small minimum makes the time positive even in a frame of zero length, or the same
    // contact would count as fresh again.
    blockedTime_ += std::max(deltaTime, 1e-4f);
    // True just in the frame that crosses the threshold, so the tip is requested once per contact.
    if (before < kBlockedHint && blockedTime_ >= kBlockedHint)
        if (auto* m = Main()) m->ShowBlockedTip(true);
}

void FishingLogic::HangCatch(const std::shared_ptr<Sprite>& sprite, float scale) {
    if (!hook || !sprite || hanging_ >= kMaxHanging) return;
    Node* h = hook->node();
    Node* fish = Node::Create("Caught" + std::to_string(hanging_ + 1), h);
    // Mouth at the hook's point, tail down, each next catch a little to the side.
    float s = scale / std::max(h->lossyScale().y, 1e-3f) * 0.8f;
    // The sprite is turned by 90 degrees, so its width becomes its height, and half of it puts the
    // mouth at kHookPointY.
    float half = sprite->size().x * s * 0.5f;
    // Fans the catches out in turn: 0, -0.3, 0.3, -0.6, 0.6 and so on, using integer division.
    float side = (hanging_ % 2 == 0 ? 1.f : -1.f) * 0.3f * static_cast<float>((hanging_ + 1) / 2);
    fish->SetLocalPosition({side, kHookPointY - half, 0});
    fish->SetLocalEulerAngles({0, 0, 90});
    auto* r = fish->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = 28;
    fish->SetLocalScale(glm::vec3(0));
    tween::Scale(fish, s, 0.25f).SetDelay(0.3f).SetEase(Ease::OutBack);
    ++hanging_;
}

void FishingLogic::DoShakeCamera() {
    if (cameraFollow) cameraFollow->Shake(0.2f, 0.3f, 2, 15);
}

}  // namespace tl
