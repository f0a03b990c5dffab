#pragma once
// AreaManager: which sea area is current, and the entry into it (save the choice, load the game scene,
// place the area's scene object). One persistent instance, made on first use as a node "AreaManager".
// The current area itself is the save layer's (GameData::Area), so saving can read it before any
// scene exists and without reaching up into the area flow.
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/core/Component.h"

namespace tl {

class Node;

class AreaManager : public Component {
    TL_COMPONENT_TYPE(AreaManager)
public:
    static constexpr const char* kAreaIndexKey = "AreaIndex";
    static constexpr const char* kGameScene = "VavivudAzori";
    static constexpr const char* kAreaSceneFormat = "areas/Scene_{0}";
    static constexpr float kEnterDelay = 0.3f;

    // The instance, created on first use.
    static AreaManager& Single();
    static bool Exists();

    static int CurrentArea() { return GameData::Area(); }
    static void SetCurrentArea(int area) { GameData::SetArea(area); }
    void SetArea(int area) { SetCurrentArea(area); }

    // Enters the current area: "AreaIndex" is written at once, the game scene follows 0.3 s later.
    void GoinGame();
    // Entry after travelling: the area's record is read from the local file (and from the cloud when it
    // is on), then GoinGame.
    void GetGameData(const std::string& jsonData);
    static std::string AreaScenePath(int area);
    // The object templates an entry into `area` instantiates: the game scene's prefabs and the area object.
    static std::vector<std::string> WarmUpList(int area);

    // The area scene object placed by the last entry (empty before the first one, or once the scene
    // it lived in is gone).
    Ref<Node> areaObject;
    bool entering() const { return entering_; }

    void Awake() override;
    void OnDestroy() override;

private:
    Routine WaitGoinGame();
    bool entering_ = false;
};

}  // namespace tl
