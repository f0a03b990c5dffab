/*
 * Turns a redeem code into a skin and shows what was won. ClickExchange takes the typed text
 * through Clean, while Show can be handed a code directly; both leave it in `code` and run
 * Exchange. Exchange hashes it, looks the digest up in `rewards`, adds the ship or role id to
 * GameData, saves, and swaps the input panel for the result panel. Show brings the input state
 * back for the next code.
 */
#include "screens/ExchangeView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/crypto/Hash.h"
#include "engine/ui/InputField.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/Common.h"
#include "frame/ResourceManager.h"
#include "frame/Tips.h"
#include "localization/ScreenText.h"

namespace tl {

TL_REGISTER_COMPONENT(ExchangeView);
TL_REGISTER_METHOD(ExchangeView, Hide);
TL_REGISTER_METHOD(ExchangeView, ClickExchange);

Ref<ExchangeView> ExchangeView::Instance;

// Fields the entry leaves out keep the values v came with. An entry without "code" thus stays at
// the empty default, which can't equal a 64-character digest in Find.
void FieldIO<ExchangeView::IReward>::Read(const Json& j, ExchangeView::IReward& v, LoadContext& ctx) {
    if (!j.is_object())
        return ctx.Error(
            "a redeem entry is {\"name\", \"rewardType\", \"code\" (SHA-256 hex), \"rewardId\"}");
    for (auto& [key, value] : j.items()) {
        if (key == "name") {
            FieldIO<std::string>::Read(value, v.name, ctx);
        } else if (key == "rewardType") {
            FieldIO<ExchangeView::RewardType>::Read(value, v.rewardType, ctx);
        } else if (key == "code") {
            FieldIO<std::string>::Read(value, v.code, ctx);
            bool hex =
                v.code.size() == 64 && v.code.find_first_not_of("0123456789abcdef") == std::string::npos;
            // Find compares digests as plain strings, so a digest of another length or in upper
            // case would load quietly and then never match.
            if (!hex)
                return ctx.Error(
                    "code: expected a SHA-256 digest in lower-case hex (tidelorn codes hash CODE)");
        } else if (key == "rewardId") {
            FieldIO<int>::Read(value, v.rewardId, ctx);
        } else {
            return ctx.Error("unknown redeem entry field " + key);
        }
    }
}

void FieldIO<ExchangeView::IReward>::Write(Json& j, const ExchangeView::IReward& v) {
    j = Json{{"name", v.name},
             {"rewardType", static_cast<int>(v.rewardType)},
             {"code", v.code},
             {"rewardId", v.rewardId}};
}

void ExchangeView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("inputField", inputField);
    r("getObjParent", getObjParent);
    r("inputPanel", inputPanel);
    r("getPanel", getPanel);
    r("btnExchange", btnExchange);
    r("btnSure", btnSure);
    r("rewards", rewards);
}

void ExchangeView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

// The test keeps a newer screen that has already taken over Instance from being unregistered by
// the old one.
void ExchangeView::OnDestroy() {
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

static void SetShown(const Ref<Node>& n, bool shown) {
    if (n) n->SetActive(shown);
}

// The panels, the input and the earlier preview are reset first, because a non-empty str is
// redeemed at once and Exchange then switches the panels to the result.
void ExchangeView::Show(const std::string& str) {
    AnimPopupShow();
    SetShown(inputPanel, true);
    SetShown(btnExchange, true);
    SetShown(getPanel, false);
    SetShown(btnSure, false);
    if (inputField) inputField->SetText("");
    Common::Single().DestroyAllChild(getObjParent.get());
    if (!str.empty()) {
        code = str;
        Exchange();
    }
}

std::string ExchangeView::Clean(const std::string& typed) {
    std::string out;
    // Drops spaces inside the text too, so " AB CD\n" becomes "ABCD". Tabs and line breaks go at
    // the two ends but stay in the middle, and a blank text gives "".
    for (char c : typed)
        if (c != ' ') out += c;
    const char* blank = " \t\r\n\v\f";
    size_t b = out.find_first_not_of(blank);
    if (b == std::string::npos) return "";
    return out.substr(b, out.find_last_not_of(blank) - b + 1);
}

void ExchangeView::ClickExchange() {
    code = Clean(inputField ? inputField->text() : "");
    Exchange();
}

std::string ExchangeView::Digest(const std::string& plainCode) { return Hash::Sha256Hex(plainCode); }

const ExchangeView::IReward* ExchangeView::Find(const std::string& plainCode) const {
    std::string digest = Digest(plainCode);
    // The first entry with the digest wins, so a later duplicate is never reached. The pointer
    // goes into `rewards` and holds only while that vector is unchanged.
    for (auto& r : rewards)
        if (r.code == digest) return &r;
    return nullptr;
}

static bool Owns(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void ExchangeView::Exchange() {
    // An empty code skips the hashing and counts as invalid. The screen stays open after the tip,
    // so the player can correct the text.
    const IReward* reward = code.empty() ? nullptr : Find(code);
    if (!reward) {
        Tips::Show(ScreenText("invalidcode", "兑换码无效"));
        return;
    }
    auto& data = GameData::Single();
    Node* model = nullptr;
    if (reward->rewardType == RewardType::ship) {
        // Checked before the push, so an id is not added twice; a code for an owned skin closes
        // the screen with a tip.
        if (Owns(data.Ships(), reward->rewardId)) {
            Tips::Show(ScreenText("shipowned", "你已拥有该小船皮肤"));
            Hide();
            return;
        }
        // The skin is recorded and saved before its preview is loaded, so a missing prefab costs
        // the picture and not the reward.
        data.Ships().push_back(reward->rewardId);
        data.SaveUnion();
        model =
            ResourceManager::Single().LoadObject("prefab/shipUI/shipUI_" + std::to_string(reward->rewardId));
        if (model && getObjParent) Instantiate(model, getObjParent.get())->SetLocalScale({0.5f, 0.5f, 0.5f});
    } else if (reward->rewardType == RewardType::role) {
        if (Owns(data.Roles(), reward->rewardId)) {
            Tips::Show(ScreenText("roleowned", "你已拥有该小人皮肤"));
            Hide();
            return;
        }
        data.Roles().push_back(reward->rewardId);
        data.SaveUnion();
        model =
            ResourceManager::Single().LoadObject("prefab/skinUI/skinUI_" + std::to_string(reward->rewardId));
        if (model && getObjParent) Instantiate(model, getObjParent.get())->SetLocalPosition({0, -40, 0});
    }
    LogInfo("兑换码兑换: " + reward->name);
    SetShown(inputPanel, false);
    SetShown(btnExchange, false);
    SetShown(getPanel, true);
    SetShown(btnSure, true);
}

bool ExchangeView::OnBack() {
    Hide();
    return true;
}

}  // namespace tl
