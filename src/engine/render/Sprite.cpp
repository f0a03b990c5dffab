/*
 * Turns resource paths into shared sprites and registers sprite and texture loading with
 * AssetStore. A sprite load first tries a cache of weak references; on a miss it loads the
 * texture, wraps it whole with default settings, lets a JSON sidecar override them and caches the
 * result. The field readers and writers at the end go through the same loads, so a prefab stores
 * just a path.
 */
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"

namespace tl {
namespace {

// Weak entries, so the cache keeps no sprite alive; an expired one stays until its path loads
// again and overwrites it.
std::unordered_map<std::string, std::weak_ptr<Sprite>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<Sprite>> c;
    return c;
}

// Pivot, scale and border from the picture's sidecar, when it has one; from beside the copy the
// picture was read from (the shipped one's when a package's did not decode).
void ReadSidecar(const Texture& tex, Sprite& s) {
    const std::string& file = tex.file();
    if (file.empty()) return;
    std::string stem = file;
    // The dot must come after the last slash: "a.b/name" keeps its full stem, while "a/name.png"
    // becomes "a/name".
    if (auto dot = stem.rfind('.'); dot != std::string::npos && stem.find('/', dot) == std::string::npos)
        stem.resize(dot);
    std::string rel;
    std::optional<std::string> text;
    // The first name found wins, so "name.png.meta" hides "name.meta", even if it then fails to
    // read or parse.
    for (std::string cand : {file + ".meta", stem + ".meta"}) {
        if (tex.shipped() ? !AssetStore::Find(cand, {""}) : !AssetStore::Exists(cand, {""})) continue;
        rel = cand;
        text = AssetStore::ReadName(tex.shipped() ? cand : *AssetStore::Resolve(cand, {""}), tex.shipped());
        break;
    }
    if (!text) return;
    auto j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        LogError("sprite sidecar is not a JSON object: " + rel);
        return;
    }
    // Each key is checked by itself; one that is missing or has the wrong shape leaves the value
    // Create gave.
    if (auto p = j.find("pivot"); p != j.end() && p->is_array() && p->size() == 2)
        s.pivot = {p->at(0).get<float>(), p->at(1).get<float>()};
    if (auto p = j.find("pixelsPerUnit"); p != j.end() && p->is_number() && p->get<float>() > 0)
        s.pixelsPerUnit = p->get<float>();
    if (auto p = j.find("border"); p != j.end() && p->is_array() && p->size() == 4)
        s.border = {p->at(0).get<float>(), p->at(1).get<float>(), p->at(2).get<float>(),
                    p->at(3).get<float>()};
}

// Initialising this constant is what registers the loaders; its value carries nothing.
const bool kLoaders = [] {
    AssetStore::RegisterLoader<Sprite>([](std::string_view p) { return Sprite::Load(p); });
    AssetStore::RegisterLoader<Texture>([](std::string_view p) { return Texture::Load(p); });
    return true;
}();

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> tex, glm::vec4 rect, glm::vec2 pivot,
                                       float ppu, glm::vec4 border) {
    if (!tex) return nullptr;
    auto s = std::make_shared<Sprite>();
    // A zero or negative width or height selects everything: a 256 x 128 texture gives {0, 0, 256,
    // 128}. This and the name must be read before tex is moved from.
    if (rect.z <= 0 || rect.w <= 0) rect = {0, 0, float(tex->width()), float(tex->height())};
    s->name = tex->name;
    s->texture = std::move(tex);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = ppu > 0 ? ppu : 100;
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    std::string key(path);
    // A live pointer is not enough: the sprite and its texture must both still report alive,
    // otherwise the picture is loaded afresh and the entry replaced.
    if (auto it = Cache().find(key); it != Cache().end())
        if (auto s = it->second.lock(); s && s->alive() && s->texture && s->texture->alive()) return s;
    auto tex = Texture::Load(path);
    if (!tex) return nullptr;
    auto s = Create(tex);
    s->path = key;
    auto slash = key.find_last_of('/');
    s->name = slash == std::string::npos ? key : key.substr(slash + 1);
    ReadSidecar(*tex, *s);
    Cache()[key] = s;
    return s;
}

// Null or "" clears the field, a non-string reports an error and leaves it as it was, and a path
// without a picture leaves it null with an error.
void FieldIO<SpritePtr>::Read(const Json& j, SpritePtr& v, LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) return ctx.Error("expected a sprite path, got " + std::string(j.type_name()));
    v = Sprite::Load(j.get<std::string>());
    if (!v) ctx.Error("no picture found at " + j.get<std::string>());
}
// Create sets no path, only Load does.
void FieldIO<SpritePtr>::Write(Json& j, const SpritePtr& v) { j = v ? v->path : std::string(); }

void FieldIO<TexturePtr>::Read(const Json& j, TexturePtr& v, LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) return ctx.Error("expected a texture path, got " + std::string(j.type_name()));
    v = Texture::Load(j.get<std::string>());
    if (!v) ctx.Error("no picture found at " + j.get<std::string>());
}
void FieldIO<TexturePtr>::Write(Json& j, const TexturePtr& v) { j = v ? v->path : std::string(); }

}  // namespace tl
