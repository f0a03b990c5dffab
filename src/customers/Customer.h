#pragma once
// Customer: one customer's figure at the feeding spot. Arrives from the sky or out of the water on its
// rock, shows its name with the remaining hunger and a hunger bar, leans in to eat, and leaves the way
// it came. The manager gives it its table row right after the copy is placed.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tl {

class Node;
class SpriteRenderer;
class TextMesh;
struct ICustomerConfig;

enum class CustomerFrom { sky = 0, water = 1 };

class Customer : public Component {
    TL_COMPONENT_TYPE(Customer)
public:
    static constexpr float kComeTime = 1.f;
    static constexpr float kRockRiseTime = 0.6f;
    static constexpr float kLeaveTime = 1.5f;
    static constexpr float kRockSinkDelay = 0.8f;
    static constexpr float kRockSinkTime = 0.5f;
    static constexpr float kRockDepth = -3.f;
    static constexpr float kEatStep = 0.1f;
    static constexpr float kEffectTime = 0.25f;

    CustomerFrom cFrom = CustomerFrom::water;
    std::shared_ptr<const ICustomerConfig> customerConfig;
    Ref<Node> feedPos;
    Ref<Node> customer;
    Ref<Node> rock;
    std::string autoCome = "cutomerCome";
    std::string autoEat = "customerEat";
    std::string autoLeave = "WalkAwaySplash";
    Ref<TextMesh> textName;
    Ref<SpriteRenderer> progress;  // its parent is the bar's frame
    Ref<Node> effect;
    // The figure and its frames: idle while waiting, eat while chewing, happy once fed.
    Ref<SpriteRenderer> figure;
    SpritePtr idleFrame, eatFrame, happyFrame;

    void Reflect(Reflector& r) override;

    void AppearImmediately();
    void OnCome();
    void OnLeave();
    void RefreshName();
    void RefreshProgree(float value);
    void GetFood();
    // The figure's look: the happy frame stays until the customer leaves.
    void ShowHappy();

    // The label text: the name, then ":" and the remaining hunger unless the customer needs help.
    static std::string NameText(const std::string& name, int type, float hunger);
    static float BarWidth(float value, int degree);

private:
    void SetLabelAndBar(bool shown);
    void SetFrame(const SpritePtr& frame);
    float barLeft_ = 0;
    bool barLeftKnown_ = false;
};

}  // namespace tl
