#include "engine/core/AssetStore.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"

namespace tl {
namespace {

std::filesystem::path DefaultRoot() {
    if (const char* env = std::getenv("TL_ASSETS"); env && *env) return env;
    if (std::filesystem::exists("assets/scenes")) return std::filesystem::absolute("assets");
    return std::filesystem::path(TL_SOURCE_DIR) / "assets";
}

std::filesystem::path& RootRef() {
    static std::filesystem::path root = DefaultRoot();
    return root;
}

// Held by handle: a template the engine destroyed (Dispose, a scene change) reads as gone here.
std::unordered_map<std::string, Ref<Node>>& Templates() {
    static std::unordered_map<std::string, Ref<Node>> t;
    return t;
}

constexpr std::string_view kTextExts[] = {".json", ".csv", ".txt", ".bytes"};

std::optional<std::string> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

void AssetStore::SetRoot(std::filesystem::path root) {
    RootRef() = std::move(root);
    ClearTemplates();
}

const std::filesystem::path& AssetStore::Root() { return RootRef(); }

std::optional<std::filesystem::path> AssetStore::Find(std::string_view path,
                                                      std::initializer_list<std::string_view> exts) {
    if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
    std::filesystem::path base = Root() / std::filesystem::path(std::string(path));
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    auto tryExt = [&](std::string_view e) -> std::optional<std::filesystem::path> {
        std::filesystem::path p = base;
        p += std::string(e);
        if (std::filesystem::is_regular_file(p, ec)) return p;
        return std::nullopt;
    };
    if (exts.size() > 0) {
        for (auto e : exts)
            if (auto p = tryExt(e)) return p;
        return std::nullopt;
    }
    for (auto e : {".json", ".png", ".svg", ".wav", ".ogg", ".csv", ".txt", ".bytes"})
        if (auto p = tryExt(e)) return p;
    return std::nullopt;
}

std::optional<std::string> AssetStore::ReadText(std::string_view path) {
    auto p = Find(path, {"", kTextExts[0], kTextExts[1], kTextExts[2], kTextExts[3]});
    if (!p) return std::nullopt;
    return ReadFile(*p);
}

std::optional<std::vector<unsigned char>> AssetStore::ReadBytes(
    std::string_view path, std::initializer_list<std::string_view> exts) {
    auto p = Find(path, exts);
    if (!p) return std::nullopt;
    auto s = ReadFile(*p);
    if (!s) return std::nullopt;
    return std::vector<unsigned char>(s->begin(), s->end());
}

Node* AssetStore::LoadTemplate(std::string_view path) {
    std::string key(path);
    if (auto it = Templates().find(key); it != Templates().end()) {
        // One marked for destruction is freed at the end of the frame: load a fresh one.
        if (it->second && !it->second->destroyRequested()) return it->second.get();
        Templates().erase(it);
    }
    auto file = Find(path, {".json"});
    if (!file) return nullptr;
    auto text = ReadFile(*file);
    if (!text) return nullptr;
    PrefabErrors errors;
    auto tree = LoadPrefabTree(*text, key + ".json", errors);
    if (!errors.empty() || !tree) {
        for (auto& e : errors) LogError(e);
        return nullptr;
    }
    Node* t = SceneManager::TemplateRoot()->AttachChild(std::move(tree));
    Templates()[key] = t;
    return t;
}

void AssetStore::ClearTemplates() { Templates().clear(); }

std::unordered_map<std::type_index, AssetStore::AnyLoader>& AssetStore::Loaders() {
    static std::unordered_map<std::type_index, AnyLoader> l;
    return l;
}

}  // namespace tl
