/*
 * Moves the dock character by held controls or by a tap. Held controls set direction, which
 * LateUpdate turns into steps, while a tap hands the position to a tween that runs ClickGoFishing
 * on arrival. isMoving keeps the two apart, since both write the same local x. Trigger contacts
 * report the current spot to DockHud, and PlayerAnim picks the frames for either kind of walk.
 */
#include "fishing/PlayerMove.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/DockHud.h"
#include "core/GameStatus.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "frame/KeyCapture.h"
#include "frame/SoundManager.h"
#include "frame/ViewBase.h"
#include "localization/LocalInit.h"

namespace tl {

TL_REGISTER_COMPONENT(PlayerMove);

Ref<PlayerMove> PlayerMove::Instance;

void PlayerMove::Reflect(Reflector& r) {
    r("speed", speed);
    r("feedIcon", feedIcon);
    r("colliderFishing", colliderFishing);
    r("colliderScrape", colliderScrape);
    r("colliderFeed", colliderFeed);
    r("roleIcon", roleIcon);
    r("idleFrame", idleFrame);
    r("walkFrames", walkFrames);
    r("frameTime", frameTime);
    r("tFeed", tFeed);
    r("keyboard", keyboard);
}

void PlayerMove::Awake() {
    Instance = this;
    trans = node();
}

void PlayerMove::OnDestroy() {
    // A newer instance may have taken over in Awake, so only the current holder clears the
    // reference.
    if (Instance == this) Instance.Reset();
}

int PlayerMove::SpotOf(const std::string& name) {
    if (name == "colliderFishing") return Fishing;
    if (name == "colliderScrape") return Scrape;
    if (name == "colliderFeed") return Feed;
    return None;
}

// customersBusy stays null until somebody sets it, so it is tested before the call.
bool PlayerMove::Blocked() {
    return ViewBase::ContentShowing("ScrapeView") || ViewBase::ContentShowing("HelpView") ||
           (customersBusy && customersBusy());
}

// With down false the direction becomes 0 whichever way the walk went, so HandleKeys can use
// MoveLeft(false) as a plain stop.
void PlayerMove::MoveLeft(bool down) {
    direction = down ? -1 : 0;
    PlayerAnim(direction);
}

void PlayerMove::MoveRight(bool down) {
    direction = down ? 1 : 0;
    PlayerAnim(direction);
}

void PlayerMove::PlayerAnim(int direct) {
    std::string next = direct == 0 ? "idle" : "walk";
    // Only a change of animation rewinds the frames; asking for "walk" again, say to turn round,
    // keeps the cycle running.
    if (next != animation) {
        animation = next;
        frame_ = 0;
        frameClock_ = 0;
        if (roleIcon)
            roleIcon->sprite = animation == "walk" && !walkFrames.empty() ? walkFrames[0] : idleFrame;
    }
    // Standing still leaves flipX alone, so the figure keeps facing the way it last walked.
    if (direct != 0 && roleIcon) roleIcon->flipX = direct < 0;
}

void PlayerMove::Update() {
    if (keyboard) HandleKeys();
    AnimateFigure();
}

void PlayerMove::AnimateFigure() {
    // The empty check also protects the modulo below from a zero size.
    if (!roleIcon || animation != "walk" || walkFrames.empty()) return;
    frameClock_ += Time::deltaTime();
    if (frameClock_ < frameTime) return;
    // The surplus is dropped, so at most one frame passes per update: with frameTime 0.15 and
    // updates of 0.06 s the clock reads 0.06, 0.12, 0.18 and the picture changes on the third.
    frameClock_ = 0;
    frame_ = (frame_ + 1) % walkFrames.size();
    roleIcon->sprite = walkFrames[frame_];
}

// Outside a cast the keys walk; during one a key press only stops the walk (the cast steers instead).
void PlayerMove::HandleKeys() {
    if (KeyCapture::Taken()) {  // a pop-up over the dock has the keys
        if (direction != 0) MoveLeft(false);
        return;
    }
    bool fishing = GameStatus::Fishing();
    bool leftDown = Input::GetKeyDown(KeyCode::A) || Input::GetKeyDown(KeyCode::LeftArrow);
    bool rightDown = Input::GetKeyDown(KeyCode::D) || Input::GetKeyDown(KeyCode::RightArrow);
    if (leftDown)
        MoveLeft(!fishing);
    else if (rightDown)
        MoveRight(!fishing);
    // Releases are handled after presses, so a key pressed and released within one frame ends in a
    // stop.
    if (Input::GetKeyUp(KeyCode::A) || Input::GetKeyUp(KeyCode::LeftArrow)) MoveLeft(false);
    if (Input::GetKeyUp(KeyCode::D) || Input::GetKeyUp(KeyCode::RightArrow)) MoveRight(false);
}

void PlayerMove::LateUpdate() {
    if (direction == 0 || isMoving) return;
    if (GameStatus::Fishing()) {
        direction = 0;
        return;
    }
    deltaTime = Time::deltaTime();
    glm::vec3 p = trans->localPosition();
    float x = p.x + speed * static_cast<float>(direction) * deltaTime;
    // The two spots may lie in either order, and std::clamp needs low before high, hence min and
    // max: spots at 4 and -6 give the range -6 to 4. If either spot is missing, x serves as its
    // own bound and the walk is unlimited.
    float lo = colliderFishing ? colliderFishing->localPosition().x : x;
    float hi = colliderFeed ? colliderFeed->localPosition().x : x;
    x = std::clamp(x, std::min(lo, hi), std::max(lo, hi));
    pos = glm::vec3(x, p.y, 0);
    trans->SetLocalPosition(pos);
}

void PlayerMove::OnTriggerEnter2D(Collider2D* other) {
    int spot = SpotOf(other->node()->name);
    if (spot != None && DockHud::Instance) DockHud::Instance->RefreshActionUI(spot);
}

void PlayerMove::OnTriggerExit2D(Collider2D* other) {
    if (SpotOf(other->node()->name) != None && DockHud::Instance) DockHud::Instance->RefreshActionUI(0);
}

void PlayerMove::ClickMoveTo(int index) {
    if (isMoving || GameStatus::Fishing()) return;
    double now = Time::time();
    if (clickTime > now) return;
    // The lock is taken before Blocked is asked, so a refused tap uses it up too: after a tap at
    // 10.0 s the next one counts from 10.5 s.
    clickTime = now + kTapLock;
    if (Blocked()) return;
    Ref<Node> target = index == Scrape ? colliderScrape : index == Fishing ? colliderFishing : colliderFeed;
    if (!target) return;
    isMoving = true;
    glm::vec3 a = target->position(), b = trans->position();
    // Nearness is measured in world space without z. Within kArrived the spot's action runs at
    // once, with no tween.
    if (glm::length(glm::vec2(a.x - b.x, a.y - b.y)) < kArrived) {
        PlayerAnim(0);
        isMoving = false;
        if (DockHud::Instance) DockHud::Instance->ClickGoFishing();
    } else {
        PlayerAnim(target->localPosition().x > trans->localPosition().x ? 1 : -1);
        Ref<Node> self = trans;
        // The spot's local x becomes the walker's own, as in LateUpdate's limits, so both must
        // share the same parent space.
        float to = target->localPosition().x;
        Ref<PlayerMove> me(this);
        // The start is captured when the tween begins, as the tweening library does for its moves.
        auto start = std::make_shared<float>(trans->localPosition().x);
        Tween::Make(
            self.get(), kWalkTime,
            [self, start] {
                if (self) *start = self->localPosition().x;
            },
            [self, to, start](float k) {
                if (!self) return;
                glm::vec3 p = self->localPosition();
                // Only x is interpolated, while y and z are read afresh at each step. From -2 to
                // 3, k = 0.4 gives -2 + 5 * 0.4 = 0.
                self->SetLocalPosition(glm::vec3(*start + (to - *start) * k, p.y, p.z));
            })
            .OnComplete([me] {
                if (!me) return;
                me->PlayerAnim(0);
                // Cleared before the action, as in the branch without a walk, so that
                // ClickGoFishing finds the walker free.
                me->isMoving = false;
                if (DockHud::Instance) DockHud::Instance->ClickGoFishing();
            });
    }
    SoundManager::Play("Walk");
}

void PlayerMove::SetFeedIcon(const SpritePtr& sprite, int index) {
    if (feedIcon) feedIcon->sprite = sprite;
    if (tFeed) tFeed->text = LocalInit::Text(index == 3 ? "feed" : "help");
}

void PlayerMove::SetRoleSpriteAndAnimation(SpriteRenderer* icon, SpritePtr idle,
                                           std::vector<SpritePtr> walk) {
    roleIcon = icon;
    idleFrame = std::move(idle);
    walkFrames = std::move(walk);
    // An emptied name makes PlayerAnim see a change, so the new skin's picture appears at once;
    // otherwise an idle figure would keep the old sprite.
    animation.clear();
    PlayerAnim(direction);
}

}  // namespace tl
