// Script commands for the feeding spot and the economy:
//   expect customer SORTID HUNGER   the current customer (saved sortId and remaining hunger), standing
//                                   at the spot and not busy
//   expect meat N                   pieces of meat in the bag
#include "app/script/ScriptCommands.h"
#include "customers/Customer.h"
#include "customers/CustomerManager.h"
#include "data/GameData.h"

namespace tl::app {
namespace {

bool Ints(const std::vector<std::string>& a, size_t n, std::vector<int>& out) {
    if (a.size() != n) return false;
    for (auto& w : a) {
        int v;
        if (!script::Integer(w, v)) return false;
        out.push_back(v);
    }
    return true;
}

std::string ExpectCustomer(const std::vector<std::string>& a) {
    std::vector<int> v;
    if (!Ints(a, 2, v)) return "usage: expect customer SORTID HUNGER";
    auto* m = CustomerManager::Instance.get();
    if (!m) return "there is no customer manager";
    auto& data = GameData::Single();
    if (data.CustId() != v[0] || data.CustHunger() != v[1])
        return "the customer is " + std::to_string(data.CustId()) + " with hunger " +
               std::to_string(data.CustHunger()) + ", not " + a[0] + " with " + a[1];
    if (!m->customer) return "no customer stands at the feeding spot";
    if (m->isBusy) return "the customers are busy";
    return "";
}

ScriptFn ExpectCount(const char* what, int (*value)()) {
    return [what, value](const std::vector<std::string>& a) -> std::string {
        std::vector<int> v;
        if (!Ints(a, 1, v)) return std::string("usage: expect ") + what + " N";
        int have = value();
        return have == v[0] ? "" : std::string(what) + " is " + std::to_string(have) + ", not " + a[0];
    };
}

const ScriptCommand kExpectCustomer("expect customer", "expect customer SORTID HUNGER", ExpectCustomer);
const ScriptCommand kExpectMeat("expect meat", "expect meat N",
                                ExpectCount("meat", [] { return GameData::Single().FishMeatCount(); }));

}  // namespace
}  // namespace tl::app
