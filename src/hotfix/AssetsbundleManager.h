#pragma once
// AssetsbundleManager: the asset packages the hot update has opened, by package name.
//
//     AssetsbundleManager::AddBundle("Image", AssetPackage::OpenFile(file));
//     auto coin = AssetsbundleManager::GetSprite("image/icons", "Textures/Coin");  // "coin" in "image"
//
// Names are kept in lower case and the first package registered under a name stays. While any package
// is registered, the asset store serves the files of the registered packages before the assets folder
// (the earliest registered package that holds a file wins), so a package replaces a shipped picture,
// table, prefab, scene or sound under the same path.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/pack/AssetPackage.h"
#include "engine/render/Sprite.h"

namespace tl {

class Node;

class AssetsbundleManager {
public:
    // Ignored when the key is already taken or the package is null.
    static void AddBundle(std::string_view key, std::unique_ptr<AssetPackage> bundle);
    // Closes every package and marks every asset loaded through the look-ups below as unloaded.
    static void ClearBundle();
    static AssetPackage* GetAssetBundle(std::string_view key);
    static size_t Count();

    // The package is `bundlePath` up to its first '/', the asset is `assetsName` after its last '/'; the
    // asset is the package's file of that name (any folder, extension of the kind). None when missing.
    static Node* GetObject(std::string_view bundlePath, std::string_view assetsName);
    static std::shared_ptr<Sprite> GetSprite(std::string_view bundlePath, std::string_view assetsName);
    static std::shared_ptr<Texture> GetTexture2D(std::string_view bundlePath, std::string_view assetsName);
    static std::shared_ptr<AudioClip> GetAudioClip(std::string_view bundlePath, std::string_view assetsName);
    // The whole text; empty when the package or the text is missing.
    static std::string GetTextAssets(std::string_view bundlePath, std::string_view assetsName);

    // Development look-up in the assets folder's "HotFixAssets/<bundlePath>": the first file (".meta"
    // skipped) whose name without extension, lower-cased, equals `assetsName`, as "Assets/..."; "" when
    // none.
    static std::string GetEditorPath(std::string_view bundlePath, std::string_view assetsName);
};

}  // namespace tl
