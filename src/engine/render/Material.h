#pragma once
// Material: a named effect ("shader") and named properties that the renderers read. No shader language:
// each effect is drawn by engine code that reads these properties:
//   "_Color" (colour)                 multiplies the tint of sprites and images; the darkness colour/alpha
//   "_MainTex" (texture offset)       scrolls the picture (wraps around)
//   "_GrayScale" (float 0..1)         greys the picture out (1 = fully grey)
//   "_GridX", "_GridY", "_Progress"   shows the picture as a grid revealed cell by cell, row by row from
//                                     the top-left, up to _Progress (0..1) of the cells
//   "_CenterX", "_CenterY", "_Radius" the lit circle of DarknessRenderer (view-relative 0..1)
// Files: {"shader": "Darkness", "floats": {"_Radius": 0.2}, "colors": {"_Color": "#000000CC"},
//         "offsets": {"_MainTex": [0, 0]}, "textures": {"_MainTex": "Image/x"}} under a resource path.
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Reflect.h"
#include "engine/render/Texture.h"

namespace tl {

class Material : public Asset {
public:
    explicit Material(std::string shader = "Sprites/Default") : shader(std::move(shader)) {}
    static std::shared_ptr<Material> Load(std::string_view path);
    // Reads the JSON object described above; false with a message on a bad entry.
    bool ReadJson(const Json& j, std::string& error);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string shader;
    std::string name;

    bool HasProperty(const std::string& n) const;
    float GetFloat(const std::string& n, float deft = 0) const;
    void SetFloat(const std::string& n, float v);
    int GetInt(const std::string& n) const { return static_cast<int>(GetFloat(n)); }
    void SetInt(const std::string& n, int v) { SetFloat(n, static_cast<float>(v)); }
    Color GetColor(const std::string& n, Color deft = Color::White()) const;
    void SetColor(const std::string& n, Color c);
    glm::vec2 GetTextureOffset(const std::string& n) const;
    void SetTextureOffset(const std::string& n, glm::vec2 o);
    std::shared_ptr<Texture> GetTexture(const std::string& n) const;
    void SetTexture(const std::string& n, std::shared_ptr<Texture> t);

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    glm::vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(glm::vec2 o) { SetTextureOffset("_MainTex", o); }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, glm::vec2> offsets_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;
// Prefab fields: a resource path, or an inline object as in a material file.
TL_DECLARE_FIELD_IO(MaterialPtr);

}  // namespace tl
