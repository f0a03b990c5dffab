#pragma once
// FishingLogic: one fishing run from the cast to the hook's return. It checks bag and bait, takes a
// bait, builds the hook of the player's hook level, sinks it at the rod's speed (first in a free fall
// to the sinker's depth when the sinker is unlocked and on), steers it, stops it at walls, darkens the
// sea with depth, keeps the main screen's counters, decides when to turn back, reels in and hands
// over to the result screen. Catches are reported here by the fish the hook touches.
//
// Depth: the hook hangs under hookPoint; its depth in metres is its local height / -0.7.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "fishing/CatchTally.h"

namespace tl {

class Node;
class Camera;
class Material;
class Renderer;
class CameraFollow;
class Hook;
struct IRodConfig;
struct IHookMatConfig;
struct IFishConfig;

class FishingLogic : public Component {
    TL_COMPONENT_TYPE(FishingLogic)
public:
    static constexpr float kDefCameraSpeed = 6, kFastCameraSpeed = 24;
    static constexpr float kHookRotateSpeed = 200;
    static constexpr float kSinkerFactor = 4, kSpeedFactor = 0.8f;
    static constexpr float kReelPerUnit = 0.01f, kReelMin = 1, kReelMax = 5;
    static constexpr float kMaxDarkness = 0.92f;
    static constexpr float kLightSpan = 40;
    static constexpr int kAnnounceStep = 100;
    static constexpr float kAnnounceOffset = 300;
    static constexpr float kAnnounceVolume = 0.5f;  // each hundred metres rings a soft bell
    static constexpr const char* keySinkerOnOff = "keySinkerOnOff";
    // Bubbles behind a moving hook, one per this many seconds; a caught fish hangs on the hook.
    static constexpr float kBubbleEvery = 0.11f;
    static constexpr int kMaxHanging = 6;
    static constexpr float kHookPointY = -1.f;  // the hook's point, below the line's end
    // A hook held by a wall this long without moving on shows the hint to steer away.
    static constexpr float kBlockedHint = 1.f;
    static constexpr float kBumpGap = 0.4f;     // seconds between two bump sounds
    static constexpr float kSinkerThud = 0.7f;  // the bump, softer, when the sinker's fall ends

    static Ref<FishingLogic> Instance;

    Ref<Node> player, playerCameraPos;
    Ref<CameraFollow> cameraFollow;
    CatchTally captureFish, captureFishNew;
    std::vector<std::shared_ptr<const IFishConfig>> otherItems;
    Ref<Hook> hook;
    Ref<Node> hookPoint;
    float hookRotateSpeed = kHookRotateSpeed;
    Ref<Camera> cameraWord;
    Ref<Renderer> deepLight;
    int direction = 0;
    bool isHitWall = false;
    float deltaTime = 0;
    float lineLength = 0;
    float currentDepth = 0;
    float rayLength = 2;
    uint32_t layerWall = 256;
    glm::vec2 moveDirection{0}, hookPos{0};
    int currentFishCount = 0;
    std::shared_ptr<const IRodConfig> rodConfig;
    std::shared_ptr<const IHookMatConfig> hookMatConfig;
    float fishingTime = 0;
    int lastTriggeredDepth = 0;
    bool deepTipShowed = false;
    float maxDepth = 0;
    float minLight = 0, maxLight = 0;
    int sinkerDepth = 0;
    bool isSinkerDeep = false;
    Material* deepMaterial = nullptr;
    // The colour of the darkness; its alpha comes from the depth.
    Color darkColor{0, 0.03f, 0.08f, 1};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void Reflect(Reflector& r) override;

    void StartFishing();
    void StopFishing();
    bool CheckIsFishStop();
    void AddFish(int fishId, int type);
    void AddOtherItem(const std::shared_ptr<const IFishConfig>& item);
    void ToLeft(bool down);
    void ToRight(bool down);
    void ChangeSeason(int season);
    void DoShakeCamera();
    void ReelInComplete();
    // A copy of a caught swimmer's picture hangs from the hook until it is reeled in.
    void HangCatch(const std::shared_ptr<class Sprite>& sprite, float scale);
    int Hanging() const { return hanging_; }
    // Seconds the hook has been stopped by a wall (0 while it moves).
    float BlockedTime() const { return blockedTime_; }

    // What the run is doing: "idle", "sinker", "descending" or "reeling".
    std::string Phase() const;
    // Seconds of a reel-in from this distance (world units): between 1 and 5.
    static float ReelTime(float distance);
    // The darkness at a depth for the light band [minLight, maxLight].
    static float Darkness(float depth, float minLight, float maxLight);

private:
    void SetLight();
    void SetSinker();
    void ArriveSinker();
    void RefreshDeepLight();
    void Descend();
    void HandleKeys();
    bool BagFull() const;
    Color Shade(float alpha) const;
    void TrailBubbles();
    void WallContact(bool hit, glm::vec2 point);
    int reelToken_ = 0;
    int hanging_ = 0;
    float bubbleClock_ = 0;
    float blockedTime_ = 0;
    float lastBump_ = -1;
};

}  // namespace tl
