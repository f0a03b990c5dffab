#pragma once
// CustomerManager: the feeding spot. One customer waits at a time with a hunger; the player feeds it
// the piece of meat nearest to the remaining hunger, an advertisement can feed it full with a single
// piece, a help customer is paid for the share of its barnacles cleaned. A satisfied customer pays
// through the coin reward screen and the next one is drawn, weighted, from the unlocked customers;
// serving the newest unlocked customer unlocks one more. The current customer and its remaining hunger
// live in the area's save, so a half-fed customer survives a restart.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace tl {

class Node;
class Customer;
struct FishData;
struct ICustomerConfig;

class CustomerManager : public Component {
    TL_COMPONENT_TYPE(CustomerManager)
public:
    static constexpr float kThrowTime = 0.6f;
    static constexpr float kAfterFood = 0.4f;
    static constexpr float kArcHeight = 0.8f;
    static constexpr float kNextDelay = 1.3f;
    static constexpr float kBusyTipOffset = 100;
    static constexpr int kNeedsHelp = 2;
    static constexpr int kAllFoodFish = 11015;  // this fish's meat always shows as the richest food
    static constexpr int kHelpWarnings = 3;
    static constexpr const char* kInappropriateKey = "inappropriateCount";

    static Ref<CustomerManager> Instance;

    Ref<Node> customerParent;
    Ref<Node> startFeed;
    Ref<Node> moneyTemplate;
    Ref<Customer> customer;
    std::shared_ptr<const ICustomerConfig> customerConfig;
    bool isBusy = false;
    int nowSortID = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    void ClickFeed();
    void ClickFeedWithAd();
    void FeedWithAd();
    void ClickHelp();
    void HelpBack(float ratio);
    void GetNextCustomer();
    void ShowBusyTip();
    void GetMoney(int num);
    // Index in the bag's meat of the piece nearest to `target`, the earliest of equals; -1 when empty.
    int GetClosestMeat(int target);
    std::string LoadFood(const FishData& data) const;
    // Shows the customer of nowSortID, drawing one first when it is 0 or less; `arrive` plays the
    // arrival of a customer drawn before (the next one, drawn when the last one left).
    void CreateCustomer(bool arrive = false);
    // Draws the next customer and saves it as the current one with its full hunger.
    bool DrawCustomer();
    void GetRandomCustomer();

    // cash × ratio in single precision, to the nearest whole number with halves to the even neighbour.
    static int HelpCoins(int cash, float ratio);
    static std::string FoodPath(int fishId, int value);

private:
    // Throws a copy of `foodPath` from the player's side to the customer; `arrived` runs on landing.
    void Throw(const std::string& foodPath, std::function<void()> arrived);
    void Fly(Node* object, Node* from, Node* to, std::function<void()> arrived);
    void OpenHelp();
};

}  // namespace tl
