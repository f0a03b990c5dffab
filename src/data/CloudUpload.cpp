#include "data/CloudUpload.h"

#include <chrono>
#include <map>
#include <thread>

#include "data/DataCenter.h"
#include "data/HttpManager.h"
#include "data/SaveFiles.h"
#include "data/ServerAsk.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tl {

namespace {

struct Slot {
    int area = 0;
    bool isUnion = false;
    std::string latest;    // the last text saved
    std::string uploaded;  // the last text the service confirmed
    bool inFlight = false;
};

std::map<std::string, Slot>& Slots() {
    static std::map<std::string, Slot> slots;
    return slots;
}

bool CloudReady() {
    auto& ask = ServerAsk::Single();
    return ask.SERVER_OPEN && !ask.ApiUrl.empty();
}

void ClearPending(int area, bool isUnion) {
    std::string marker = CloudUpload::PendingFile(area, isUnion);
    if (DataCenter::Instance().IsFileExist(marker)) DataCenter::Instance().DeleteFile(marker);
}

void Pump(const std::string& key) {
    auto it = Slots().find(key);
    if (it == Slots().end()) return;
    Slot& slot = it->second;
    if (slot.inFlight || slot.latest.empty() || slot.latest == slot.uploaded || !CloudReady()) return;
    slot.inFlight = true;
    std::string text = slot.latest;
    // The retry dialog of a failed upload repeats this text; a newer save follows once it is through.
    ServerAsk::Single().UpdateData(
        text, slot.area,
        [key, text] {
            auto found = Slots().find(key);
            if (found == Slots().end()) return;
            Slot& done = found->second;
            done.inFlight = false;
            done.uploaded = text;
            // The file holds the latest text: with that one stored, nothing is pending any more.
            if (done.latest == done.uploaded) ClearPending(done.area, done.isUnion);
            Pump(key);
        },
        slot.isUnion);
}

}  // namespace

std::string CloudUpload::PendingFile(int area, bool isUnion) {
    const std::string& id = ServerAsk::Single().OpenId();
    return (isUnion ? SaveFiles::UnionFile(id) : SaveFiles::AreaFile(id, area)) + ".pending";
}

bool CloudUpload::Pending(int area, bool isUnion) {
    return DataCenter::Instance().IsFileExist(PendingFile(area, isUnion));
}

void CloudUpload::Saving(int area, bool isUnion) {
    // Marked before the save is written: a stop between the two must not leave a newer local file
    // that the next start takes for an old one.
    if (!CloudReady() || Pending(area, isUnion)) return;
    DataCenter::Instance().SaveFileData(PendingFile(area, isUnion), "1", false);
}

void CloudUpload::Saved(const std::string& json, int area, bool isUnion) {
    if (!CloudReady() || json.empty()) return;
    std::string key = ServerAsk::Single().RequestId(area, isUnion);
    Slot& slot = Slots()[key];
    slot.area = area;
    slot.isUnion = isUnion;
    slot.latest = json;
    Pump(key);
}

bool CloudUpload::Busy() {
    for (auto& [key, slot] : Slots())
        if (slot.inFlight || (!slot.latest.empty() && slot.latest != slot.uploaded)) return true;
    return false;
}

void CloudUpload::FlushOnQuit(double realSeconds) {
    if (!CloudReady()) return;
    for (auto& [key, slot] : Slots()) Pump(key);
    if (!Busy()) return;
    LogInfo("退出前上传云端存档……");
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (Busy() && std::chrono::steady_clock::now() < end) {
        // The world keeps stepping during the wait so that answers can be handled; the steady
        // clock ends it after realSeconds even if the service stays silent.
        World::Step(1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (Busy()) LogWarning("退出时云端存档未能上传完成");
}

int CloudUpload::FlushOnLeave() {
    if (!CloudReady()) return 0;
    int sent = 0;
    HttpManager::SetLeaving(true);
    for (auto& [key, slot] : Slots()) {
        if (slot.latest.empty() || slot.latest == slot.uploaded) continue;
        slot.inFlight = false;
        Pump(key);
        ++sent;
    }
    HttpManager::SetLeaving(false);
    if (sent) LogInfo("离开前上传云端存档：" + std::to_string(sent) + "份");
    return sent;
}

void CloudUpload::Reset() { Slots().clear(); }

}  // namespace tl
