/*
 * Resolves extensionless resource paths to files and reads them, from an optional overlay first
 * and then from the assets folder. Resolve turns a path into a full relative name, ReadResolved
 * fetches that name's content, and ReadText, ReadBytes and LoadTemplate build on the two.
 * Templates are cached by path and hang under the scene manager's template root. Root, overlay,
 * template cache and loader table are function-local statics, so they exist from their first use.
 */
#include "engine/core/AssetStore.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SourceTree.h"

namespace tl {
namespace {

// A non-empty TL_ASSETS wins, then an assets folder in the working directory that contains scenes,
// then the source tree. The local folder is made absolute so that a later change of working
// directory does not move the root.
std::filesystem::path DefaultRoot() {
    if (const char* env = std::getenv("TL_ASSETS"); env && *env) return env;
    if (std::filesystem::exists("assets/scenes")) return std::filesystem::absolute("assets");
    return SourceTree::Assets();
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

struct Overlay {
    AssetStore::OverlayHas has;
    AssetStore::OverlayRead read;
};
Overlay& OverlayRef() {
    static Overlay o;
    return o;
}

constexpr std::string_view kDefaultExts[] = {".json", ".png", ".svg", ".wav",
                                             ".ogg",  ".csv", ".txt", ".bytes"};

constexpr std::string_view kTextExts[] = {".json", ".csv", ".txt", ".bytes"};

std::optional<std::string> ReadFile(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as they are, which images and sounds need.
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

void AssetStore::SetRoot(std::filesystem::path root) {
    RootRef() = std::move(root);
    // Cached templates came from the old root; without this they would still be returned for the
    // same paths.
    ClearTemplates();
}

const std::filesystem::path& AssetStore::Root() { return RootRef(); }

std::optional<std::filesystem::path> AssetStore::Find(std::string_view path,
                                                      std::initializer_list<std::string_view> exts) {
    // Two dots anywhere reject the path, even inside a name such as "a..b".
    if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
    std::filesystem::path base = Root() / std::filesystem::path(std::string(path));
    std::error_code ec;
    // The error_code overload makes a failed file check count as not found instead of throwing.
    if (std::filesystem::is_regular_file(base, ec)) return base;
    auto tryExt = [&](std::string_view e) -> std::optional<std::filesystem::path> {
        std::filesystem::path p = base;
        // Appends to the name rather than replacing an extension, so "fish.v2" is tried as
        // "fish.v2.png".
        p += std::string(e);
        if (std::filesystem::is_regular_file(p, ec)) return p;
        return std::nullopt;
    };
    // A caller's own list replaces the default extensions; they are not tried after it.
    if (exts.size() > 0) {
        for (auto e : exts)
            if (auto p = tryExt(e)) return p;
        return std::nullopt;
    }
    for (auto e : kDefaultExts)
        if (auto p = tryExt(e)) return p;
    return std::nullopt;
}

void AssetStore::SetOverlay(OverlayHas has, OverlayRead read) {
    OverlayRef() = {std::move(has), std::move(read)};
    ClearTemplates();
}

std::optional<std::string> AssetStore::Resolve(std::string_view path,
                                               std::initializer_list<std::string_view> exts) {
    if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
    // The overlay counts only when both functions are set. It goes through all its candidates
    // before the folder is asked, so "x.json" in the overlay beats a file named exactly "x" in the
    // folder.
    if (auto& o = OverlayRef(); o.has && o.read) {
        std::string base(path);
        if (o.has(base)) return base;
        auto tryExt = [&](std::string_view e) { return o.has(base + std::string(e)); };
        if (exts.size() > 0) {
            for (auto e : exts)
                if (!e.empty() && tryExt(e)) return base + std::string(e);
        } else {
            for (auto e : kDefaultExts)
                if (tryExt(e)) return base + std::string(e);
        }
    }
    auto file = Find(path, exts);
    if (!file) return std::nullopt;
    std::error_code ec;
    // The folder hit becomes a name relative to the root, the same form the overlay uses, so
    // ReadResolved can take either.
    auto rel = std::filesystem::relative(*file, Root(), ec);
    if (ec) return std::nullopt;
    return rel.generic_string();
}

namespace {
std::optional<std::string> ReadResolved(const std::string& name) {
    if (auto& o = OverlayRef(); o.has && o.read && o.has(name)) return o.read(name);
    return ReadFile(AssetStore::Root() / name);
}
}  // namespace

std::optional<std::string> AssetStore::ReadText(std::string_view path) {
    // The extensions are listed by index, so a new entry in kTextExts must be added here as well.
    auto name = Resolve(path, {"", kTextExts[0], kTextExts[1], kTextExts[2], kTextExts[3]});
    if (!name) return std::nullopt;
    return ReadResolved(*name);
}

std::optional<std::vector<unsigned char>> AssetStore::ReadBytes(
    std::string_view path, std::initializer_list<std::string_view> exts) {
    auto name = Resolve(path, exts);
    if (!name) return std::nullopt;
    auto s = ReadResolved(*name);
    if (!s) return std::nullopt;
    return std::vector<unsigned char>(s->begin(), s->end());
}

Node* AssetStore::LoadTemplate(std::string_view path) {
    std::string key(path);
    // The key is the path as given: "a" and "a.json" may name the same file but are cached as
    // separate templates.
    if (auto it = Templates().find(key); it != Templates().end()) {
        // One marked for destruction is freed at the end of the frame: load a fresh one.
        if (it->second && !it->second->destroyRequested()) return it->second.get();
        Templates().erase(it);
    }
    auto name = Resolve(path, {".json"});
    if (!name) return nullptr;
    auto text = ReadResolved(*name);
    if (!text) return nullptr;
    PrefabErrors errors;
    auto tree = LoadPrefabTree(*text, key + ".json", errors);
    // One reported error is enough to refuse the template, even if a tree was built. Nothing is
    // cached then, so the next call reads the file again.
    if (!errors.empty() || !tree) {
        for (auto& e : errors) LogError(e);
        return nullptr;
    }
    // The template root takes ownership of the tree; the cache and the caller only refer to the
    // node.
    Node* t = SceneManager::TemplateRoot()->AttachChild(std::move(tree));
    Templates()[key] = t;
    return t;
}

void AssetStore::ClearTemplates() { Templates().clear(); }

std::unordered_map<std::type_index, AssetStore::AnyLoader>& AssetStore::Loaders() {
    // Loaders may be registered during static initialization, as AudioClip does. Creating the map
    // on first call makes it ready whatever order the source files are initialized in.
    static std::unordered_map<std::type_index, AnyLoader> l;
    return l;
}

}  // namespace tl
