/*
 * Holds a material's named values in one map per kind and fills them from JSON. Load reads a
 * resource file and shares one object per path among its holders, while the field reader either
 * goes through Load for a path or builds a separate material from an inline object. Both routes
 * parse with ReadJson, and the getters answer a default for names that were not set.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"

namespace tl {

bool Material::HasProperty(const std::string& n) const {
    return floats_.count(n) || colors_.count(n) || offsets_.count(n) || textures_.count(n);
}
float Material::GetFloat(const std::string& n, float d) const {
    auto it = floats_.find(n);
    return it == floats_.end() ? d : it->second;
}
void Material::SetFloat(const std::string& n, float v) { floats_[n] = v; }
Color Material::GetColor(const std::string& n, Color d) const {
    auto it = colors_.find(n);
    return it == colors_.end() ? d : it->second;
}
void Material::SetColor(const std::string& n, Color c) { colors_[n] = c; }
glm::vec2 Material::GetTextureOffset(const std::string& n) const {
    auto it = offsets_.find(n);
    return it == offsets_.end() ? glm::vec2(0) : it->second;
}
void Material::SetTextureOffset(const std::string& n, glm::vec2 o) { offsets_[n] = o; }
std::shared_ptr<Texture> Material::GetTexture(const std::string& n) const {
    auto it = textures_.find(n);
    return it == textures_.end() ? nullptr : it->second;
}
void Material::SetTexture(const std::string& n, std::shared_ptr<Texture> t) {
    textures_[n] = std::move(t);
    // Gives the texture an offset entry but keeps one already set, so the order of "offsets" and
    // "textures" in a file does not matter.
    offsets_.try_emplace(n, glm::vec2(0));
}

// Entries are applied as they are met, so after a failure those read before the bad one stay in
// the maps. Names already present are overwritten and the rest kept.
bool Material::ReadJson(const Json& j, std::string& error) {
    if (!j.is_object()) return error = "a material is a JSON object", false;
    for (auto& [k, v] : j.items()) {
        if (k == "shader" && v.is_string()) {
            shader = v.get<std::string>();
        } else if (k == "floats" && v.is_object()) {
            for (auto& [n, f] : v.items()) {
                if (!f.is_number()) return error = "material float " + n + " is not a number", false;
                floats_[n] = f.get<float>();
            }
        } else if (k == "colors" && v.is_object()) {
            for (auto& [n, c] : v.items()) {
                Color col;
                if (!c.is_string() || !Color::Parse(c.get<std::string>(), col))
                    return error = "material colour " + n + " is not \"#RRGGBB[AA]\"", false;
                colors_[n] = col;
            }
        } else if (k == "offsets" && v.is_object()) {
            for (auto& [n, o] : v.items()) {
                if (!o.is_array() || o.size() != 2)
                    return error = "material offset " + n + " is not [x, y]", false;
                offsets_[n] = {o[0].get<float>(), o[1].get<float>()};
            }
        } else if (k == "textures" && v.is_object()) {
            for (auto& [n, t] : v.items()) {
                auto tex = t.is_string() ? Texture::Load(t.get<std::string>()) : nullptr;
                if (!tex) return error = "material texture " + n + " not found", false;
                SetTexture(n, tex);
            }
        } else if (k != "name") {
            // A known section of the wrong type lands here too: "floats": 3 is reported as an
            // unknown entry. "name" is accepted but ignored, as Load takes the name from the path.
            return error = "unknown material entry " + k, false;
        }
    }
    return true;
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
    // Weak entries let a material go once its last holder drops it; a later Load reads the file
    // again. While it lives, a value set through one holder shows for all of them.
    static std::unordered_map<std::string, std::weak_ptr<Material>> cache;
    std::string key(path);
    if (auto it = cache.find(key); it != cache.end())
        if (auto m = it->second.lock()) return m;
    auto text = AssetStore::ReadText(path);
    if (!text) return nullptr;
    auto j = Json::parse(*text, nullptr, false);
    auto m = std::make_shared<Material>();
    std::string err;
    if (j.is_discarded() || !m->ReadJson(j, err)) {
        LogError("material " + key + ": " + (err.empty() ? "not JSON" : err));
        return nullptr;
    }
    m->path = key;
    // "Materials/Fog" gives "Fog"; without a slash, npos + 1 wraps to 0 and the whole key is the
    // name.
    m->name = key.substr(key.find_last_of('/') + 1);
    cache[key] = m;
    return m;
}

void FieldIO<MaterialPtr>::Read(const Json& j, MaterialPtr& v, LoadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        v = nullptr;
    } else if (j.is_string()) {
        v = Material::Load(j.get<std::string>());
        if (!v) ctx.Error("no material found at " + j.get<std::string>());
    } else {
        v = std::make_shared<Material>();
        std::string err;
        // On an error the field keeps the new material with whatever was read before the bad
        // entry.
        if (!v->ReadJson(j, err)) ctx.Error(err);
    }
}
void FieldIO<MaterialPtr>::Write(Json& j, const MaterialPtr& v) {
    if (!v) {
        j = nullptr;
    } else if (!v->path.empty()) {
        j = v->path;
    } else {
        j = Json::object();
        j["shader"] = v->shader;
    }
}

}  // namespace tl
