/*
 * Keeps the save slots in a map of text keyed by slot name, which loading, saving and the login
 * answer share. SlotKey is the one place that turns an index into a key, so reads and writes
 * agree. Start settles the gid that SaveData later puts in its records.
 */
#include "platform/QuabSdkController.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "platform/DesktopAnalytics.h"
#include "platform/PlatformSingleton.h"

namespace tl {

template <>
struct FieldIO<QuabSdkController::TitleGid> {
    static void Read(const Json& j, QuabSdkController::TitleGid& v, LoadContext& ctx) {
        // A missing key reads as null, fails the text check and is reported before v is touched.
        if (!j.is_object() || !j.value("platform", Json()).is_string() || !j.value("gid", Json()).is_string())
            return ctx.Error("a title's gid must be {\"platform\": text, \"gid\": text}");
        v.platform = j["platform"].get<std::string>();
        v.gid = j["gid"].get<std::string>();
    }
    static void Write(Json& j, const QuabSdkController::TitleGid& v) {
        j = {{"platform", v.platform}, {"gid", v.gid}};
    }
};

TL_REGISTER_COMPONENT(QuabSdkController);

Ref<QuabSdkController> QuabSdkController::Instance;

void QuabSdkController::Reflect(Reflector& r) {
    r("platform", platform);
    r("gids", gids);
    r("gid", gid);
}

void QuabSdkController::Awake() { ClaimPlatformInstance(Instance, this); }
void QuabSdkController::OnDestroy() { ReleasePlatformInstance(Instance, this); }

void QuabSdkController::Start() {
    // The first matching title wins; with no match, gid keeps the value loaded from the scene.
    for (const auto& t : gids)
        if (t.platform == platform) {
            gid = t.gid;
            return;
        }
    if (!platform.empty()) LogWarning("发行平台 " + platform + " 没有配置 gid");
}

std::string QuabSdkController::SlotKey(int index) {
    if (index == 0) return "Test";
    if (index == -1) return "union";
    // Index 4 gives "Area-5". Widening before the addition keeps the largest int from overflowing.
    return fmt::format("Area-{0}", static_cast<long long>(index) + 1);
}

void QuabSdkController::SetServerData(std::map<std::string, std::string> dic) { serverData = std::move(dic); }

// Looks the key up with find, so asking for an absent slot doesn't create it.
std::string QuabSdkController::GetServerDataByIndex(int index) const {
    auto it = serverData.find(SlotKey(index));
    return it == serverData.end() ? std::string() : it->second;
}

void QuabSdkController::SaveData(const std::string& json, int index) {
    std::string key = SlotKey(index);
    serverData[key] = json;
    // The record carries the slot and the size, not the save itself: it would only bloat the file.
    DesktopAnalytics::Record("Quab", "SaveData", {{"gid", gid}, {"slot", key}, {"bytes", json.size()}});
}

}  // namespace tl
