/*
 * Moves one customer's figure through arrival, feeding and departure with tweens, and keeps its
 * label, bar and frame in step. OnCome or AppearImmediately puts it in place, GetFood and
 * RefreshProgree serve the feeding, and OnLeave ends by destroying the node. The manager's isBusy
 * flag is shared: an arrival clears it once the figure stands in place, while OnLeave only sets
 * it. customerConfig supplies the name, the type and the full hunger, so it should be set before
 * these calls.
 */
#include "customers/Customer.h"

#include <algorithm>
#include <cmath>

#include "config/ICustomerConfig.h"
#include "customers/CustomerManager.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "frame/SoundManager.h"
#include "localization/LocalInit.h"

namespace tl {

TL_REGISTER_COMPONENT(Customer);

namespace {

// The customer type that shows its name alone, with neither a hunger number nor a bar.
constexpr int kNeedsHelp = 2;

void SetBusy(bool busy) {
    if (CustomerManager::Instance) CustomerManager::Instance->isBusy = busy;
}

// 12 prints as "12" and 3.5 as "3.5".
std::string Number(float v) {
    // Whole hunger values print without decimals; a part-fed value keeps one.
    if (std::floor(v) == v) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

void Customer::Reflect(Reflector& r) {
    r("cFrom", cFrom);
    r("feedPos", feedPos);
    r("customer", customer);
    r("rock", rock);
    r("autoCome", autoCome);
    r("autoEat", autoEat);
    r("autoLeave", autoLeave);
    r("textName", textName);
    r("progress", progress);
    r("effect", effect);
    r("figure", figure);
    r("idleFrame", idleFrame);
    r("eatFrame", eatFrame);
    r("happyFrame", happyFrame);
}

std::string Customer::NameText(const std::string& name, int type, float hunger) {
    if (type == kNeedsHelp) return name;
    return name + ":" + Number(hunger);
}

// Share of the full hunger from 0 to 1: 15 of 20 gives 0.75. A degree of 0 or less gives an empty
// bar and avoids the division.
float Customer::BarWidth(float value, int degree) {
    if (degree <= 0) return 0;
    return std::clamp(value / static_cast<float>(degree), 0.f, 1.f);
}

void Customer::SetLabelAndBar(bool shown) {
    if (textName) textName->node()->SetActive(shown);
    // Without a customerConfig the type is unknown and the bar follows shown.
    bool bar = shown && !(customerConfig && customerConfig->type == kNeedsHelp);
    if (progress && progress->node()->parent()) progress->node()->parent()->SetActive(bar);
}

// A missing frame keeps the present picture, so a figure with only some of its frames still shows.
void Customer::SetFrame(const SpritePtr& frame) {
    if (figure && frame) figure->sprite = frame;
}

// The label and bar stay hidden and the manager stays busy until the path ends. A customer without
// a moving body has no path to wait for, so both are settled at once.
void Customer::OnCome() {
    node()->SetLocalPosition(glm::vec3(0));
    SetBusy(true);
    SetLabelAndBar(false);
    RefreshName();
    SoundManager::Play(autoCome);
    SetFrame(idleFrame);
    Ref<Customer> self(this);
    if (customer) {
        bool sky = cFrom == CustomerFrom::sky;
        glm::vec3 first = sky ? glm::vec3(20, 20, 0) : glm::vec3(7, -5, 0);
        glm::vec3 second = sky ? glm::vec3(10, 6, 0) : glm::vec3(1, -0.5f, 0);
        customer->SetLocalPosition(first);
        tween::Path(customer.get(), {second, glm::vec3(0)}, kComeTime, true).OnComplete([self] {
            if (!self) return;
            self->SetLabelAndBar(true);
            SetBusy(false);
        });
    } else {
        SetLabelAndBar(true);
        SetBusy(false);
    }
    if (rock) {
        rock->SetLocalPosition(glm::vec3(0, kRockDepth, 0));
        tween::LocalMoveY(rock.get(), 0, kRockRiseTime);
    }
}

// Gives the end state of OnCome without its movement or sound.
void Customer::AppearImmediately() {
    SetBusy(false);
    SetLabelAndBar(true);
    if (customer) customer->SetLocalPosition(glm::vec3(0));
    if (rock) rock->SetLocalPosition(glm::vec3(0));
    SetFrame(idleFrame);
    RefreshName();
}

void Customer::OnLeave() {
    SetBusy(true);
    SetLabelAndBar(false);
    SoundManager::Play(autoLeave);
    // The node is held rather than the component, since it is the node that the end of the path
    // destroys.
    Ref<Node> self = node();
    if (customer) {
        bool sky = cFrom == CustomerFrom::sky;
        std::vector<glm::vec3> path = sky ? std::vector<glm::vec3>{{-5, 8, 0}, {-22, 15, 0}}
                                          : std::vector<glm::vec3>{{-1, -0.3f, 0}, {-3, -5, 0}};
        tween::Path(customer.get(), path, kLeaveTime, true).SetEase(Ease::InSine).OnComplete([self] {
            if (self) Destroy(self.get());
        });
        if (!sky) tween::LocalRotate(customer.get(), {0, 0, 70}, kLeaveTime);
    } else {
        // No path is there to end the customer, so the node goes after the same 1.5 s. The rock
        // needs 0.8 + 0.5 = 1.3 s to sink and is down by then.
        Destroy(node(), kLeaveTime);
    }
    if (rock) tween::LocalMoveY(rock.get(), kRockDepth, kRockSinkTime).SetDelay(kRockSinkDelay);
}

// Shows the full hunger from the table; RefreshProgree puts the remaining value in its place.
void Customer::RefreshName() {
    if (!textName || !customerConfig) return;
    textName->text = NameText(LocalInit::Text(customerConfig->name), customerConfig->type,
                              static_cast<float>(customerConfig->degree));
}

void Customer::RefreshProgree(float value) {
    if (!customerConfig) return;
    if (textName)
        textName->text = NameText(LocalInit::Text(customerConfig->name), customerConfig->type, value);
    if (!progress) return;
    float w = BarWidth(value, customerConfig->degree);
    progress->size = glm::vec2(w, 1.f);
    // The bar empties towards its left end: keep the left edge where the full bar has it.
    Node* bar = progress->node();
    // Measured once, before the bar is first moved; a later measurement would start from the
    // shifted centre and let the bar wander.
    if (!barLeftKnown_) {
        barLeft_ = bar->localPosition().x - bar->localScale().x * 0.5f;
        barLeftKnown_ = true;
    }
    glm::vec3 p = bar->localPosition();
    // The position is the bar's centre, so it moves by half the lost width. With the left edge at
    // -1 and a scale of 2, w = 0.5 puts the centre at -0.5, and the bar reaches from -1 to 0.
    bar->SetLocalPosition({barLeft_ + bar->localScale().x * w * 0.5f, p.y, p.z});
}

void Customer::ShowHappy() { SetFrame(happyFrame); }

// Leans in for 0.1 s, then plays the sound and the effect at the lowest point and straightens up
// for another 0.1 s. Only then does the idle frame return.
void Customer::GetFood() {
    if (!customer) return;
    Ref<Customer> self(this);
    Ref<Node> body = customer;
    SetFrame(eatFrame);
    tween::LocalMoveX(body.get(), -0.4f, kEatStep);
    tween::LocalRotate(body.get(), {0, 0, 6}, kEatStep).OnComplete([self, body] {
        if (!self || !body) return;
        SoundManager::Play(self->autoEat);
        // An effect still showing from the bite before is left to finish its own 0.25 s.
        if (self->effect && !self->effect->activeSelf()) {
            self->effect->SetActive(true);
            Ref<Node> fx = self->effect;
            // The effect's node is captured and passed to the call as well, and is checked again
            // before it is switched off.
            tween::DelayedCall(
                kEffectTime,
                [fx] {
                    if (fx) fx->SetActive(false);
                },
                false, fx.get());
        }
        tween::LocalMoveX(body.get(), 0, kEatStep);
        tween::LocalRotate(body.get(), {0, 0, 0}, kEatStep).OnComplete([self] {
            if (self) self->SetFrame(self->idleFrame);
        });
    });
}

}  // namespace tl
