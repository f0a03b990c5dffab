/*
 * Keeps the opened asset packages in one process-wide registry and answers look-ups from it.
 * Adding a package indexes its file names and installs an overlay, through which the asset store
 * asks that index for files. Most typed getters find a stored file by package and bare name, then
 * load it through the store under its path without extension; the shared results are noted so that
 * clearing can mark them unloaded. Texts are read straight from the package, and the editor
 * look-up searches the disk instead of the registry.
 */
#include "hotfix/AssetsbundleManager.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/Node.h"

namespace tl {
namespace {

struct Registry {
    // Owns the packages that `files` points to. Growing the vector moves the unique_ptrs but not
    // the packages, so those raw pointers hold until the bundles are cleared.
    std::vector<std::pair<std::string, std::unique_ptr<AssetPackage>>> bundles;  // in registration order
    std::unordered_map<std::string, AssetPackage*> files;  // lower-case file name -> first package holding it
    // Weak, so noting an asset does not keep it alive; expired entries stay listed until
    // ClearBundle skips over them.
    std::vector<std::weak_ptr<Asset>> loaded;
};

Registry& R() {
    static Registry r;
    return r;
}

AssetPackage* FileOwner(std::string_view name) {
    auto it = R().files.find(AsciiLower(name));
    return it == R().files.end() ? nullptr : it->second;
}

void InstallOverlay() {
    // The callbacks capture nothing and consult the registry on each call, so they also see
    // packages added later. In order they tell whether a file is held, read it, name its package
    // and list the files.
    AssetStore::SetOverlay([](std::string_view name) { return FileOwner(name) != nullptr; },
                           [](std::string_view name) -> std::optional<std::string> {
                               if (auto* p = FileOwner(name)) return p->Read(name);
                               return std::nullopt;
                           },
                           [](std::string_view name) -> std::string {
                               auto* owner = FileOwner(name);
                               for (auto& [key, pkg] : R().bundles)
                                   if (pkg.get() == owner) return key;
                               return "";
                           },
                           [] {
                               std::vector<std::string> names;
                               // A file held by two packages is listed once, under the package
                               // that owns it in the index.
                               for (auto& [key, pkg] : R().bundles)
                                   for (const auto& name : pkg->Names())
                                       if (FileOwner(name) == pkg.get()) names.push_back(name);
                               return names;
                           });
}

std::string PackageName(std::string_view bundlePath) {
    // "Image/icons" gives "image"; a path without '/' is the package name as a whole.
    auto s = AsciiLower(bundlePath);
    if (auto slash = s.find('/'); slash != std::string::npos) s.resize(slash);
    return s;
}

std::string AssetName(std::string_view assetsName) {
    // "Textures/Coin" gives "coin"; the folder the caller names plays no part in the match.
    auto s = AsciiLower(assetsName);
    if (auto slash = s.rfind('/'); slash != std::string::npos) s = s.substr(slash + 1);
    return s;
}

// The stored name (without extension) of the package's first file called `asset` with one of `exts`.
std::optional<std::string> FindAsset(std::string_view bundlePath, std::string_view assetsName,
                                     std::initializer_list<std::string_view> exts) {
    // For ("Image/icons", "Textures/Coin") a stored "Image/ui/Coin.png" matches and gives
    // "Image/ui/Coin". With several matches the order of Names() decides, not the order of `exts`.
    auto* pkg = AssetsbundleManager::GetAssetBundle(PackageName(bundlePath));
    if (!pkg) return std::nullopt;
    auto asset = AssetName(assetsName);
    for (const auto& name : pkg->Names()) {
        auto slash = name.rfind('/');
        std::string file = AsciiLower(slash == std::string::npos ? name : name.substr(slash + 1));
        auto dot = file.rfind('.');
        if (dot == std::string::npos || file.substr(0, dot) != asset) continue;
        auto ext = std::string_view(file).substr(dot);
        if (std::find(exts.begin(), exts.end(), ext) == exts.end()) continue;
        // Served through the asset store only when this package is the one that answers for the file.
        if (FileOwner(name) != pkg) continue;
        // Lower-casing keeps the length, so the extension's size also fits the stored name, whose
        // own case is returned.
        return name.substr(0, name.size() - ext.size());
    }
    return std::nullopt;
}

template <class T>
std::shared_ptr<T> Remember(std::shared_ptr<T> a) {
    if (a) R().loaded.push_back(a);
    return a;
}

}  // namespace

void AssetsbundleManager::AddBundle(std::string_view key, std::unique_ptr<AssetPackage> bundle) {
    if (!bundle) return;
    auto k = AsciiLower(key);
    if (GetAssetBundle(k)) return;
    // emplace leaves an existing entry alone, which is what lets the earliest package keep a file.
    // The index is filled before the move below, while `bundle` still holds the package.
    for (const auto& name : bundle->Names()) R().files.emplace(AsciiLower(name), bundle.get());
    R().bundles.emplace_back(std::move(k), std::move(bundle));
    InstallOverlay();
}

// Assets still in use are marked first, then the index is emptied before the packages it points to
// are destroyed. Pointers from GetAssetBundle end here too.
void AssetsbundleManager::ClearBundle() {
    for (auto& w : R().loaded)
        if (auto a = w.lock()) a->MarkUnloaded();
    R().loaded.clear();
    R().files.clear();
    R().bundles.clear();
    AssetStore::SetOverlay({}, {});
}

AssetPackage* AssetsbundleManager::GetAssetBundle(std::string_view key) {
    auto k = AsciiLower(key);
    for (auto& [name, pkg] : R().bundles)
        if (name == k) return pkg.get();
    return nullptr;
}

size_t AssetsbundleManager::Count() { return R().bundles.size(); }

// Templates come back as plain pointers and are not noted in `loaded`, so ClearBundle does not
// mark them.
Node* AssetsbundleManager::GetObject(std::string_view bundlePath, std::string_view assetsName) {
    auto name = FindAsset(bundlePath, assetsName, {".json"});
    return name ? AssetStore::LoadTemplate(*name) : nullptr;
}

std::shared_ptr<Sprite> AssetsbundleManager::GetSprite(std::string_view bundlePath,
                                                       std::string_view assetsName) {
    auto name = FindAsset(bundlePath, assetsName, {".png", ".svg", ".jpg"});
    return name ? Remember(Sprite::Load(*name)) : nullptr;
}

std::shared_ptr<Texture> AssetsbundleManager::GetTexture2D(std::string_view bundlePath,
                                                           std::string_view assetsName) {
    auto name = FindAsset(bundlePath, assetsName, {".png", ".svg", ".jpg"});
    return name ? Remember(Texture::Load(*name)) : nullptr;
}

std::shared_ptr<AudioClip> AssetsbundleManager::GetAudioClip(std::string_view bundlePath,
                                                             std::string_view assetsName) {
    auto name = FindAsset(bundlePath, assetsName, {".ogg", ".wav", ".mp3"});
    return name ? Remember(AudioClip::Load(*name)) : nullptr;
}

std::string AssetsbundleManager::GetTextAssets(std::string_view bundlePath, std::string_view assetsName) {
    auto name = FindAsset(bundlePath, assetsName, {".json", ".csv", ".txt", ".bytes"});
    if (!name) return {};
    // Not null here: FindAsset has just found a file in this package.
    auto* pkg = GetAssetBundle(PackageName(bundlePath));
    for (const auto& stored : pkg->Names())
        if (stored.size() > name->size() && stored.compare(0, name->size(), *name) == 0 &&
            stored[name->size()] == '.')
            if (auto text = pkg->Read(stored)) return *text;
    return {};
}

// Unlike the package look-ups, this compares the whole `assetsName` with the file stem, so
// "Textures/Coin" finds nothing where "Coin" does.
std::string AssetsbundleManager::GetEditorPath(std::string_view bundlePath, std::string_view assetsName) {
    namespace fs = std::filesystem;
    fs::path dataFolder = AssetStore::Root();
    fs::path folder = dataFolder / "HotFixAssets" / std::string(bundlePath);
    std::error_code ec;
    if (std::string(bundlePath).find("..") != std::string::npos || !fs::is_directory(folder, ec)) return {};
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() != ".meta") files.push_back(it->path());
    // Directory iteration has no fixed order; sorting makes the same file win on each run when two
    // share a stem.
    std::sort(files.begin(), files.end());
    auto want = AsciiLower(assetsName);
    for (const auto& f : files)
        if (AsciiLower(f.stem().string()) == want)
            return "Assets/" + fs::relative(f, dataFolder, ec).generic_string();
    return {};
}

}  // namespace tl
