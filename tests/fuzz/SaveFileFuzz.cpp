// libFuzzer target: the save reader's whole path as at start, with the real tables: the shared record
// and the area record are read from the data folder, repaired and checked, then the operations whose
// results depend on the stored numbers run on them. The first byte chooses the file (bit 0: area
// record, else shared record) and whether the rest is written as it stands (bit 1) or encrypted first.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "config/ConfigInit.h"
#include "core/AreaManager.h"
#include "data/DataCenter.h"
#include "data/Encryption.h"
#include "data/GameData.h"
#include "data/SaveFiles.h"
#include "data/ServerAsk.h"
#include "engine/core/Node.h"
#include "engine/core/SourceTree.h"
#include "engine/io/Files.h"
#include "fuzz/FuzzSupport.h"

static std::string folder;

static std::optional<std::string> GameText(const std::string& path) {
    std::string base = (tl::SourceTree::Assets().string() + "/") + path;
    for (const char* ext : {".csv", ".txt", ""})
        if (tl::Files::Exists(base + ext)) return tl::Files::Read(base + ext);
    return std::nullopt;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tl::fuzz::QuietLog();
    folder = tl::fuzz::PrivateDataFolder("save");
    tl::ConfigInit::textSource = GameText;
    tl::ServerAsk::Single().SetOpenId("local");
    tl::AreaManager::SetCurrentArea(0);
    auto* config = tl::Node::Create("ConfigInit")->AddComponent<tl::ConfigInit>();
    config->LoadNow(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool area = data[0] & 1;
    const bool raw = data[0] & 2;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (!raw) text = tl::Encryption::AESEncryption(text, tl::DataCenter::kDefaultSaveKey);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string name = area ? tl::SaveFiles::AreaFile("local", 0) : tl::SaveFiles::UnionFile("local");
    std::ofstream(tl::DataCenter::Instance().FullPath(name), std::ios::binary) << text;

    auto& game = tl::GameData::Single();
    game = tl::GameData{};
    game.LoadDataUnion("");
    game.LoadDataMap("");
    game.AddMoney(1);
    game.AddBagCapacity();
    game.AddScale(1);
    (void)game.SelectKnifeLevel();
    game.SaveUnion();
    game.SaveData();
    return 0;
}
