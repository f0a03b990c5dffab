/*
 * Turns extensionless resource paths into file contents, from an overlay of asset packages first
 * and the folder on disk second. A path becomes a full name through Resolve, its bytes come from
 * ReadResolved, and LoadResolved passes them to the caller's parser, trying the folder's copy when
 * a package's copy fails. ReadText and LoadTemplate run on that path, while ReadBytes only
 * resolves and reads. Root, overlay, fallback switch, template cache and loader table are
 * function-local statics shared by the whole program. Changing the root or the overlay empties the
 * template cache, because cached trees may come from the old source.
 */
#include "engine/core/AssetStore.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SourceTree.h"

namespace tl {
namespace {

std::filesystem::path DefaultRoot() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("TL_ASSETS"); env && *env) return env;
    // Made absolute so that a later change of working directory does not move the root.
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
    AssetStore::OverlayPackage package;
    AssetStore::OverlayNames names;
};
Overlay& OverlayRef() {
    static Overlay o;
    return o;
}

bool& FallbackRef() {
    static bool on = true;
    return on;
}

// Order is priority: if both icon.png and icon.svg exist, "icon" gives icon.png.
constexpr std::string_view kDefaultExts[] = {".json", ".png", ".svg", ".wav",
                                             ".ogg",  ".csv", ".txt", ".bytes"};

// ReadText lists these four entries by index, so a new one must be added there too.
constexpr std::string_view kTextExts[] = {".json", ".csv", ".txt", ".bytes"};

// Binary mode keeps line endings and byte counts as stored. An empty file gives an empty string;
// nullopt means it could not be opened.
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
        // Appends to the whole name instead of replacing a suffix: "a.b" with ".png" becomes
        // "a.b.png".
        p += std::string(e);
        if (std::filesystem::is_regular_file(p, ec)) return p;
        return std::nullopt;
    };
    if (exts.size() > 0) {
        for (auto e : exts)
            if (auto p = tryExt(e)) return p;
        return std::nullopt;
    }
    for (auto e : kDefaultExts)
        if (auto p = tryExt(e)) return p;
    return std::nullopt;
}

void AssetStore::SetOverlay(OverlayHas has, OverlayRead read, OverlayPackage package, OverlayNames names) {
    OverlayRef() = {std::move(has), std::move(read), std::move(package), std::move(names)};
    ClearTemplates();
}

// Affects later loads only; templates already cached stay as they are.
void AssetStore::SetShippedFallback(bool on) { FallbackRef() = on; }

std::optional<std::string> AssetStore::Resolve(std::string_view path,
                                               std::initializer_list<std::string_view> exts) {
    if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
    // The overlay counts only when both functions are set. It goes through its extensions before
    // the folder is asked, so a package's "shop.txt" wins over a shipped "shop.json".
    if (auto& o = OverlayRef(); o.has && o.read) {
        std::string base(path);
        if (o.has(base)) return base;
        auto tryExt = [&](std::string_view e) { return o.has(base + std::string(e)); };
        if (exts.size() > 0) {
            // An empty extension would repeat the exact-name question already answered above.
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
    auto rel = std::filesystem::relative(*file, Root(), ec);
    if (ec) return std::nullopt;
    // Forward slashes on every platform, so names from disk have the same form as overlay names.
    return rel.generic_string();
}

namespace {
bool Overlaid(std::string_view name) {
    auto& o = OverlayRef();
    return o.has && o.read && o.has(name);
}

std::optional<std::string> ReadResolved(const std::string& name) {
    // Once the overlay claims a name its answer is final here; a failed read does not fall through
    // to disk. LoadResolved handles that case.
    if (Overlaid(name)) return OverlayRef().read(name);
    return ReadFile(AssetStore::Root() / name);
}

// Searches again from the path, because the shipped copy may have another extension than the
// package's copy.
std::optional<std::string> ShippedName(std::string_view path, std::initializer_list<std::string_view> exts) {
    auto file = AssetStore::Find(path, exts);
    if (!file) return std::nullopt;
    std::error_code ec;
    auto rel = std::filesystem::relative(*file, AssetStore::Root(), ec);
    if (ec) return std::nullopt;
    return rel.generic_string();
}
}  // namespace

std::optional<std::string> AssetStore::ReadName(const std::string& name, bool shipped) {
    if (name.empty() || name.find("..") != std::string::npos) return std::nullopt;
    if (shipped) return ReadFile(Root() / name);
    return ReadResolved(name);
}

std::string AssetStore::PackageOf(std::string_view name) {
    if (!Overlaid(name)) return "";
    auto& o = OverlayRef();
    // "?" keeps a package without a known name distinct from "", which LoadResolved takes to mean
    // the assets folder.
    return o.package ? o.package(name) : std::string("?");
}

// May call load twice, first with the package's copy and then with the shipped one, so a callback
// must leave nothing behind when it returns false.
bool AssetStore::LoadResolved(std::string_view path, std::initializer_list<std::string_view> exts,
                              const LoadAttempt& load) {
    auto name = Resolve(path, exts);
    if (!name) return false;
    std::string package = PackageOf(*name);
    std::string why;
    if (auto bytes = ReadResolved(*name); bytes && load(*name, *bytes, package.empty(), &why)) return true;
    // A copy from the assets folder gets no second attempt, as it would be the same file.
    if (package.empty() || !FallbackRef()) return false;
    // A broken download must not take away what the game shipped with.
    auto shipped = ShippedName(path, exts);
    std::string reason = why.empty() ? "" : "（" + why + "）";
    if (!shipped) {
        LogError("资源包" + package + "中的" + *name + "无法加载" + reason + "，也没有内置的文件");
        return false;
    }
    LogError("资源包" + package + "中的" + *name + "无法加载" + reason + "，改用内置的" + *shipped);
    // Reads the disk directly: ReadResolved would return the package's copy again when both share
    // a name.
    auto bytes = ReadFile(Root() / *shipped);
    why.clear();
    return bytes && load(*shipped, *bytes, true, &why);
}

std::optional<std::string> AssetStore::ReadText(std::string_view path, const TextCheck& check) {
    std::optional<std::string> out;
    LoadResolved(path, {"", kTextExts[0], kTextExts[1], kTextExts[2], kTextExts[3]},
                 [&](const std::string&, const std::string& bytes, bool shipped, std::string* why) {
                     // The shipped texts pass the content check before they ship; a download has not.
                     if (check && !shipped) {
                         *why = check(bytes);
                         // Returning false with the reason set makes LoadResolved log it and turn
                         // to the shipped copy.
                         if (!why->empty()) return false;
                     }
                     out = bytes;
                     return true;
                 });
    return out;
}

std::vector<std::string> AssetStore::ListFiles(std::string_view folder) {
    // The set sorts the names and merges a file present in both places.
    std::set<std::string> out;
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // The character after the prefix must be a slash: "prefab" takes "prefab/a.json" but not
    // "prefabs/a.json".
    auto under = [&](const std::string& name) {
        return prefix.empty() || (name.size() > prefix.size() &&
                                  name.compare(0, prefix.size(), prefix) == 0 && name[prefix.size()] == '/');
    };
    std::error_code ec;
    std::filesystem::path dir = prefix.empty() ? Root() : Root() / prefix;
    // A missing folder adds nothing, and an error while walking ends the walk without throwing.
    if (prefix.find("..") == std::string::npos && std::filesystem::is_directory(dir, ec))
        for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec))
                out.insert(std::filesystem::relative(it->path(), Root(), ec).generic_string());
    if (auto& o = OverlayRef(); o.names)
        for (auto& name : o.names())
            if (under(name)) out.insert(name);
    return {out.begin(), out.end()};
}

std::optional<std::vector<unsigned char>> AssetStore::ReadBytes(
    std::string_view path, std::initializer_list<std::string_view> exts) {
    // No fallback here: if the winning copy cannot be read, the result is nullopt.
    auto name = Resolve(path, exts);
    if (!name) return std::nullopt;
    auto s = ReadResolved(*name);
    if (!s) return std::nullopt;
    return std::vector<unsigned char>(s->begin(), s->end());
}

// The cache key is the path as given, so "a" and "a.json" are cached separately. Failures are not
// cached, so the next call tries again.
Node* AssetStore::LoadTemplate(std::string_view path) {
    std::string key(path);
    if (auto it = Templates().find(key); it != Templates().end()) {
        // One marked for destruction is freed at the end of the frame: load a fresh one.
        if (it->second && !it->second->destroyRequested()) return it->second.get();
        Templates().erase(it);
    }
    std::unique_ptr<Node> tree;
    LoadResolved(path, {".json"}, [&](const std::string& name, const std::string& text, bool, std::string*) {
        PrefabErrors errors;
        tree = LoadPrefabTree(text, name, errors);
        for (auto& e : errors) LogError(e);
        if (errors.empty() && tree) return true;
        // Drops a tree that loaded with errors, so that it is not attached below if no other copy
        // loads.
        tree.reset();
        return false;
    });
    if (!tree) return nullptr;
    // TemplateRoot takes ownership; the cache keeps only a handle.
    Node* t = SceneManager::TemplateRoot()->AttachChild(std::move(tree));
    Templates()[key] = t;
    return t;
}

// Forgets the handles without destroying the nodes, which stay attached under TemplateRoot.
void AssetStore::ClearTemplates() { Templates().clear(); }

std::unordered_map<std::type_index, AssetStore::AnyLoader>& AssetStore::Loaders() {
    // Built on first use, so loaders can be registered during static initialisation of other
    // modules.
    static std::unordered_map<std::type_index, AnyLoader> l;
    return l;
}

}  // namespace tl
