#pragma once
// ExchangeView: redeem codes. The known codes come with the screen as SHA-256 digests (lower-case hex)
// of the code text, so the shipped files do not give the codes away; a typed code is compared by its
// digest, case-sensitively, after every space is removed. `tidelorn codes hash CODE` makes an entry.
#include <string>
#include <vector>

#include "frame/ViewBase.h"

namespace tl {

class InputField;

class ExchangeView : public ViewBase {
    TL_COMPONENT_TYPE(ExchangeView)
public:
    enum class RewardType { money = 0, role = 1, ship = 2 };
    struct IReward {
        std::string name;
        RewardType rewardType = RewardType::money;
        std::string code;  // SHA-256 of the code, hexadecimal
        int rewardId = 0;
    };

    static Ref<ExchangeView> Instance;

    Ref<InputField> inputField;
    Ref<Node> getObjParent, inputPanel, getPanel, btnExchange, btnSure;
    std::vector<IReward> rewards;
    std::string code;

    void Awake() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    void Show() override { Show(""); }
    void Show(const std::string& str);
    void Hide() override { AnimPopupHide(); }
    void ClickExchange();
    void Exchange();

    // The digest an entry of `rewards` carries for a code.
    static std::string Digest(const std::string& code);
    // The typed text as it is looked up: every space removed, then white space trimmed at both ends.
    static std::string Clean(const std::string& typed);
    const IReward* Find(const std::string& plainCode) const;
};

TL_DECLARE_FIELD_IO(ExchangeView::IReward);

}  // namespace tl
