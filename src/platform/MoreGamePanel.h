#pragma once
// MoreGamePanel: the publisher's other games, from a list document fetched from `url` (Games), each
// entry with its name and a picture fetched from the address the list gives. An entry marked useAd is
// unlocked by a rewarded advertisement, remembered in the preference "more" + name.
//
// The list and its pictures are fetched once per run (a failed or unreadable list is asked for again on
// the next Show); entries are made once, and every Show replays the layout's entrance: portrait entries
// slide in from the left, landscape ones grow from nothing, each 10 frames after the one before.
//
// Both the list and the pictures come from the network: answers are size-limited, a picture must be a
// PNG or JPEG of at most kMaxPictureSide pixels a side, and a picture that fails only logs and leaves
// its entry transparent.
#include <memory>
#include <string>
#include <vector>

#include "frame/ViewBase.h"
#include "platform/Games.h"

namespace tl {

class RawImage;

class MoreGamePanel : public ViewBase {
    TL_COMPONENT_TYPE(MoreGamePanel)
public:
    static constexpr int kStaggerFrames = 10;
    static constexpr float kPortraitStartX = -1000;
    static constexpr float kScalePerSpeed = 0.002f;  // landscape growth per frame, per unit of animSpeed
    static constexpr size_t kMaxListBytes = 1 << 20;
    static constexpr size_t kMaxPictureBytes = 2 << 20;
    static constexpr int kMaxPictureSide = 1024;
    static constexpr const char* kUnlockPrefix = "more";

    static Ref<MoreGamePanel> Instance;

    std::string url;
    std::vector<std::string> hideAppIDs;
    bool isPortrait = true;
    Ref<Node> panel, portrait, landscape;
    Ref<Node> item1, item2;  // entry templates of the portrait and the landscape layout
    Ref<Node> loading1, loading2;
    // Said when a showing ends with no entries (the list failed, was unreadable or holds none to show).
    Ref<Node> empty1, empty2;
    float animSpeed = 40;
    double requestTimeout = 15;  // seconds, for the list and each picture
    // The "Anim" child of every entry made, in list order.
    std::vector<Ref<Node>> clones;

    // The list downloaded this run (empty until one arrives); it outlives the game scene.
    static Games& gameCfg();

    void Show() override;
    void Hide() override;
    // An entry's play button.
    void MoreGame(const std::shared_ptr<GameItem>& game, Node* clone);
    // Leaving for another game is the platform's; the desktop build cannot.
    void JumpGame(const std::string& gameId);
    // An address is set (the dock shows the button only then).
    bool Configured() const { return !url.empty(); }
    // The entrance of the last Show is still moving entries.
    bool Animating() const;

    // The picture of a download, or nullptr with the reason in `error`.
    static TexturePtr DecodePicture(const std::string& bytes, const std::string& name, std::string& error);

    void Awake() override;
    void Start() override;
    bool OnBack() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

private:
    Routine Download();
    Routine Picture(std::shared_ptr<GameItem> game, Ref<RawImage> icon);
    Routine PortraitEntrance();
    Routine LandscapeEntrance();
    void CreateItems();
    void StartEntrance();
    RoutineId download_ = 0;
    RoutineId entrance_ = 0;
    bool shownBeforeStart_ = false;
};

}  // namespace tl
