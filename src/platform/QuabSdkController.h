#pragma once
// QuabSdkController: the publisher's SDK of the QX builds, which also keeps the player's cloud data in
// slots: slot 0 is "Test", slot -1 "union" (the shared record), slot n "Area-{n+1}" (a sea area's
// record). A platform singleton (PlatformSingleton.h). On the desktop the slots live in memory and
// each store is recorded by DesktopAnalytics.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tl {

class QuabSdkController : public Component {
    TL_COMPONENT_TYPE(QuabSdkController)
public:
    // A publishing title and its game id at the publisher.
    struct TitleGid {
        std::string platform;
        std::string gid;
    };

    static Ref<QuabSdkController> Instance;

    // Which publishing title this build is; picks `gid` from `gids` when the component first becomes
    // active.
    std::string platform;
    std::vector<TitleGid> gids;
    std::string gid;
    // Slot key -> the slot's JSON text.
    std::map<std::string, std::string> serverData;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The publisher's answer at login replaces every slot.
    void SetServerData(std::map<std::string, std::string> dic);
    // The slot's text; empty when the slot is absent or empty.
    std::string GetServerDataByIndex(int index) const;
    void SaveData(const std::string& json, int index);

    static std::string SlotKey(int index);
};

}  // namespace tl
