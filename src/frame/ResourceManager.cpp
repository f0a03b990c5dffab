/*
 * Loads assets through AssetStore and remembers them by the exact key asked for. Each loader looks
 * in its own map first, drops an entry that is no longer usable, and otherwise loads, logs a
 * failure or stores the result. Object templates are held as node references and destroyed in
 * Dispose, while sprites, textures and clips are shared with their users. EditorFilePath stands
 * apart: it searches the disk and touches no cache.
 */
#include "frame/ResourceManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace tl {

namespace {
void LogMissing(const std::string& key) { LogError("没有找到资源：" + key); }

std::string Lower(std::string s) {
    // tolower is undefined for negative values, so bytes above 127, as in UTF-8 names, must arrive
    // as unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

ResourceManager& ResourceManager::Single() {
    static ResourceManager single;
    return single;
}

Node* ResourceManager::LoadObject(const std::string& key) {
    if (auto it = objs.find(key); it != objs.end()) {
        // A template already marked for destruction may still be reachable, but copies must not be
        // made from it, so it is loaded afresh.
        if (it->second && !it->second->destroyRequested()) return it->second.get();
        objs.erase(it);
    }
    Node* t = AssetStore::LoadTemplate(key);
    if (!t) {
        LogMissing(key);
        return nullptr;
    }
    objs[key] = t;
    return t;
}

std::optional<std::string> ResourceManager::LoadTextAsset(const std::string& key,
                                                          const AssetStore::TextCheck& check) {
    // A cached text is returned without running check, so the check of the first successful load
    // decides.
    if (auto it = texts.find(key); it != texts.end()) return it->second;
    auto text = AssetStore::ReadText(key, check);
    if (!text) {
        LogMissing(key);
        return std::nullopt;
    }
    texts[key] = *text;
    return text;
}

namespace {
// One cache per kind; an entry whose asset was unloaded behind the cache's back is dropped and reloaded.
template <class T>
std::shared_ptr<T> LoadCached(std::map<std::string, std::shared_ptr<T>>& cache, const std::string& key) {
    if (auto it = cache.find(key); it != cache.end()) {
        if (it->second && it->second->alive()) return it->second;
        cache.erase(it);
    }
    auto a = AssetStore::Load<T>(key);
    if (!a) {
        LogMissing(key);
        return nullptr;
    }
    cache[key] = a;
    return a;
}
}  // namespace

std::shared_ptr<Sprite> ResourceManager::LoadSprite(const std::string& key) { return LoadCached(sps, key); }
std::shared_ptr<Texture> ResourceManager::LoadTexture(const std::string& key) {
    return LoadCached(pics, key);
}
std::shared_ptr<AudioClip> ResourceManager::LoadAudioClip(const std::string& key) {
    return LoadCached(audios, key);
}

void ResourceManager::Dispose() {
    // The templates are destroyed before the map lets go of them; clearing it alone would drop
    // just the references.
    for (auto& [k, n] : objs)
        if (n) Destroy(n.get());
    objs.clear();
    texts.clear();
    sps.clear();
    pics.clear();
    audios.clear();
}

// Compares the last part of the key, ignoring case, with file names less their extension, in that
// one folder only. With a root folder "assets", key "ui/Icon" finds "assets/ui/icon.png"; if
// "icon.jpg" is there too, it sorts first and wins.
std::string ResourceManager::EditorFilePath(const std::string& key) const {
    namespace fs = std::filesystem;
    fs::path full = AssetStore::Root() / key;
    fs::path folder = full.parent_path();
    std::string want = Lower(full.filename().string());
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "";
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() != ".meta") files.push_back(e.path());
    // Directory order is not defined; sort so the answer does not depend on the file system.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        if (Lower(f.stem().string()) != want) continue;
        std::string rel = fs::relative(f, AssetStore::Root().parent_path(), ec).generic_string();
        return rel;
    }
    return "";
}

}  // namespace tl
