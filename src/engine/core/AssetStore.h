#pragma once
// The resource store: files under the assets folder, addressed by path without extension
// ("Image/hook/yugou_1" finds Image/hook/yugou_1.svg). Typed loaders (sprites, clips) are registered by
// the modules that own those types; object templates (prefab JSON) are loaded here.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tl {

class Node;

// Base of loaded assets. An asset that was unloaded stays allocated for its holders but reads as dead.
class Asset {
public:
    virtual ~Asset() = default;
    std::string path;
    bool alive() const { return alive_; }
    void MarkUnloaded() { alive_ = false; }

private:
    bool alive_ = true;
};

class AssetStore {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // Files served before the assets folder (the registered asset packages): `has` and `read` answer for
    // a name relative to the assets folder with its extension ("Image/hook/yugou_1.svg"). Empty
    // functions remove the overlay.
    using OverlayHas = std::function<bool(std::string_view name)>;
    using OverlayRead = std::function<std::optional<std::string>(std::string_view name)>;
    static void SetOverlay(OverlayHas has, OverlayRead read);

    // The name (relative to the assets folder, with its extension) a resource path resolves to: the
    // overlay first, then the assets folder; in each the exact name first, then each extension in turn.
    static std::optional<std::string> Resolve(std::string_view path,
                                              std::initializer_list<std::string_view> exts = {});
    static bool Exists(std::string_view path, std::initializer_list<std::string_view> exts = {}) {
        return Resolve(path, exts).has_value();
    }
    // The file in the assets folder only (the overlay is not consulted): the exact name first, then
    // each extension in turn.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> exts = {});
    static std::optional<std::string> ReadText(std::string_view path);
    static std::optional<std::vector<unsigned char>> ReadBytes(std::string_view path,
                                                               std::initializer_list<std::string_view> exts);

    // An inert object template (not in any scene; copy it with Instantiate). Cached per path; nullptr and an
    // error line per problem when the file is missing or does not load.
    static Node* LoadTemplate(std::string_view path);
    static void ClearTemplates();

    template <class T>
    using Loader = std::function<std::shared_ptr<T>(std::string_view path)>;
    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        Loaders()[typeid(T)] = [l = std::move(loader)](std::string_view p) -> std::shared_ptr<Asset> {
            return l(p);
        };
    }
    // nullptr when no file exists or the kind has no loader. Not cached: ResourceManager caches.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        auto it = Loaders().find(typeid(T));
        if (it == Loaders().end()) return nullptr;
        return std::static_pointer_cast<T>(it->second(path));
    }

private:
    using AnyLoader = std::function<std::shared_ptr<Asset>(std::string_view)>;
    static std::unordered_map<std::type_index, AnyLoader>& Loaders();
};

}  // namespace tl
