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
    // `package` names the package that serves a name (for log lines); `names` lists every name the
    // overlay serves, as stored.
    using OverlayHas = std::function<bool(std::string_view name)>;
    using OverlayRead = std::function<std::optional<std::string>(std::string_view name)>;
    using OverlayPackage = std::function<std::string(std::string_view name)>;
    using OverlayNames = std::function<std::vector<std::string>()>;
    static void SetOverlay(OverlayHas has, OverlayRead read, OverlayPackage package = {},
                           OverlayNames names = {});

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
    // What is wrong with a text by its kind's rules ("" when nothing): a table passes one so that a
    // package's copy that breaks the rules is passed over like a picture that does not decode. Only
    // a package's copy is judged; the shipped one is what there is.
    using TextCheck = std::function<std::string(std::string_view text)>;
    static std::optional<std::string> ReadText(std::string_view path, const TextCheck& check = {});
    static std::optional<std::vector<unsigned char>> ReadBytes(std::string_view path,
                                                               std::initializer_list<std::string_view> exts);

    // Loads the file a resource path resolves to: `load` gets its name and bytes and says whether they
    // load (the reason in *why, when it has one to add to what it logged). A package's copy that does
    // not load does not take the file away: an error names the package and the file, and the shipped
    // copy of the same path is loaded instead (`shipped` true). False when no copy loads. This is the
    // one place that decides between a package and the shipped store for everything that is parsed.
    using LoadAttempt = std::function<bool(const std::string& name, const std::string& bytes, bool shipped,
                                           std::string* why)>;
    static bool LoadResolved(std::string_view path, std::initializer_list<std::string_view> exts,
                             const LoadAttempt& load);
    // Off: a package's copy that does not load is the answer (the content check judges the update as
    // players would get it without the safety net). On by default.
    static void SetShippedFallback(bool on);
    // A name as `Resolve` gives it, read from the overlay or, with `shipped`, from the assets folder only.
    static std::optional<std::string> ReadName(const std::string& name, bool shipped = false);
    // The package serving a resolved name; "" for the assets folder.
    static std::string PackageOf(std::string_view name);
    // Every file under `folder` ("prefab", "" for all), overlay and assets folder together, as names
    // relative to the assets folder with their extensions; sorted, each once.
    static std::vector<std::string> ListFiles(std::string_view folder);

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
