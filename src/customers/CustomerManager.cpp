/*
 * Runs the feeding spot from one customer's arrival to the next. Start shows the saved customer or
 * draws one; feeding lowers the hunger in GameData at once and then plays the throw. At hunger 0,
 * or after help, GetMoney opens the reward screen, whose callback is GetNextCustomer, and that
 * draws, saves and, after a pause, places the next figure. isBusy locks the spot from the moment
 * food is thrown until the customer can be fed again, so each path through the callbacks has to
 * end by releasing it or by passing on to the next customer.
 */
#include "customers/CustomerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/ConfigInit.h"
#include "core/AreaManager.h"
#include "core/DockHud.h"
#include "core/GameStatus.h"
#include "customers/CoinRewardView.h"
#include "customers/Customer.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
#include "fishing/PlayerMove.h"
#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "frame/ViewBase.h"
#include "localization/LocalInit.h"
#include "platform/AdsBridge.h"
#include "platform/RewardAdPoint.h"

namespace tl {

TL_REGISTER_COMPONENT(CustomerManager);

Ref<CustomerManager> CustomerManager::Instance;

namespace {

// Looks Instance up at each call, so the hook given to PlayerMove answers false once the manager
// is gone.
bool ManagerBusy() { return CustomerManager::Instance && CustomerManager::Instance->isBusy; }

}  // namespace

void CustomerManager::Reflect(Reflector& r) {
    r("customerParent", customerParent);
    r("startFeed", startFeed);
    r("moneyTemplate", moneyTemplate);
}

void CustomerManager::Awake() {
    Instance = this;
    PlayerMove::customersBusy = &ManagerBusy;
}

void CustomerManager::OnDestroy() {
    if (Instance == this) Instance.Reset();
}

void CustomerManager::Start() {
    // Takes up the customer left in the save; an id of 0 or less makes CreateCustomer draw one.
    nowSortID = GameData::Single().CustId();
    CreateCustomer();
}

int CustomerManager::HelpCoins(int cash, float ratio) {
    return static_cast<int>(std::nearbyintf(static_cast<float>(cash) * ratio));
}

// The upper bounds are inclusive: a value of 1000 gives food_1, 1001 gives food_2 and 60000 gives
// food_5. The fish id is tested first, so kAllFoodFish ignores its value.
std::string CustomerManager::FoodPath(int fishId, int value) {
    int n = fishId == kAllFoodFish ? 5
            : value <= 1000        ? 1
            : value <= 2000        ? 2
            : value <= 3000        ? 3
            : value <= 59999       ? 4
                                   : 5;
    return "prefab/other/food_" + std::to_string(n);
}

std::string CustomerManager::LoadFood(const FishData& data) const { return FoodPath(data.id, data.value); }

// Returns false without a table or a row, before hunger is set or anything is saved. The reward
// mark of the previous customer is cleared here, in the same save that names its successor, so a
// customer cannot be both replaced and still owed.
bool CustomerManager::DrawCustomer() {
    auto* config = ConfigInit::Instance.get();
    if (!config) return false;
    auto& data = GameData::Single();
    GetRandomCustomer();
    auto row = config->GetCustomerConfigDataBySort(nowSortID);
    if (!row) return false;
    nowSortID = row->sortId;
    data.SetCustHunger(row->degree);
    data.SetCustId(nowSortID);
    data.SetCustRewardDue(0);
    data.SaveData();
    return true;
}

// Three ways in: a fresh draw and a customer announced by `arrive` come with the bell and the
// arrival, while one resumed from the save simply stands there. Any early return leaves the spot
// without a new figure.
void CustomerManager::CreateCustomer(bool arrive) {
    auto* config = ConfigInit::Instance.get();
    if (!config) return;
    auto& data = GameData::Single();
    bool fresh = nowSortID <= 0;
    if (fresh && !DrawCustomer()) return;
    customerConfig = config->GetCustomerConfigDataBySort(nowSortID);
    if (!customerConfig) return;
    nowSortID = customerConfig->sortId;
    int degree = customerConfig->degree;
    // A saved hunger of 0 is a new customer, unless this one ate its fill and was never paid.
    bool owed = !fresh && data.CustHunger() == 0 && data.CustRewardDue() == nowSortID;
    if (data.CustHunger() == 0 && !owed) data.SetCustHunger(degree);
    // A mark that doesn't belong to a fully fed current customer is dropped, so it can't cause a
    // payment later.
    if (!owed && data.CustRewardDue() != 0) data.SetCustRewardDue(0);
    // The saved hunger may exceed the row's degree if the table has changed since; the bar and the
    // feeding expect 0 to degree.
    data.SetCustHunger(std::clamp(data.CustHunger(), 0, degree));

    // For area 2 and customer id 15 this is prefab/customer/2/15.
    std::string path = "prefab/customer/" + std::to_string(AreaManager::CurrentArea()) + "/" +
                       std::to_string(customerConfig->id);
    Node* tmpl = ResourceManager::Single().LoadObject(path);
    if (!tmpl) return;
    Node* copy = Instantiate(tmpl, customerParent ? customerParent.get() : node());
    copy->SetLocalPosition(glm::vec3(0));
    copy->SetLocalScale(glm::vec3(1));
    customer = copy->GetComponentInChildren<Customer>(true);
    if (!customer) {
        LogError(path + " 没有 Customer 组件");
        Destroy(copy);
        return;
    }
    customer->customerConfig = customerConfig;
    if (fresh || arrive) {
        SoundManager::Play("Bell");
        customer->OnCome();
    } else {
        customer->AppearImmediately();
    }
    customer->RefreshProgree(static_cast<float>(data.CustHunger()));
    if (GameStatus::Instance) GameStatus::Instance->needHelp = customerConfig->type == kNeedsHelp;
    if (DockHud::Instance) DockHud::Instance->JustSetFeedIcon();
    // Comes last because GetMoney needs the figure in place: it shows the happy frame and starts
    // the coin from the figure's feedPos.
    if (owed) {
        LogInfo("上次未领取的顾客奖励：" + std::to_string(nowSortID));
        GetMoney(customerConfig->cash);
    }
}

// Unlocks first, then draws. With CustId 4, CustMax 4 and a longer table, CustMax becomes 5 and
// the candidates are 1, 2, 3 and 5; the customer just served is left out so it doesn't come twice
// running.
void CustomerManager::GetRandomCustomer() {
    auto* config = ConfigInit::Instance.get();
    if (!config) return;
    auto& data = GameData::Single();
    int top = config->MaxCustomerSort();
    if (data.CustId() >= data.CustMax()) {
        data.SetCustMax(std::clamp(data.CustMax() + 1, 1, std::max(top, 1)));
        LogInfo("解锁新顾客");
    }
    std::vector<std::shared_ptr<const ICustomerConfig>> candidates;
    long long total = 0;
    for (auto& row : config->GetCustomerConfigDataList())
        if (row->sortId != data.CustId() && row->sortId <= data.CustMax()) {
            candidates.push_back(row);
            total += std::max(row->weight, 0);
        }
    int drawn = 0;
    if (total > 0) {
        int r = Random::Range(0, static_cast<int>(std::min<long long>(total, INT32_MAX)));
        long long sum = 0;
        // Walks the running sum until it passes r. With weights 10, 30 and 60 and r = 25, the sums
        // are 10 and then 40, so the second row is drawn. The strict comparison means a row of
        // weight 0 is never picked.
        for (auto& row : candidates) {
            sum += std::max(row->weight, 0);
            if (sum > r) {
                drawn = row->sortId;
                break;
            }
        }
    }
    // With no candidate, or only zero weights, drawn is still 0 and the clamp falls back to
    // customer 1.
    nowSortID = std::clamp(drawn, 1, std::max(top, 1));
    data.SetCustId(nowSortID);
    LogInfo("随机顾客：" + std::to_string(nowSortID) + " 1-" + std::to_string(data.CustMax()));
}

void CustomerManager::ShowBusyTip() { Tips::Show(LocalInit::Text("enjoyingfood"), kBusyTipOffset); }

// Distance counts in both directions, so a piece may exceed the target: for 500 and pieces of 300,
// 650 and 700 the gaps are 200, 150 and 200, and index 1 wins. The gap is taken in 64 bits so the
// subtraction can't overflow.
int CustomerManager::GetClosestMeat(int target) {
    auto& meats = GameData::Single().FishMeats();
    int best = -1;
    long long bestGap = 0;
    for (size_t i = 0; i < meats.size(); ++i) {
        long long gap = std::llabs(static_cast<long long>(meats[i]->value) - target);
        if (best < 0 || gap < bestGap) {
            best = static_cast<int>(i);
            bestGap = gap;
        }
    }
    if (best >= 0)
        LogInfo("最接近的肉类：" + std::to_string(meats[best]->id) + " " +
                std::to_string(meats[best]->value));
    return best;
}

// The path bends through a point midway between the ends and 0.8 above the higher one: from y 1 to
// y 2.5 the top is at 3.3. A missing start falls back to this node and a missing end to the start,
// so `arrived` still runs. The object is destroyed on landing.
void CustomerManager::Fly(Node* object, Node* from, Node* to, std::function<void()> arrived) {
    glm::vec3 a = from ? from->position() : node()->position();
    glm::vec3 b = to ? to->position() : a;
    object->SetPosition(a);
    glm::vec3 top((a.x + b.x) / 2, std::max(a.y, b.y) + kArcHeight, 0);
    Ref<Node> obj = object;
    tween::Path(object, {top, b}, kThrowTime).OnComplete([obj, arrived = std::move(arrived)] {
        if (obj) Destroy(obj.get());
        arrived();
    });
}

void CustomerManager::Throw(const std::string& foodPath, std::function<void()> arrived) {
    Node* tmpl = ResourceManager::Single().LoadObject(foodPath);
    Node* to = customer ? customer->feedPos.get() : nullptr;
    // Nothing to show, but the caller has already set isBusy and taken the meat, so its
    // continuation must still run.
    if (!tmpl || !customer) {
        arrived();
        return;
    }
    Node* food = Instantiate(tmpl, node());
    Fly(food, startFeed.get(), to, std::move(arrived));
}

void CustomerManager::ClickFeed() {
    if (isBusy) return ShowBusyTip();
    auto& data = GameData::Single();
    if (data.FishMeatCount() <= 0) return Tips::Show(LocalInit::Text("nomeat"));
    if (!customerConfig || !customer) return;
    isBusy = true;
    int index = GetClosestMeat(data.CustHunger());
    // Taken out of the list before RemoveMeat changes it, as the piece's value is still needed
    // below.
    auto piece = data.FishMeats()[index];
    data.RemoveMeat(piece.get());
    // The state changes before the animation, and surplus food is lost: hunger 800 fed with 1000
    // ends at 0, not -200.
    data.SetCustHunger(std::clamp(data.CustHunger() - piece->value, 0, customerConfig->degree));
    // Tells a fed but unpaid customer from a saved hunger of 0 that means a new one;
    // CreateCustomer reads it to pay the debt.
    if (data.CustHunger() == 0) data.SetCustRewardDue(nowSortID);
    LogInfo("喂食" + std::to_string(piece->value) + "/" + std::to_string(data.CustHunger()));
    SoundManager::Play("Meat");
    Ref<CustomerManager> self(this);
    Throw(LoadFood(*piece), [self] {
        if (!self) return;
        int hunger = GameData::Single().CustHunger();
        if (self->customer) {
            self->customer->GetFood();
            self->customer->RefreshProgree(static_cast<float>(hunger));
        }
        tween::DelayedCall(
            kAfterFood,
            [self] {
                if (!self) return;
                if (GameData::Single().CustHunger() <= 0) {
                    self->GetMoney(self->customerConfig->cash);
                } else {
                    // Still hungry, so the spot opens again and the progress is saved. In the
                    // other branch isBusy stays set through the payment and the change of
                    // customer.
                    self->isBusy = false;
                    GameData::Single().SaveData();
                }
            },
            false, self.get());
    });
}

// isBusy is not set while the advertisement runs, which is why FeedWithAd repeats the checks when
// the reward comes.
void CustomerManager::ClickFeedWithAd() {
    LogInfo("ClickFeedWithAd");
    if (isBusy) return ShowBusyTip();
    if (GameData::Single().FishMeatCount() <= 0) return Tips::Show(LocalInit::Text("nomeat"));
    Ref<CustomerManager> self(this);
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self] {
            if (self) self->FeedWithAd();
        },
        nullptr, PointName(RewardAdPoint::一键喂饱));
}

void CustomerManager::FeedWithAd() {
    auto& data = GameData::Single();
    // The reward may arrive after the bag changed (a long video): nothing to feed, nothing happens.
    if (isBusy || data.FishMeatCount() <= 0 || !customerConfig || !customer) return;
    isBusy = true;
    // Any piece will do here, since the hunger goes straight to 0 whatever its value; the first in
    // the bag is used up and the richest food is thrown.
    auto piece = data.FishMeats().front();
    data.RemoveMeat(piece.get());
    data.SetCustHunger(0);
    data.SetCustRewardDue(nowSortID);
    SoundManager::Play("Meat");
    Ref<CustomerManager> self(this);
    Throw(FoodPath(kAllFoodFish, 0), [self] {
        if (!self) return;
        if (self->customer) {
            self->customer->GetFood();
            self->customer->RefreshProgree(0);
        }
        tween::DelayedCall(
            kAfterFood,
            [self] {
                if (self) self->GetMoney(self->customerConfig->cash);
            },
            false, self.get());
    });
}

void CustomerManager::OpenHelp() {
    // The main screen goes only once the help screen is up.
    if (ViewBase::ShowScreen("HelpView") && DockHud::Instance) DockHud::Instance->Hide();
}

// Asks for confirmation until it has been accepted three times: counts 0, 1 and 2 show the dialog,
// 3 goes straight to the help screen. Only accepting raises the count; the other button sends this
// customer away unpaid through GetNextCustomer.
void CustomerManager::ClickHelp() {
    if (isBusy) return ShowBusyTip();
    int count = DataCenter::Instance().GetInt(kInappropriateKey, 0);
    if (count >= kHelpWarnings) return OpenHelp();
    if (!Tips::single) return OpenHelp();
    Ref<CustomerManager> self(this);
    Tips::single->ShowDialog(
        LocalInit::Text("inappropriate"),
        [self, count] {
            DataCenter::Instance().SetInt(kInappropriateKey, count + 1);
            if (self) self->OpenHelp();
        },
        [self] {
            if (self) self->GetNextCustomer();
        },
        LocalInit::Text("reminder"), LocalInit::Text("okgo"), LocalInit::Text("nextone"), true);
}

// A ratio that rounds to 0 coins still goes through GetMoney, so the customer leaves and the next
// one comes.
void CustomerManager::HelpBack(float ratio) {
    LogInfo("帮助比例：" + std::to_string(ratio));
    int coins = customerConfig ? HelpCoins(customerConfig->cash, ratio) : 0;
    LogInfo("帮助金币：" + std::to_string(coins));
    GetMoney(coins);
}

// The common end of feeding, help and an owed reward. It sets isBusy itself because the help and
// owed paths arrive without it. The amounts are captured by value, so the coin's flight can't
// change what is paid.
void CustomerManager::GetMoney(int num) {
    isBusy = true;
    if (customer) customer->ShowHappy();
    int lin = customerConfig ? customerConfig->lin : 0;
    Ref<CustomerManager> self(this);
    auto open = [self, num, lin] {
        if (!self) return;
        auto done = [self] {
            if (self) self->GetNextCustomer();
        };
        // Without the reward screen the coins are credited directly and `done` is called here, as
        // otherwise nothing would bring the next customer.
        if (CoinRewardView::Instance) {
            CoinRewardView::Instance->Show(num, lin, done);
        } else {
            GameData::Single().AddMoney(num);
            done();
        }
    };
    Node* from = customer ? customer->feedPos.get() : nullptr;
    // The coin flies the food's way in reverse, from the customer to startFeed; without a template
    // or a starting point the reward opens at once.
    if (!moneyTemplate || !from) return open();
    Node* coin = Instantiate(moneyTemplate.get(), node());
    coin->SetActive(true);
    Fly(coin, from, startFeed.get(), open);
}

void CustomerManager::GetNextCustomer() {
    isBusy = true;
    if (customer) customer->OnLeave();
    // The next customer is drawn and saved now, with the payment just made: a stop during the
    // departure must neither bring this customer back unfed nor lose the unlock of the next.
    nowSortID = 0;
    bool drawn = DrawCustomer();
    Ref<CustomerManager> self(this);
    tween::DelayedCall(
        kNextDelay,
        [self, drawn] {
            if (!self) return;
            // DrawCustomer has already set nowSortID, so CreateCustomer doesn't draw again;
            // `arrive` makes it play the arrival it would otherwise skip for a customer it didn't
            // draw itself.
            if (drawn) self->CreateCustomer(true);
            // Without a figure nobody arrives to clear the flag; the spot must not stay locked.
            if (!drawn || !self->customer) self->isBusy = false;
        },
        false, self.get());
}

}  // namespace tl
