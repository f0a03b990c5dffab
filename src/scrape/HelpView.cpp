/*
 * Runs one barnacle-cleaning visit, from loading the customer's model to handing over the cleaned
 * share. Show fetches the customer and opens the scene before it calls Init, because Init needs
 * both to place the model and the knife. From then on Update carries the knife while the tiles
 * report through SetEveryBarnacleValue, TileDurability and IncrementTotalValue, which turn a
 * number of tiles into a part of the customer's degree. ClickClose works out the final share and
 * passes it on, while Hide only tears the visit down.
 */
#include "scrape/HelpView.h"

#include <algorithm>
#include <cstdio>

#include "config/ConfigInit.h"
#include "config/ICustomerConfig.h"
#include "core/AreaManager.h"
#include "core/DockHud.h"
#include "customers/CustomerManager.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"
#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "localization/LocalInit.h"
#include "scrape/KnifeMove.h"
#include "scrape/ScrapeItem.h"
#include "scrape/ScrapeWord.h"

namespace tl {

TL_REGISTER_COMPONENT(HelpView);
TL_REGISTER_METHOD(HelpView, ClickClose);
TL_REGISTER_METHOD(HelpView, PressArea);
TL_REGISTER_METHOD(HelpView, OnSliderChange);

Ref<HelpView> HelpView::Instance;

void HelpView::Reflect(Reflector& r) {
    ScrapeHost::Reflect(r);
    r("textName", textName);
    r("textBarnacle", textBarnacle);
    r("TipObj", TipObj);
}

void HelpView::Awake() {
    ScrapeHost::Awake();
    Instance = this;
    Register(Kind::Barnacle, this);
}

void HelpView::OnDestroy() {
    // Another view may have taken over Instance by now, so it is cleared only while it still
    // points here.
    if (Instance == this) Instance.Reset();
    ScrapeHost::OnDestroy();
}

std::string HelpView::ModelPath(int area, int customerId) {
    return "prefab/barnacle/" + std::to_string(area) + "/barnacle_" + std::to_string(customerId);
}

std::string HelpView::PercentText(float percent) {
    char buf[32];
    std::snprintf(buf, sizeof buf, ":%.1f%%", percent);
    return buf;
}

// Value 10 of degree 40 reads as 25. A missing customer or a degree of zero or less reads as 0,
// which also keeps the division defined.
float HelpView::Percent() const {
    if (!customer || customer->degree <= 0) return 0;
    return currentBarnacleValue / static_cast<float>(customer->degree) * 100.f;
}

// ---------------------------------------------------------------- opening and closing

void HelpView::Show() {
    // Taller screens than 16:9 widen the view so the customer fits across; wider ones keep the 16:9
    // size (shrinking it would cut the customer's head off under the top bar at 21:9).
    screenBv = ScreenFactor(Screen::width(), Screen::height());
    customer = CustomerManager::Instance ? CustomerManager::Instance->customerConfig : nullptr;
    ShowWithoutAnim();
    waiting = false;
    if (slider) slider->SetValue(1);
    OpenScene(kHolderName, false);
    if (perfect) perfect->node()->SetActive(false);
    perfectCount = 0;
    Init();
    SoundManager::Play("Bell");
    auto& prefs = DataCenter::Instance();
    // A timer left from an earlier visit would otherwise switch the tip off too early in this one.
    tipHide_.Kill();
    if (prefs.GetBool(kTipKey)) {
        if (TipObj) TipObj->SetActive(false);
    } else {
        // The flag is saved before the tip appears, so the tip counts as seen even if the player
        // closes the screen at once.
        prefs.SetBool(kTipKey, true);
        prefs.PrefsSave();
        if (TipObj) {
            TipObj->SetActive(true);
            Ref<Node> tip = TipObj;
            tipHide_ = tween::DelayedCall(
                kTipTime,
                [tip] {
                    if (tip) tip->SetActive(false);
                },
                true, this);
        }
    }
}

void HelpView::Init() {
    currentBarnacleValue = 0;
    // Zeroed before the model is made, since its grid reports a new count for this visit.
    tileCount = cleanedCount = 0;
    if (textName) textName->SetText(customer ? LocalInit::Text(customer->name) : "");
    RefreshUI();
    if (nowCustomerObj) Destroy(nowCustomerObj->node());
    nowCustomerObj.Reset();
    if (!customer || !scrapeWord || !scrapeWord->modelParent) return;
    std::string path = ModelPath(AreaManager::CurrentArea(), customer->id);
    if (Node* tmpl = ResourceManager::Single().LoadObject(path)) {
        Node* model = Instantiate(tmpl, scrapeWord->modelParent.get());
        nowCustomerObj = model->GetComponent<ScrapeItem>();
        if (!nowCustomerObj) LogError("藤壶模型缺少ScrapeItem：" + path);
    }
    if (nowCustomerObj) {
        nowCustomerObj->MoveIn();
        // Has to be set before ZoomIn, which takes it as its target; the slider later scales the
        // same number.
        cameraSize = nowCustomerObj->cameraSize * screenBv;
        ZoomIn(kZoomTime);
    }
    auto* config = ConfigInit::Instance.get();
    // Hide drops the knife along with its scene, so each new visit makes one for the knife level
    // selected then.
    if (!knifeMove && config && scrapeWord->knifeParent) {
        if (auto row = config->GetKnifeConfigData(GameData::Single().SelectKnifeLevel())) {
            if (Node* tmpl =
                    ResourceManager::Single().LoadObject("prefab/knife/knife_" + std::to_string(row->id))) {
                Node* knife = Instantiate(tmpl, scrapeWord->knifeParent.get());
                knifeMove = knife->GetComponent<KnifeMove>();
                if (knifeMove) knifeMove->config = *row;
            }
        }
    }
}

void HelpView::ClickClose() {
    if (waiting) return;
    SoundManager::Play("UIClick");
    // The share goes out as 0 to 1: value 30 of degree 40 gives 0.75. It is taken before the value
    // is zeroed and before Hide, and without a customer it is 0.
    float ratio = customer && customer->degree > 0
                      ? std::clamp(currentBarnacleValue / static_cast<float>(customer->degree), 0.f, 1.f)
                      : 0.f;
    currentBarnacleValue = 0;
    waiting = false;
    Hide();
    if (DockHud::Instance) DockHud::Instance->Show();
    // Reported last, when the scene is gone and the dock is showing again.
    if (CustomerManager::Instance) CustomerManager::Instance->HelpBack(ratio);
}

void HelpView::Hide() {
    waiting = false;
    // The references go first, then DestroyScene removes the objects themselves, as the model and
    // the knife both hang inside the scene.
    tipHide_.Kill();
    nowCustomerObj.Reset();
    knifeMove.Reset();
    showKnife = false;
    DestroyScene();
    HideWithoutAnim();
}

// ---------------------------------------------------------------- counting

void HelpView::SetEveryBarnacleValue(int count) {
    tileCount = count;
    // Without a customer or tiles the worth of a tile stays as it was, and the division below
    // never sees a zero.
    if (!customer || count <= 0) return;
    // Equal parts for all tiles: degree 50 over 8 tiles makes each worth 6.25.
    everyBarnacleValue = static_cast<float>(customer->degree) / static_cast<float>(count);
}

// With degree 100 and 3 tiles, two calls bring about 66.7 and the third sets exactly 100.
// RefreshUI depends on that exact end, because it plays the banner only from 100 percent up.
void HelpView::IncrementTotalValue() {
    currentBarnacleValue += everyBarnacleValue;
    // The last barnacle makes the share whole: a float sum of degree / count may fall short of it.
    if (++cleanedCount >= tileCount && tileCount > 0 && customer)
        currentBarnacleValue = static_cast<float>(customer->degree);
    RefreshUI();
}

// On false the caller's durability is left untouched.
bool HelpView::TileDurability(int& durability) const {
    if (!customer) return false;
    durability = customer->endurance;
    return true;
}

void HelpView::RefreshUI() {
    float p = Percent();
    if (textBarnacle) textBarnacle->SetText(LocalInit::Text("barnaclecleaning") + PercentText(p));
    // Compared before rounding, so a label that prints 100.0 for 99.96 does not start the banner.
    // Init refreshes at value 0 and cannot start it either.
    if (p >= 100) PlayPerfect();
}

// ---------------------------------------------------------------- every frame

bool HelpView::OnBack() {
    ClickClose();
    return true;
}

void HelpView::Update() { MoveKnife(); }

// Scales from cameraSize and not from the camera's present size, so repeated moves don't add up:
// with cameraSize 6, a value of 0.5 gives 3 each time.
void HelpView::OnSliderChange(float value) {
    if (scrapeWord && scrapeWord->scrapeCamera && nowCustomerObj)
        scrapeWord->scrapeCamera->orthographicSize = cameraSize * value;
}

}  // namespace tl
