#pragma once
// Assets by resource path, one cache per kind. A second request for a path is a map look-up; a path with
// no asset logs "没有找到资源：" + path on every request and is never remembered.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace tl {

class Node;

class ResourceManager {
public:
    static ResourceManager& Single();

    // An object template (inert; the caller copies it with Instantiate), or nullptr.
    Node* LoadObject(const std::string& key);
    // `check` judges a package's copy by its kind's rules (AssetStore::ReadText); only a text that
    // passes is cached.
    std::optional<std::string> LoadTextAsset(const std::string& key, const AssetStore::TextCheck& check = {});
    std::shared_ptr<Sprite> LoadSprite(const std::string& key);
    std::shared_ptr<Texture> LoadTexture(const std::string& key);
    std::shared_ptr<AudioClip> LoadAudioClip(const std::string& key);
    // Releases every cached asset and empties the caches.
    void Dispose();
    // The file under assets/ that holds a resource path, with '/' separators; "" when none.
    std::string EditorFilePath(const std::string& key) const;

private:
    std::map<std::string, Ref<Node>> objs;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::shared_ptr<Sprite>> sps;
    std::map<std::string, std::shared_ptr<Texture>> pics;
    std::map<std::string, std::shared_ptr<AudioClip>> audios;
};

}  // namespace tl
