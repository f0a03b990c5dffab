/*
 * Shows the picture that belongs to the current language on a screen image or a world sprite.
 * Enabling the component joins LocalInit's redraw notifications and draws at once, and each later
 * notification runs SetText again. The field readers and writers carry the picture list to and
 * from scene JSON.
 */
#include "localization/LocalImage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "localization/LocalTxtSelf.h"

namespace tl {

TL_REGISTER_COMPONENT(LocalImage);

void FieldIO<LocalImage::Images>::Read(const Json& j, LocalImage::Images& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("an image entry is {\"name\", \"languages\", \"sprite\"}");
    for (auto& [k, val] : j.items()) {
        if (k == "name")
            FieldIO<std::string>::Read(val, v.name, ctx);
        else if (k == "languages")
            ReadLanguageList(val, v.languages, ctx);
        else if (k == "sprite")
            FieldIO<SpritePtr>::Read(val, v.sprite, ctx);
        else
            ctx.Error("unknown image entry field \"" + k + "\"");
    }
}

// Languages go out as plain numbers, a form that ReadLanguageList accepts again.
void FieldIO<LocalImage::Images>::Write(Json& j, const LocalImage::Images& v) {
    j = {{"name", v.name}, {"languages", v.languages}};
    FieldIO<SpritePtr>::Write(j["sprite"], v.sprite);
}

void LocalImage::Reflect(Reflector& r) {
    r("textType", textType);
    r("images", images);
    r("spriteRenderer", spriteRenderer);
    r("image", image);
}

void LocalImage::OnEnable() {
    // Without a LocalInit, Join returns false, so nothing is drawn and no later notification
    // arrives until the component is enabled again.
    if (refresh_.Join(this, &LocalImage::SetText)) SetText();
}

void LocalImage::OnDisable() { refresh_.Leave(); }

void LocalImage::SetText() {
    LocalInit* li = LocalInit::Instance.get();
    if (!li) return;
    language = li->language;
    SpritePtr pic;
    // The first entry listing the language wins, so order matters when two entries name the same
    // one.
    for (auto& e : images)
        if (std::find(e.languages.begin(), e.languages.end(), language) != e.languages.end()) {
            pic = e.sprite;
            break;
        }
    // Entry 0 also steps in when the matching entry has no sprite.
    if (!pic && !images.empty()) pic = images[0].sprite;
    if (!pic) {
        LogError("没有找到对应语言的图片");
        return;
    }
    if (textType == 1) {
        // The component found on this node is kept in the field, so later redraws skip the search.
        if (!spriteRenderer) spriteRenderer = node()->GetComponent<SpriteRenderer>();
        if (SpriteRenderer* s = spriteRenderer.get()) s->sprite = pic;
    } else if (textType == 0) {
        if (!image) image = node()->GetComponent<Image>();
        if (Image* i = image.get()) i->sprite = pic;
    }
}

}  // namespace tl
