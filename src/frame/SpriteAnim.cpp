/*
 * Steps through a named list of pictures on a countdown. PlayAnim picks the list and shows its
 * first picture, then LateUpdate runs _speed down and shows the picture at index each time it
 * expires. nowAnim points into anims, so that vector must not be resized or reordered while an
 * animation is selected.
 */
#include "frame/SpriteAnim.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace tl {

TL_REGISTER_COMPONENT(SpriteAnim);

void FieldIO<SpriteAnim::AnimSprite>::Read(const Json& j, SpriteAnim::AnimSprite& v, LoadContext& ctx) {
    if (!j.is_object())
        return ctx.Error("an animation is {\"name\", \"speed\", \"finishHide\", \"sprites\"}");
    for (auto& [k, val] : j.items()) {
        if (k == "name")
            FieldIO<std::string>::Read(val, v.name, ctx);
        else if (k == "speed")
            FieldIO<float>::Read(val, v.speed, ctx);
        else if (k == "finishHide")
            FieldIO<bool>::Read(val, v.finishHide, ctx);
        else if (k == "sprites")
            FieldIO<std::vector<SpritePtr>>::Read(val, v.sprites, ctx);
        else
            ctx.Error("unknown animation field \"" + k + "\"");
    }
}

void FieldIO<SpriteAnim::AnimSprite>::Write(Json& j, const SpriteAnim::AnimSprite& v) {
    j = Json::object();
    j["name"] = v.name;
    j["speed"] = v.speed;
    j["finishHide"] = v.finishHide;
    FieldIO<std::vector<SpritePtr>>::Write(j["sprites"], v.sprites);
}

void SpriteAnim::Reflect(Reflector& r) {
    r("icon", icon);
    r("iconUI", iconUI);
    r("anims", anims);
    r("nowName", nowName);
}

void SpriteAnim::Start() { PlayAnim(nowName); }

void SpriteAnim::Show(const SpritePtr& s) {
    if (SpriteRenderer* r = icon.get()) r->sprite = s;
    if (Image* i = iconUI.get()) i->sprite = s;
}

// The first matching name wins. An unknown name leaves nowAnim null, which stops LateUpdate. The
// zero countdown makes the next LateUpdate show picture 0 and start its full time.
void SpriteAnim::PlayAnim(const std::string& name) {
    _speed = 0;
    index = 0;
    nowAnim = nullptr;
    for (auto& a : anims)
        if (a.name == name) {
            nowAnim = &a;
            break;
        }
    if (!nowAnim) {
        LogError("没有找到动画：" + name);
        return;
    }
    if (!nowAnim->sprites.empty()) Show(nowAnim->sprites[0]);
}

void SpriteAnim::LateUpdate() {
    if (nowName.empty() || !nowAnim || nowAnim->speed <= 0 || nowAnim->sprites.empty()) return;
    _speed -= Time::deltaTime();
    if (_speed > 0) return;
    // Restarts from the full time without carrying the overshoot: at speed 0.1 with 0.04 s frames,
    // the picture changes every third frame.
    _speed = nowAnim->speed;
    int n = static_cast<int>(nowAnim->sprites.size());
    if (index < n) {
        // An empty slot keeps the previous picture up but still uses its turn.
        if (nowAnim->sprites[index]) Show(nowAnim->sprites[index]);
        ++index;
        // With three pictures and finishHide, index stays at 3, so hiding waits one more countdown
        // and the last picture gets its full time.
        if (index >= n && !nowAnim->finishHide) index = 0;
    } else {
        index = 0;
        node()->SetActive(false);
        Show(nowAnim->sprites[0]);
    }
}

}  // namespace tl
