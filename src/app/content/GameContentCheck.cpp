// Content check of the start-up and dock content: the two scenes, the area scene objects and the
// screens they hold are wired the way the code expects (refs set, names the walker looks for, clips
// that load, one area object per map row).
#include "app/content/GameContentCheck.h"

#include "config/ConfigInit.h"
#include "core/Area0.h"
#include "core/Area1.h"
#include "core/AreaManager.h"
#include "core/GameCheck.h"
#include "core/GameStatus.h"
#include "core/IArea.h"
#include "core/StartLoading.h"
#include "customers/BaitRecover.h"
#include "customers/BaitView.h"
#include "customers/CoinRewardView.h"
#include "customers/CustomerManager.h"
#include "data/GameData.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "fishing/PlayerMove.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "localization/LocalInit.h"
#include "scrape/ActivityDuanWuScrape.h"
#include "scrape/HelpView.h"
#include "screens/ActivityDuanWuView.h"
#include "screens/ActivityLongMenView.h"
#include "screens/DuiHuanChild.h"
#include "screens/InventoryView.h"
#include "screens/LoadingView.h"
#include "screens/MainView.h"
#include "screens/TouristView.h"

namespace tl::app {
namespace {

// Owns the loaded nodes, so a pointer from Find or FindPath is good only while its Scene is alive.
// The checks keep the Scene in a local variable until they are done.
struct Scene {
    std::vector<std::unique_ptr<Node>> roots;
    template <class T>
    T* Find() const {
        // Roots are searched in file order and the first match wins, so a second component of the
        // same type under a later root is not looked at.
        for (auto& r : roots)
            if (auto* t = r->GetComponentInChildren<T>(true)) return t;
        return nullptr;
    }
};

// A missing scene file gives one problem line and a Scene with no roots. Parse errors are passed
// on with the scene's name in front, and whatever roots were built are still returned, so callers
// test roots rather than the problem list.
Scene LoadScene(const std::string& name, std::vector<std::string>& problems) {
    Scene s;
    auto text = AssetStore::ReadText("scenes/" + name);
    if (!text) {
        problems.push_back("scene " + name + " is missing");
        return s;
    }
    PrefabErrors errors;
    s.roots = LoadSceneTree(*text, "scenes/" + name + ".json", errors);
    for (auto& e : errors) problems.push_back("scene " + name + ": " + e);
    return s;
}

void CheckStart(std::vector<std::string>& p) {
    Scene s = LoadScene("Start", p);
    // LoadScene has already reported a missing file; going on would add a misleading "no ..." line
    // for the components looked for below.
    if (s.roots.empty()) return;
    if (!s.Find<ConfigInit>()) p.push_back("scene Start: no ConfigInit");
    if (!s.Find<LocalInit>()) p.push_back("scene Start: no LocalInit");
    if (!s.Find<Tips>()) p.push_back("scene Start: no Tips");
    auto* start = s.Find<StartLoading>();
    if (!start) return p.push_back("scene Start: no StartLoading");
    if (!start->progress.slider || !start->progress.label)
        p.push_back("scene Start: StartLoading needs its progress bar and progress text");
}

// A root of the scene by the first name of `path`, then the rest of the path below it.
Node* FindPath(const Scene& s, const std::string& path) {
    // For "Canvas/Main/Button" slash is 6: the root named "Canvas" is picked and "Main/Button" is
    // looked up below it. Without a slash, substr(0, npos) is the whole path and the root itself
    // is the answer. If two roots share the name, the first one decides.
    auto slash = path.find('/');
    for (auto& r : s.roots)
        if (r->name == path.substr(0, slash))
            return slash == std::string::npos ? r.get() : r->Find(path.substr(slash + 1));
    return nullptr;
}

// The guide: eleven steps, each with its button wired to its own ClickStep, a control that is in the
// scene, a picture and a text in every language.
void CheckGuide(const Scene& s, std::vector<std::string>& p) {
    const std::string g = "scene " + std::string(AreaManager::kGameScene) + ": TouristView ";
    auto* guide = s.Find<TouristView>();
    // g ends in a space for the messages that follow it; the substr drops that space because this
    // text brings its own.
    if (!guide) return p.push_back(g.substr(0, g.size() - 1) + " is missing (no first-play guide)");
    const size_t n = TouristView::kSteps;
    // The loop below uses one index for several of these lists, so unequal sizes must end the
    // check here. The 11 in the message is plain text and has to be changed together with kSteps.
    if (guide->steps.size() != n || guide->targets.size() != n || guide->texts.size() != n ||
        guide->pictures.size() != n || guide->tapAnywhere.size() != n || guide->dim.size() != n ||
        guide->descLow.size() != n)
        return p.push_back(g + "needs 11 steps, targets, texts, pictures, tapAnywhere, dim and descLow");
    // Reported without returning, since the step loop does not touch these parts and can still
    // find its own problems.
    if (!guide->desc || !guide->hand || !guide->handAnim || !guide->descText || !guide->descPicture ||
        guide->dims.size() != 4)
        p.push_back(g + "needs its hint box, text, picture, hand, hand animation and four dimmed strips");
    // A separate LocalInit reads the table here, so the check does not need the one in the Start
    // scene.
    LocalInit texts;
    texts.LoadData(AssetStore::ReadText(LocalInit::kTablePath));
    for (size_t i = 0; i < n; ++i) {
        const std::string step = g + "step " + std::to_string(i) + ": ";
        // An unset step, a step without a "Button" child and a child without a Button component
        // all leave b null, so they end in the same message below.
        Node* button = guide->steps[i] ? guide->steps[i]->Find("Button") : nullptr;
        auto* b = button ? button->GetComponent<Button>() : nullptr;
        // Steps count from 0 and the handlers from 1: step 0 wants ClickStep1 and step 10 wants
        // ClickStep11.
        const std::string want = "TouristView.ClickStep" + std::to_string(i + 1);
        // Exactly one call is accepted, so a second listener on the button is reported too. The
        // target is compared by address: a call with the right method name on another TouristView
        // does not pass.
        if (!b || b->onClick.calls.size() != 1 || b->onClick.calls[0].method != want ||
            b->onClick.calls[0].target.get() != guide)
            p.push_back(step + "its Button must call " + want);
        if (!FindPath(s, guide->targets[i]) || !FindPath(s, guide->targets[i])->GetComponent<RectTransform>())
            p.push_back(step + "its control " + guide->targets[i] + " is not a screen element of the scene");
        if (!guide->pictures[i]) p.push_back(step + "its picture does not load");
        // The outer map goes from language to table, the inner one from key to text. A key absent
        // in two languages gives two lines, and an entry with empty text counts as absent. The
        // lookup uses the normalised key, while the message shows the key as the guide holds it.
        for (auto& [language, table] : texts.maps) {
            if (language == "key") continue;  // the table's key column
            auto it = table.find(LocalInit::NormaliseKey(guide->texts[i]));
            if (it == table.end() || it->second.empty())
                p.push_back(step + "no " + language + " text for key \"" + guide->texts[i] + "\"");
        }
    }
    // With no languages loaded the loop above runs zero times per step, so without this line an
    // unreadable table would go unnoticed.
    if (texts.maps.empty()) p.push_back(g + "could not read the language table");
}

// The blocks do not depend on one another: a component that is absent or badly wired adds its line
// and the next block still runs, so one pass lists the problems of the whole scene.
void CheckGame(std::vector<std::string>& p) {
    const std::string g = "scene " + std::string(AreaManager::kGameScene) + ": ";
    Scene s = LoadScene(AreaManager::kGameScene, p);
    if (s.roots.empty()) return;
    if (!s.Find<GameCheck>()) p.push_back(g + "no GameCheck");
    if (!s.Find<GameStatus>()) p.push_back(g + "no GameStatus");
    if (auto* sound = s.Find<SoundManager>()) {
        for (const char* name : {"AboveWater", "UnderWater"})
            if (!sound->GetMusic(name)) p.push_back(g + "SoundManager has no music " + name);
        for (const char* name : {"Walk", "Thunder", "UIClick", "Bell", "Coin"})
            if (!sound->GetSound(name)) p.push_back(g + "SoundManager has no sound " + name);
        // The lookups above cover the names listed there; this pass covers the clips of both
        // lists, whatever their group is called. Taking addresses lets one loop walk both without
        // copying them, which needs the two lists to have the same type.
        for (auto* groups : {&sound->musics, &sound->sounds})
            for (auto& group : *groups)
                for (auto& item : group.clips)
                    if (!item.clip)
                        p.push_back(g + "SoundManager group " + group.name +
                                    " has a clip that does not load");
    } else {
        p.push_back(g + "no SoundManager");
    }
    if (auto* main = s.Find<MainView>()) {
        // Slot 0 is not tested; pictures 1 to 4 need a size of at least 5. A list of size 3 gives
        // this line, and the loop below still tests slots 1 and 2.
        if (main->actions.size() < 5) p.push_back(g + "MainView.actions needs pictures 1 to 4");
        for (size_t i = 1; i < main->actions.size(); ++i)
            if (!main->actions[i])
                p.push_back(g + "MainView.actions[" + std::to_string(i) + "] does not load");
        if (!main->action || !main->actionIcon || !main->tMaxDepth || !main->mainPanel || !main->fishPanel)
            p.push_back(g + "MainView needs action, actionIcon, tMaxDepth, mainPanel and fishPanel");
    } else {
        p.push_back(g + "no MainView");
    }
    if (auto* walker = s.Find<PlayerMove>()) {
        // Holds pointers to the walker's refs, so nothing is copied. A spot passes only if its ref
        // is set and the object it points to carries the same name as the member; the set test
        // comes first because the name is read through the ref.
        const std::pair<const Ref<Node>*, const char*> spots[] = {
            {&walker->colliderFishing, "colliderFishing"},
            {&walker->colliderScrape, "colliderScrape"},
            {&walker->colliderFeed, "colliderFeed"}};
        for (auto& [ref, name] : spots)
            if (!*ref || (*ref)->name != name)
                p.push_back(g + "PlayerMove needs its spot object named " + name);
        if (!walker->roleIcon || !walker->idleFrame || walker->walkFrames.empty())
            p.push_back(g + "PlayerMove needs its figure, idle frame and walk frames");
    } else {
        p.push_back(g + "no PlayerMove");
    }
    if (auto* inv = s.Find<InventoryView>()) {
        if (!inv->leftItem || !inv->rightItem || !inv->titleLabel || !inv->anim)
            p.push_back(g + "InventoryView needs both entry templates, the title and the pop-up node");
    } else {
        p.push_back(g + "no InventoryView");
    }
    if (auto* customers = s.Find<CustomerManager>()) {
        if (!customers->customerParent || !customers->startFeed || !customers->moneyTemplate)
            p.push_back(g + "CustomerManager needs customerParent, startFeed and moneyTemplate");
    } else {
        p.push_back(g + "no CustomerManager");
    }
    if (!s.Find<CoinRewardView>()) p.push_back(g + "no CoinRewardView");
    // The null test stands first, so an absent HelpView and one with unset labels give the same
    // line and nothing is read through a null pointer. BaitRecover below works the same way.
    if (auto* help = s.Find<HelpView>(); !help || !help->textBarnacle || !help->textName || !help->content)
        p.push_back(g + "the barnacle screen (HelpView) needs its content, name and percentage labels");
    if (!s.Find<BaitView>()) p.push_back(g + "no BaitView");
    if (auto* clock = s.Find<BaitRecover>(); !clock || !clock->tRecover)
        p.push_back(g + "the main screen needs a BaitRecover with its countdown label");
    if (auto* loading = s.Find<LoadingView>()) {
        if (!loading->canvasGroup || !loading->image)
            p.push_back(g + "LoadingView needs its fade group and image");
    } else {
        p.push_back(g + "no LoadingView");
    }
    // The guide gets this same Scene because its targets are paths into it.
    CheckGuide(s, p);
}

// Goes from map rows to area objects: the row's key picks the path, and an area object that no row
// names is not looked for. The templates are separate from the Game scene, so this runs even if
// that scene failed to load.
void CheckAreas(ConfigInit& config, std::vector<std::string>& p) {
    for (auto& [index, row] : config.mapConfigs) {
        std::string path = AreaManager::AreaScenePath(index);
        Node* tmpl = AssetStore::LoadTemplate(path);
        if (!tmpl) {
            p.push_back("map row " + std::to_string(index) + ": area object " + path + " is missing");
            continue;
        }
        // Searching by the IArea interface lets any area class pass, so a new one needs no change
        // to this test, only to the message's text.
        if (!tmpl->GetComponentInChildren<IArea>(true))
            p.push_back(path + ": no area component (Area0..Area3)");
    }
}

// The festival screens against the tables and the scraping station: every card the station can draw
// has its picture on the card tab (and the other way round, or the ship could never be claimed), every
// offer has its widget and fits the exchange counters of the save, the skins they grant exist, and the
// areas' panels carry their entries.
void CheckFestivals(ConfigInit& config, std::vector<std::string>& p) {
    const std::string d = "prefab/ui/ActivityDuanWuView: ";
    // Gives null both for a missing prefab and for one without the component on its root, so a
    // single test below covers the two cases and guards the rest of the function.
    auto* view = [] {
        Node* t = AssetStore::LoadTemplate("prefab/ui/ActivityDuanWuView");
        return t ? t->GetComponent<ActivityDuanWuView>() : nullptr;
    }();
    if (!view) return p.push_back("prefab/ui/ActivityDuanWuView: missing or without ActivityDuanWuView");
    if (view->duihuanCfg.empty()) p.push_back(d + "no exchange offers");
    if (view->duihuanCfg.size() > GameData::kDuanWuCounts)
        p.push_back(d + "more offers than the " + std::to_string(GameData::kDuanWuCounts) +
                    " exchange counters a save keeps");
    // Unequal counts do not end the check; the loop runs over the offers and tests i against the
    // widget list before using it.
    if (view->duiHuanChild.size() != view->duihuanCfg.size())
        p.push_back(d + "one offer widget per exchange offer is needed");
    for (size_t i = 0; i < view->duihuanCfg.size(); ++i) {
        const DuiHuanItem& o = view->duihuanCfg[i];
        std::string who = d + "offer " + std::to_string(i) + ": ";
        // The three costs are added up, so an offer asking for just one kind, such as 0, 0 and 2,
        // is fine, while 0, 0 and 0 is reported.
        if (o.sz + o.zz + o.mi <= 0) p.push_back(who + "costs nothing");
        if (o.add <= 0 || o.limit <= 0) p.push_back(who + "needs an amount and a limit above 0");
        if (i < view->duiHuanChild.size()) {
            DuiHuanChild* w = view->duiHuanChild[i].get();
            if (!w || !w->part1 || !w->part2 || !w->part3 || !w->addIcon1 || !w->addIcon2 ||
                w->labels.size() != 4 || !w->resultIcon || !w->btnImage || !w->btnLabel || !w->btnTip ||
                w->btnSp.size() != 2)
                p.push_back(who +
                            "its widget needs the three cost parts, two plus signs, four labels, the result "
                            "icon, the button with its label and tip and two button pictures");
        }
    }
    if (!config.RoleConfigs().Contains(view->roleId))
        p.push_back(d + "role skin " + std::to_string(view->roleId) + " is not in the role table");
    if (!config.ShipConfigs().Contains(view->shipID))
        p.push_back(d + "ship skin " + std::to_string(view->shipID) + " is not in the ship table");
    // The length of jiziImage is the number of cards: it sizes the comparison with the scraping
    // station below, so a card added to the tab must also be added there.
    if (view->jiziImage.empty() || view->jiziImage2.size() != view->jiziImage.size())
        p.push_back(d + "needs a pair of card pictures per card");
    if (!view->btnGetRole || !view->btnGetShip || view->btnGetSprite.size() != 2 ||
        view->btnImage.size() != 2 || view->btnSprite.size() != 2 || !view->duihuan || !view->jizi ||
        !view->tTimeOut)
        p.push_back(d + "needs both tabs with their pictures, both skin buttons and the countdown");
    if (Node* t = AssetStore::LoadTemplate("prefab/ui/ScrapeView")) {
        if (auto* cards = t->GetComponentInChildren<ActivityDuanWuScrape>(true)) {
            // One flag per card picture. With 3 pictures and station cards 0, 2 and 3, card 3 is
            // reported as having no picture, flags 0 and 2 are set, and the last loop reports card
            // 1 as never drawn.
            std::vector<bool> seen(view->jiziImage.size(), false);
            for (auto& c : cards->activityCollectionItems) {
                // This range test must come before the flag is set, as the id is used as an index.
                // The size is cast to int so that the comparison stays signed.
                if (c.id < 0 || c.id >= static_cast<int>(seen.size()))
                    p.push_back("prefab/ui/ScrapeView: card " + std::to_string(c.id) +
                                " has no picture on the Dragon Boat card tab");
                else
                    seen[c.id] = true;
                // A card with a weight of 0 or less has its flag set all the same if its id is in
                // range, so the loop below does not report it a second time.
                if (c.weight <= 0)
                    p.push_back("prefab/ui/ScrapeView: card " + std::to_string(c.id) + " is never drawn");
            }
            for (size_t i = 0; i < seen.size(); ++i)
                if (!seen[i])
                    p.push_back(d + "card " + std::to_string(i) + " is never drawn at the scraping station");
        }
    }
    // kLastStage is the index of the last stage counted from 0, hence the + 1. The 4 in the
    // message is fixed text and must follow if the constant changes.
    if (Node* t = AssetStore::LoadTemplate("prefab/ui/ActivityLongMenView"))
        if (auto* gate = t->GetComponent<ActivityLongMenView>())
            if (gate->rewardCfg.size() != ActivityLongMenView::kLastStage + 1)
                p.push_back("prefab/ui/ActivityLongMenView: the Dragon Gate has 4 stages");
    // No line is added here when the area object or its Area0 is absent; CheckAreas judges that
    // for the areas that have a map row. The same holds for Area1 below.
    if (Node* t = AssetStore::LoadTemplate(AreaManager::AreaScenePath(0)))
        if (auto* a = t->GetComponentInChildren<Area0>(true); a && !a->btnDuanWu)
            p.push_back(AreaManager::AreaScenePath(0) + ": Area0 needs its festival button btnDuanWu");
    if (Node* t = AssetStore::LoadTemplate(AreaManager::AreaScenePath(1)))
        if (auto* a = t->GetComponentInChildren<Area1>(true); a && (!a->btnLongMen || !a->tLonglin))
            p.push_back(AreaManager::AreaScenePath(1) +
                        ": Area1 needs its Dragon Gate button and scale count");
}

}  // namespace

// The tables must be loaded in config beforehand, because the area and festival checks read their
// rows from it. No check uses another's findings, so the order here only sets the order of the
// lines.
std::vector<std::string> CheckGameContent(ConfigInit& config) {
    std::vector<std::string> problems;
    CheckStart(problems);
    CheckGame(problems);
    CheckAreas(config, problems);
    CheckFestivals(config, problems);
    return problems;
}

}  // namespace tl::app
