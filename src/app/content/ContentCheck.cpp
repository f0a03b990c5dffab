// "tidelorn content check": loads every table of every sea area with the real ConfigInit, the
// language table with the real LocalInit, every prefab and scene, decodes every picture and sound, and
// checks each resource path, language key and table rule the game relies on. One line per problem;
// exit code 1 when any. What it checks is what the asset store serves: with packages registered
// ("tidelorn assets pack"), the shipped assets with the packages' files laid over them.
//
// Prefab paths are required per family (prefab/fishswim, prefab/customer, ...) once that family's
// folder holds an object file, so a family that is being built is held to completeness without failing the
// check for families nobody has started.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Commands.h"
#include "app/content/ContentCheck.h"
#include "app/content/FishingContentCheck.h"
#include "app/content/GameContentCheck.h"
#include "app/content/ScrapeContentCheck.h"
#include "config/ConfigInit.h"
#include "config/GameConfig.h"
#include "core/AreaManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "frame/TableText.h"
#include "localization/LocalInit.h"

namespace tl {
namespace {

// Keys the screens and rules look up by name (formatted keys and table names are added per row).
const char* const kFixedKeys[] = {"loadingconfiguration",
                                  "tdownloaderror",
                                  "reminder",
                                  "retry",
                                  "tcheckupdate",
                                  "tdownloading",
                                  "tdownloadsuccess",
                                  "tloadassets",
                                  "backpacklimit",
                                  "insufficientbait",
                                  "arrival",
                                  "maxdepth",
                                  "castdepth",
                                  "customerchanged",
                                  "feed",
                                  "help",
                                  "food",
                                  "fish",
                                  "nofish",
                                  "meatreached",
                                  "pleaseclicknextone",
                                  "meathasreached",
                                  "sure",
                                  "nextone",
                                  "completed",
                                  "forcevalue",
                                  "forcecustomer",
                                  "doitagain",
                                  "upgradescraper",
                                  "barnaclecleaning",
                                  "enjoyingfood",
                                  "nomeat",
                                  "inappropriate",
                                  "okgo",
                                  "unlimited",
                                  "depthunlock",
                                  "adbaitreward",
                                  "adbaitunlimited",
                                  "adcoinreward",
                                  "adbagreward",
                                  "adupgraded",
                                  "adseaunlocked",
                                  "knifeDesc",
                                  "rodDesc",
                                  "hookDesc",
                                  "hookMatDesc",
                                  "sinkerDesc",
                                  "lightDesc",
                                  "sinker",
                                  "lights",
                                  "conform",
                                  "conformed",
                                  "unfinished",
                                  "use",
                                  "revenue",
                                  "claimedsuccessfully",
                                  "currentsea",
                                  "depthappear",
                                  "shootscales",
                                  "insufficientscales",
                                  "duanwutime",
                                  "baitcountdown",
                                  "trade",
                                  "exchanged",
                                  "soldout",
                                  "rolelimit",
                                  "offerlimit",
                                  "tradelimit",
                                  "gotbait",
                                  "gotmoney",
                                  "nomaterials",
                                  "skinclaimed",
                                  "gotskin",
                                  "cardsmissing",
                                  "zikaunlocked",
                                  "zikaowned",
                                  "zikabroken",
                                  "recording",
                                  "recordshare",
                                  "norecordpermission"};

// Table rows keep their type as a plain int, so the enum values are converted once here. CheckFish
// treats kFish and kChest as the two ends of the valid range, so an enumerator placed outside them
// would be reported as an unknown type.
constexpr int kFish = static_cast<int>(GameConfig::FishType::Fish);
constexpr int kActivityFish = static_cast<int>(GameConfig::FishType::ActivityFish);
constexpr int kActivityItem = static_cast<int>(GameConfig::FishType::ActivityItem);
constexpr int kChest = static_cast<int>(GameConfig::FishType::DragonScaleChest);
constexpr int kPropMoney = static_cast<int>(GameConfig::PropType::Money);
constexpr int kPropBait = static_cast<int>(GameConfig::PropType::Bait);
constexpr int kUnlockDepth = static_cast<int>(GameConfig::SkinUnlockConfig::depth);

// Dragon Boat character cards: ids 0..3 ("zika_{0}" and "Image/activity/duanwu/fishText_{0}").
constexpr int kCards = 4;

// File stems below sound/music. CheckSounds looks them up exactly as spelled here, so a renamed
// file needs the same change in this list.
const char* const kMusic[] = {"AboveWater", "UnderWater"};
// File stems below sound/sfx, matched exactly, odd spellings included. Click sounds set on
// individual controls are not listed here; FindMuteControls looks those up from the control
// itself.
const char* const kSounds[] = {
    "HookSplashIn", "HookSplashOut", "FishHit",     "Walk",        "Bell",        "Meat",           "Coin",
    "Perfect",      "PopOff",        "Crack",       "scrape_1",    "knife_1",     "ShopOpen",       "UIClick",
    "Worldmap",     "Thunder",       "ReelingDrop", "cutomerCome", "customerEat", "WalkAwaySplash", "Tap"};

// Every object some component field of the tree points at (Refs and wired event targets alike).
class ReferenceCollector : public Reflector, public RemapContext {
public:
    // Filled by Map while Collect runs. The addresses serve for comparison alone, so the set is
    // meaningful as long as the tree it was collected from is alive.
    std::set<const Object*> seen;
    // Reflects the components of this node, then descends into the children. Only references held
    // by components inside the tree are found, so it has to start at the root of the prefab or
    // scene object.
    void Collect(Node* node) {
        for (auto& c : node->components()) c->Reflect(*this);
        for (size_t i = 0; i < node->childCount(); ++i) Collect(node->GetChild(i));
    }
    // Uses the remapping hook as a way to read references: a field whose type has no remap
    // operation holds none and is skipped. The others hand their pointers to Map.
    void Field(const char*, void* field, const FieldOps& ops) override {
        if (ops.remap) ops.remap(field, *this);
    }
    // Returns the pointer it was given, so the remap writes back the same value and the tree stays
    // unchanged. The interface makes this method const, hence the cast to record the address; the
    // collector itself is created non-const in DeadButtons, which keeps the cast legal.
    Object* Map(Object* original) const override {
        const_cast<ReferenceCollector*>(this)->seen.insert(original);
        return original;
    }
};

// Buttons a player can press that nothing answers: no call wired in the file and no component
// holding the button or its node (a component that holds it adds its listener in code).
void FindDeadButtons(Node* node, const ReferenceCollector& refs, const std::string& path,
                     std::vector<std::string>& out) {
    // refs must already cover the whole tree, because the component that holds a button may sit on
    // a parent, a sibling or a node visited later.
    for (auto& c : node->components()) {
        auto* button = dynamic_cast<Button*>(c.get());
        // A button is dead only if all four tests fail: no wired call, no listener, no reference
        // to the button and none to its node. A mere reference is accepted as an answer; whether
        // the holder really adds a listener is not examined.
        if (button && button->onClick.calls.empty() && button->onClick.listenerCount() == 0 &&
            !refs.seen.count(button) && !refs.seen.count(node))
            out.push_back(path);
    }
    for (size_t i = 0; i < node->childCount(); ++i) {
        Node* child = node->GetChild(i);
        FindDeadButtons(child, refs, path + "/" + child->name, out);
    }
}

// Controls a tap would leave without feedback: nothing that changes while held (no graphic to tint
// or the same tint, and no shrink), or a click sound that is not among the sounds.
void FindMuteControls(Node* node, const std::string& path, std::vector<std::string>& out) {
    // A control can be reported twice, once for its look and once for its sound. Selectables other
    // than buttons, toggles and dropdowns are passed over.
    for (auto& c : node->components()) {
        auto* control = dynamic_cast<Selectable*>(c.get());
        if (!control || !(dynamic_cast<Button*>(control) || dynamic_cast<Toggle*>(control) ||
                          dynamic_cast<Dropdown*>(control)))
            continue;
        // Without an explicit target graphic the graphic on the control's own node is taken; if
        // that is absent too, the control can pass only by shrinking.
        Graphic* graphic =
            control->targetGraphic ? control->targetGraphic.get() : node->GetComponent<Graphic>();
        // A graphic drawn all but clear is a tap catcher around a pop-up: nobody sees it to press.
        bool catcher = graphic && graphic->color.a <= 0.05f;
        // Tinting needs a visible graphic and two different colours. With equal colours a
        // pressScale of 0.95 still counts as feedback, while 1 or more does not.
        bool tints = graphic && !catcher && control->pressedColor != control->normalColor;
        if (!catcher && !tints && control->pressScale >= 1) out.push_back(path + " shows no press");
        // Tap catchers are excused from showing a press but not from this test. An empty name
        // means no click sound and is accepted.
        if (!control->clickSound.empty() &&
            !AssetStore::Exists("sound/sfx/" + control->clickSound, {".wav", ".ogg"}))
            out.push_back(path + " plays sound " + control->clickSound + ", which does not exist");
    }
    for (size_t i = 0; i < node->childCount(); ++i) {
        Node* child = node->GetChild(i);
        FindMuteControls(child, path + "/" + child->name, out);
    }
}

// Starts the walk with the root's name, so a result reads like "MainView/Panel/Close shows no
// press".
std::vector<std::string> MuteControls(Node* root) {
    std::vector<std::string> out;
    FindMuteControls(root, root->name, out);
    return out;
}

// Two passes over the same tree: references are collected completely first, then the buttons are
// judged against them. Merging the passes would report buttons whose holder comes later in the
// walk.
std::vector<std::string> DeadButtons(Node* root) {
    ReferenceCollector refs;
    refs.Collect(root);
    std::vector<std::string> out;
    FindDeadButtons(root, refs, root->name, out);
    return out;
}

// "prefab/ui/MainView.json: line 1, column 22: not valid JSON (syntax error while parsing ...)";
// empty when the text parses.
std::string JsonProblem(const std::string& file, const std::string& text) {
    // The third argument makes the parser throw, which is the source of the position in the
    // message; the fourth lets comments in the file pass.
    try {
        [[maybe_unused]] auto parsed = nlohmann::json::parse(text, nullptr, true, true);
        return "";
    } catch (const nlohmann::json::exception& e) {
        std::string what = e.what();
        static const std::regex at("parse error at (line \\d+, column \\d+): (.*)");
        std::smatch m;
        if (std::regex_search(what, m, at))
            return file + ": " + m[1].str() + ": not valid JSON (" + m[2].str() + ")";
        // Messages without a line and column are passed on whole.
        return file + ": not valid JSON (" + what + ")";
    }
}

// Every picture and sound file decodes, a picture within the size a player's device is asked to hold,
// and every prefab, scene and picture sidecar parses. Each is named by its file, so a broken one in an update
// is told apart from the prefabs it breaks.
void CheckFiles(std::vector<std::string>& problems) {
    // Goes through the complete store, so files no table or prefab mentions are checked as well.
    // NeedPicture later judges pictures again from the side of their users.
    for (const auto& file : AssetStore::ListFiles("")) {
        // The extension is compared as written, in lower case. A file without a dot gets an empty
        // extension and falls through to the skip below.
        auto dot = file.rfind('.');
        std::string ext = dot == std::string::npos ? "" : file.substr(dot);
        if (ext == ".json" || ext == ".meta") {  // prefabs, scenes and pictures' sidecars
            // A file that cannot be read yields no text and is passed over here.
            if (auto text = AssetStore::ReadName(file); text)
                if (auto p = JsonProblem(file, *text); !p.empty()) problems.push_back(p);
            continue;
        }
        bool picture = ext == ".png" || ext == ".svg" || ext == ".jpg";
        bool sound = ext == ".wav" || ext == ".ogg" || ext == ".mp3";
        if (!picture && !sound) continue;
        // A fresh capture for each file, so the reasons gathered below belong to this file alone.
        LogCapture log;
        bool ok = picture ? Texture::Load(file) != nullptr : AudioClip::Load(file) != nullptr;
        if (ok) continue;
        std::string why;
        // Joins warnings and errors with "; " into one reason, which keeps the report at one line
        // per file. With nothing logged, the brackets are left out.
        for (auto& line : log.lines())
            if (line.level >= LogLevel::Warning) why += (why.empty() ? "" : "; ") + line.text;
        problems.push_back(file + ": " + (picture ? "picture" : "sound") + " does not load" +
                           (why.empty() ? "" : " (" + why + ")"));
    }
}

// One object serves one run. The Need... methods are called from the table checks and share
// caches: pictures_ and badPictures_ avoid decoding a picture twice, families_ avoids listing a
// folder twice, and keys_ gathers language keys for CheckLanguage. All findings end up in
// problems_ in the order of the checks.
class Checker {
public:
    // The order matters: CheckTables fills keys_ from the rows, and CheckLanguage then tests those
    // keys, so a key requested after CheckLanguage is never looked up. World is shut down before
    // and after, so that the run starts without leftover nodes and its own loader nodes do not
    // outlive it.
    app::ContentReport Run() {
        World::Shutdown();
        // Tables and the language table as they stand: the rules they break are listed here rather
        // than the texts passed over the way the loader passes over a broken download.
        auto tables = ConfigInit::textSource;
        // Both text sources are static and shared with the rest of the process, so they are kept
        // here and put back at the end.
        auto language = LocalInit::textSource;
        ConfigInit::textSource = [](const std::string& path) { return AssetStore::ReadText(path); };
        LocalInit::textSource = [](const std::string& path) { return AssetStore::ReadText(path); };
        CheckFiles(problems_);
        // The component belongs to its node in World, so config is valid until the second Shutdown
        // and must not be used after it.
        auto* config = Node::Create("ConfigInit")->AddComponent<ConfigInit>();
        CheckTables(*config);
        CheckLanguage();
        CheckPrefabsAndScenes();
        CheckSounds();
        // Receives config as CheckTables left it, with the last area of the loop loaded.
        for (auto& p : app::CheckGameContent(*config)) Problem(p);
        World::Shutdown();
        ConfigInit::textSource = tables;
        LocalInit::textSource = language;
        // The picture count is the number of different paths asked for through NeedPicture, bad
        // ones included, not the number of files CheckFiles decoded. The key count is taken after
        // normalising.
        return {problems_, pictures_.size(), keys_.size()};
    }

private:
    void Problem(std::string text) { problems_.push_back(std::move(text)); }

    // A sprite that exists, decodes and is not blank.
    void NeedPicture(const std::string& path, const std::string& who) {
        // The path is marked as seen before it is judged. On a repeat nothing is decoded, but a
        // picture known to be missing is reported again, so that each row using it is named. A
        // blank picture is not kept in badPictures_ and is reported for its first user alone.
        if (!pictures_.insert(path).second) {
            if (badPictures_.count(path)) Problem(who + ": picture " + path + " is missing or does not load");
            return;
        }
        // Loader messages are captured because the outcome is reported below with the name of the
        // user, which the loader does not know.
        LogCapture quiet;
        auto s = AssetStore::Load<Sprite>(path);
        bool ok = s && s->texture && s->texture->width() > 0 && s->texture->height() > 0;
        if (ok) {
            ok = false;
            int w = s->texture->width(), h = s->texture->height();
            // Samples a grid instead of each pixel, and stops at the first one that is not fully
            // transparent. A side of 256 gives a step of 16 and 16 samples; a side of 10 gives a
            // step of 1 and all 10. The max keeps the step from becoming 0, which would loop
            // forever.
            for (int y = 0; y < h && !ok; y += std::max(1, h / 16))
                for (int x = 0; x < w && !ok; x += std::max(1, w / 16)) ok = s->texture->GetPixel(x, y).a > 0;
            if (!ok) {
                Problem(who + ": picture " + path + " draws nothing");
                return;
            }
        }
        if (!ok) {
            badPictures_.insert(path);
            Problem(who + ": picture " + path + " is missing or does not load");
            return;
        }
        // The path has no extension, so Resolve tells which file serves it. The gradient test
        // applies to SVG sources and runs once per picture, since repeats have returned above.
        if (auto file = AssetStore::Resolve(path, {".png", ".svg", ".jpg"}); file && file->ends_with(".svg"))
            CheckGradients(path);
    }

    // The SVG rasteriser reads bare numbers in a bounding-box gradient as pixels, not as fractions of
    // the shape, so such a gradient collapses to one colour: they must be percentages.
    void CheckGradients(const std::string& path) {
        // Works on the source text with patterns, because the decoded picture no longer shows how
        // the gradient was written.
        auto text = AssetStore::ReadText(path + ".svg");
        if (!text) return;
        static const std::regex tag("<(linear|radial)Gradient[^>]*>");
        // The closing quote must follow the number directly: x2="1" matches, x2="100%" does not.
        // The word boundary keeps r from matching at the end of a longer attribute name.
        static const std::regex coord("\\b(x1|y1|x2|y2|cx|cy|r|fx|fy)=\"-?[0-9.]+\"");
        for (auto it = std::sregex_iterator(text->begin(), text->end(), tag); it != std::sregex_iterator();
             ++it) {
            std::string t = it->str();
            // Gradients in user space are meant to have plain coordinates. Without that attribute
            // the SVG default is the bounding box, so the tag goes on to the test.
            if (t.find("userSpaceOnUse") != std::string::npos) continue;
            if (std::regex_search(t, coord)) {
                Problem("picture " + path + ": gradient coordinates must be percentages");
                // One report per picture is enough; further gradients in it are not looked at.
                return;
            }
        }
    }
    void NeedKey(const std::string& key, const std::string& who) {
        // Records the demand without testing it, as the language table is not loaded yet. Keys
        // that normalise to the same form share one entry, whose set keeps the users for the later
        // message.
        keys_[LocalInit::NormaliseKey(key)].insert(who);
    }
    // Required once the family folder (e.g. "prefab/fishswim") holds an object file.
    void NeedPrefab(const std::string& family, const std::string& path, const std::string& who) {
        // try_emplace reports whether the family is new, so its folder is listed on the first
        // request and the answer is reused. A family starts as not required.
        auto [it, fresh] = families_.try_emplace(family, false);
        if (fresh)
            for (const auto& file : AssetStore::ListFiles(family))
                if (file.ends_with(".json")) {
                    it->second = true;
                    break;
                }
        // With one object file in prefab/fishswim, each absent fish object is reported; with the
        // folder empty or missing, none is. Presence is all that is tested here, as
        // CheckPrefabsAndScenes loads the files.
        if (it->second && !AssetStore::Exists(path, {".json"}))
            Problem(who + ": object " + path + " is missing");
    }

    static std::string Area(int a) { return "area " + std::to_string(a); }

    // Keys that occur more than once in column `col` of a table text.
    void Duplicates(const std::optional<std::string>& text, size_t col, const std::string& who) {
        // Counts in the raw text, where repeated rows are still visible. A table that could not be
        // read is skipped.
        if (!text) return;
        std::map<std::string, int> seen;
        // The cell is turned into a number first, so two spellings that read as the same number
        // count as one key.
        for (auto& row : TableText::Rows(*text))
            ++seen[std::to_string(TableText::StringToInt(row.Text(col)))];
        for (auto& [k, n] : seen)
            if (n > 1) Problem(who + ": key " + k + " appears " + std::to_string(n) + " times");
    }

    // The reading rules by row and column, for each table of the area (the shared ones with area 0).
    void TableRules(const ConfigInit& config, int area) {
        for (const auto& name : ConfigInit::TableNames()) {
            bool shared = std::find(config.defCfg.begin(), config.defCfg.end(), name) != config.defCfg.end();
            // A negative area selects the shared tables, any other the tables of that area.
            // CheckTables passes -1 once and then each area, so a fault in a shared table is not
            // repeated per area.
            if (shared != (area < 0)) continue;
            // TablePath still needs an area index for shared tables, so -1 becomes 0.
            std::string path = config.TablePath(name, std::max(area, 0));
            auto text = AssetStore::ReadText(path);
            if (!text) continue;  // the load reports it missing
            // Problems name the real file with its extension where it can be resolved, else the
            // bare path.
            std::string file = AssetStore::Resolve(path, {"", ".csv", ".txt", ".bytes"}).value_or(path);
            for (auto& p : ConfigInit::TableProblems(name, *text)) Problem(file + ": " + p);
        }
    }

    // Works for any table ordered by level whose rows have id, price, Progress() and IconPath().
    // pips switches on the Progress() test; CheckArea turns it off for HookMatConfig.
    template <class Map>
    void Levels(const Map& table, const std::string& who, bool pips) {
        if (table.empty()) {
            Problem(who + ": no rows");
            return;
        }
        // Levels must run 1, 2, 3 without gaps. For 1, 2, 4 it reports 3 and goes on expecting 5,
        // so one gap gives one message, even where several levels are absent in a row.
        int expect = 1;
        for (auto& [level, row] : table) {
            if (level != expect) Problem(who + ": level " + std::to_string(expect) + " is missing");
            // Integer division forms the groups: levels 1 to 5 give id 1, since (5 - 1) / 5 + 1 is
            // 1, and level 6 gives (6 - 1) / 5 + 1, which is 2.
            expect = level + 1;
            // Five levels per picture id; the shop's pips count level - 5 * id + 5.
            if (row->id != (level - 1) / 5 + 1)
                Problem(who + ": level " + std::to_string(level) + " has id " + std::to_string(row->id) +
                        ", levels come in groups of five per id");
            // A Progress() of -1 is let through; other values must lie in 1 to 5.
            if (pips && row->Progress() != -1 && (row->Progress() < 1 || row->Progress() > 5))
                Problem(who + ": level " + std::to_string(level) + " shows " +
                        std::to_string(row->Progress()) + " pips");
            // The highest level alone may have a price of 0 or less. It is found as the last key,
            // which relies on the table being ordered.
            if (row->price <= 0 && level < table.rbegin()->first)
                Problem(who + ": level " + std::to_string(level) + " costs nothing");
            NeedPicture(row->IconPath(), who + " level " + std::to_string(level));
        }
    }

    // Loads area 0 first to learn which areas exist, checks the shared tables once, then loads and
    // checks each area in turn. The skins come last because they need the complete set of areas.
    void CheckTables(ConfigInit& config) {
        // The map table decides which areas exist.
        LogCapture log;
        // The current area and the loaded tables are set together, here and in the loop below.
        // Picture paths depend on the first and rows on the second, so changing one alone would
        // mix two areas.
        AreaManager::SetCurrentArea(0);
        config.LoadNow(0);
        // The loop below includes last itself, so MapCount is used as the highest area index: a
        // value of 3 demands areas 0, 1, 2 and 3.
        int last = config.MapCount();
        std::set<int> areas;
        // Copies the indices, so the later loop does not iterate over a table that LoadNow may be
        // refilling.
        for (auto& [index, row] : config.mapConfigs) areas.insert(index);
        if (areas.empty()) Problem("csv/def/MapConfig: no sea areas");
        for (int i = 0; i <= last; ++i)
            if (!areas.count(i)) Problem("csv/def/MapConfig: area " + std::to_string(i) + " is missing");
        for (auto& [index, row] : config.mapConfigs) {
            // Area 0 is excused from the uniteMap test that follows, since it has to be open
            // without any other area.
            if (index == 0 && row->lockType != 0)
                Problem("csv/def/MapConfig: area 0 must be open from the start");
            if (index != 0 && !areas.count(row->uniteMap))
                Problem("csv/def/MapConfig: area " + std::to_string(index) + " is unlocked by unknown area " +
                        std::to_string(row->uniteMap));
            if (row->name.empty() || row->nameCN.empty())
                Problem("csv/def/MapConfig: area " + std::to_string(index) + " lacks a name");
        }
        Duplicates(config.LoadAssets("MapConfig"), 0, "csv/def/MapConfig");
        Duplicates(config.LoadAssets("RoleConfig"), 0, "csv/def/RoleConfig");
        Duplicates(config.LoadAssets("ShipConfig"), 0, "csv/def/ShipConfig");
        TableRules(config, -1);

        for (int area : areas) {
            // Drops the messages of the previous load, so those below carry the right area. It
            // also drops those of the first load; area 0 comes up again in this loop when the map
            // table lists it.
            log.Clear();
            // Picture paths of an area's records are those of the current area.
            AreaManager::SetCurrentArea(area);
            config.LoadNow(area);
            // Warnings count as problems here, while language, prefab and scene loading are held
            // to errors only.
            for (auto& line : log.lines())
                if (line.level >= LogLevel::Warning) Problem(Area(area) + ": " + line.text);
            TableRules(config, area);
            CheckArea(config, area);
        }
        CheckSkins(config, areas);
    }

    // Expects CheckTables to have selected and loaded this area already. The area argument is used
    // for paths and messages and does not switch anything.
    void CheckArea(ConfigInit& config, int area) {
        const std::string a = Area(area);
        auto path = [&](const char* name) { return config.TablePath(name, area); };
        const IConfig& g = config.GameConfig();
        // These limits are strict: a zero is reported too, and so are equal values of maxLight and
        // minLight.
        if (g.defBait <= 0) Problem(path("Config") + ": defBait must be above 0");
        if (g.maxLight <= g.minLight) Problem(path("Config") + ": maxLight must lie below minLight");
        if (g.lightMeter <= 0) Problem(path("Config") + ": lightMeter must be above 0");

        struct Need {
            const char* name;
            size_t col;  // the key column
        };
        // CustomerConfig is keyed by its second column, the sortId that CheckCustomers walks
        // through; the others by their first.
        for (Need n : {Need{"FishConfig", 0}, Need{"CustomerConfig", 1}, Need{"KnifeConfig", 0},
                       Need{"RodConfig", 0}, Need{"HookConfig", 0}, Need{"HookMatConfig", 0},
                       Need{"SinkerConfig", 0}, Need{"LightConfig", 0}, Need{"PropConfig", 0}})
            Duplicates(config.LoadAssets(n.name), n.col, path(n.name));

        Levels(config.knifeConfigs, path("KnifeConfig"), true);
        Levels(config.rodConfigs, path("RodConfig"), true);
        Levels(config.hookConfigs, path("HookConfig"), true);
        Levels(config.hookMatConfigs, path("HookMatConfig"), false);
        Levels(config.sinkerConfigs, path("SinkerConfig"), true);
        Levels(config.lightConfigs, path("LightConfig"), true);
        // Keys and objects go by id, not level. Five levels share an id, so a missing knife object
        // is named once for each of these levels, while the key is stored once.
        for (auto& [level, row] : config.knifeConfigs) {
            NeedKey("knife_" + std::to_string(row->id), path("KnifeConfig"));
            NeedPrefab("prefab/knife", "prefab/knife/knife_" + std::to_string(row->id), path("KnifeConfig"));
            if (row->damage <= 0)
                Problem(path("KnifeConfig") + ": level " + std::to_string(level) + " does no damage");
        }
        for (auto& [level, row] : config.rodConfigs) {
            NeedKey("rod_" + std::to_string(row->id), path("RodConfig"));
            if (row->speed <= 0 || row->length <= 0)
                Problem(path("RodConfig") + ": level " + std::to_string(level) + " has no speed or line");
        }
        // Hooks need both a name and an object; the hook materials below need just a name besides
        // the icon Levels has asked for.
        for (auto& [level, row] : config.hookConfigs) {
            NeedKey("hook_" + std::to_string(row->id), path("HookConfig"));
            NeedPrefab("prefab/hook", "prefab/hook/hook_" + std::to_string(row->id), path("HookConfig"));
        }
        for (auto& [level, row] : config.hookMatConfigs)
            NeedKey("hookMat_" + std::to_string(row->id), path("HookMatConfig"));

        CheckFish(config, area);
        // Uses the same loaded area and returns its findings as text, which are added to this
        // report.
        for (auto& p : app::CheckFishingContent(config, area)) Problem(p);
        CheckCustomers(config, area);

        // Props: coins and bait are what the star boxes and the festival pay out.
        for (int id : {kPropMoney, kPropBait})
            if (!config.propConfigs.Find(id))
                Problem(path("PropConfig") + ": prop " + std::to_string(id) + " is missing");
        for (auto& [id, row] : config.propConfigs) {
            // The name column holds a language key, not the text shown, so it is passed on to
            // CheckLanguage.
            NeedKey(row->name, path("PropConfig"));
            NeedPicture(row->PropIconPath(), path("PropConfig") + " prop " + std::to_string(row->id));
        }
        // Starting from 0 forces the first condition to be at least 1. Conditions 10, 20, 20
        // report the third box, as equal values do not rise. CheckFish relies on this order when
        // it takes the last box as the most demanding.
        int previous = 0;
        for (auto& box : config.StarRewardConfig()) {
            std::string who = path("StarRewardConfig") + " box " + std::to_string(box->id);
            if (box->condition <= previous) Problem(who + ": conditions must rise from box to box");
            previous = box->condition;
            if (box->rewards.empty()) Problem(who + ": gives nothing");
            for (auto& [prop, count] : box->rewards) {
                // An unknown prop and a bad count are separate findings, so one reward can give
                // both.
                if (!config.propConfigs.Find(prop)) Problem(who + ": unknown prop " + std::to_string(prop));
                if (count <= 0)
                    Problem(who + ": gives " + std::to_string(count) + " of prop " + std::to_string(prop));
            }
        }
        NeedPrefab("areas", "areas/Scene_" + std::to_string(area), a);
        for (int i = 1; i <= 5; ++i) NeedPrefab("prefab/other", "prefab/other/food_" + std::to_string(i), a);
    }

    // Checks each row by itself and counts rarities, chests and stars on the way; the rules that
    // concern the area as a whole follow after the loop.
    void CheckFish(ConfigInit& config, int area) {
        const std::string who = config.TablePath("FishConfig", area);
        int gatekeepers = 0, dragons = 0, chests = 0;
        int stars = 0;
        for (auto& [id, f] : config.fishConfigs) {
            std::string row = who + " id " + std::to_string(f->id);
            // The valid types are tested as one unbroken range. A row outside it is still run
            // through the remaining checks.
            if (f->type < kFish || f->type > kChest)
                Problem(row + ": unknown type " + std::to_string(f->type));
            // Equal depths are allowed.
            if (f->minDepth > f->maxDepth) Problem(row + ": minDepth lies below maxDepth");
            if (f->appear < 0 || f->appear > 1) Problem(row + ": appear must lie in 0..1");
            if (f->hp <= 0) Problem(row + ": no health");
            if (f->size <= 0) Problem(row + ": no size");
            if (f->icon.empty()) Problem(row + ": no icon");
            if ((f->type == kFish || f->type == kActivityFish) && f->scaleCount <= 0)
                Problem(row + ": a fish for the bag needs scales to become meat");
            // For festival items the cash column is read as a material number, so it is limited to
            // 1 to 3 and not treated as a price.
            if (f->type == kActivityItem && (f->cash < 1 || f->cash > 3))
                Problem(row + ": a festival item's cash must name material 1, 2 or 3");
            if (f->type == kChest) {
                ++chests;
                if (f->linMin <= 0 || f->linWorth <= 0) Problem(row + ": a chest must hold dragon scales");
            }
            // Applies to all types, not just chests; a row with both values 0 passes.
            if (f->linMax < f->linMin) Problem(row + ": linMax lies below linMin");
            if (f->rarity == 1) ++gatekeepers;
            if (f->rarity == 2) ++dragons;
            // Summed over all rows, whatever their type, for the star box limit below.
            stars += f->star;
            NeedKey(f->name, row);
            NeedPicture(f->FishIconPath(), row);
            NeedPrefab("prefab/fishswim",
                       "prefab/fishswim/" + std::to_string(area) + "/" + std::to_string(f->id), row);
            // These are the types that also need scaleCount above; items and chests need no scrape
            // model.
            if (f->type == kFish || f->type == kActivityFish) {
                std::string model =
                    "prefab/scrape/" + std::to_string(area) + "/scrape_" + std::to_string(f->id);
                NeedPrefab("prefab/scrape", model, row);
                // The row goes along with the path, because the model is judged against this fish.
                // An empty answer means no problem.
                if (auto problem = app::ScrapeModelProblem(model, *f); !problem.empty())
                    Problem(row + ": " + problem);
            }
        }
        if (config.fishConfigs.size() == 0) Problem(who + ": no rows");
        // Gatekeepers and dragons require each other, so this and the next test cover both
        // directions. An area with neither is fine.
        if (gatekeepers > 0 && dragons == 0) Problem(who + ": gatekeepers guard no dragon");
        if (dragons > 0 && gatekeepers == 0) Problem(who + ": a dragon without gatekeepers is never freed");
        // Chests are placed in sea area 1 only and shown with the area's chest picture.
        if (chests > 0 && area != 1) Problem(who + ": chests are placed only in area 1");
        if (chests > 0) NeedPicture("Image/fish/" + std::to_string(area) + "/5/DragonScaleChest", who);
        // The most that can be asked for is twice the sum of the star column. If the rows add up
        // to 30, a last condition of 60 passes and 61 is reported. Looking at the last box is
        // enough when conditions rise, which CheckArea tests.
        if (!config.StarRewardConfig().empty() && config.StarRewardConfig().back()->condition > 2 * stars)
            Problem(config.TablePath("StarRewardConfig", area) +
                    ": the last box needs more stars than exist");
    }

    void CheckCustomers(ConfigInit& config, int area) {
        const std::string who = config.TablePath("CustomerConfig", area);
        // sortIds must run from 1 without gaps, tracked in the same way as in Levels.
        int expect = 1, weight = 0;
        for (auto& [sort, c] : config.customerConfigs) {
            std::string row = who + " sortId " + std::to_string(sort);
            if (sort != expect) Problem(who + ": sortId " + std::to_string(expect) + " is missing");
            expect = sort + 1;
            // Negative weights count as 0, so they cannot cancel positive ones: weights 5 and -5
            // give 5, and the area passes. The total stays 0 only if no customer has a positive
            // weight.
            weight += std::max(0, c->weight);
            if (c->degree <= 0) Problem(row + ": no hunger");
            if (c->cash <= 0) Problem(row + ": pays nothing");
            if (c->type == 2 && c->endurance <= 0) Problem(row + ": barnacles without endurance");
            NeedKey(c->name, row);
            NeedPrefab("prefab/customer",
                       "prefab/customer/" + std::to_string(area) + "/" + std::to_string(c->id), row);
            // Type 2 is the kind with barnacles, which needs an object of its own in addition to
            // the customer's.
            if (c->type == 2)
                NeedPrefab("prefab/barnacle",
                           "prefab/barnacle/" + std::to_string(area) + "/barnacle_" + std::to_string(c->id),
                           row);
        }
        if (config.customerConfigs.empty()) Problem(who + ": no customers");
        if (weight <= 0) Problem(who + ": every customer has weight 0");
    }

    // Role and ship tables are shared between areas, so this runs once. areas is needed to tell
    // whether the area a skin is unlocked in exists.
    void CheckSkins(ConfigInit& config, const std::set<int>& areas) {
        for (int kind = 0; kind < 2; ++kind) {
            std::string who = kind == 0 ? "csv/def/RoleConfig" : "csv/def/ShipConfig";
            bool hasZero = false;
            // Role and ship rows have different types, so the fields common to both are passed one
            // by one. hasZero is captured by reference and collects across the rows of one table.
            auto check = [&](int id, int unlockType, int area, float buff, const std::string& cn,
                             const std::string& en) {
                std::string row = who + " id " + std::to_string(id);
                hasZero |= id == 0;
                // The area column is tested only for skins unlocked by depth; for other unlock
                // types its value is ignored.
                if (unlockType == kUnlockDepth && !areas.count(area))
                    Problem(row + ": unlocked in unknown area " + std::to_string(area));
                if (buff < 0 || buff > 1) Problem(row + ": buff must be a fraction");
                if (cn.empty() || en.empty()) Problem(row + ": lacks an unlock description");
                NeedKey((kind == 0 ? "role_" : "ship_") + std::to_string(id), row);
            };
            if (kind == 0) {
                for (auto& [id, r] : config.roleConfigs) {
                    check(r->id, r->unlockType, r->area, r->buff, r->conditionDescCN, r->conditionDesc);
                    // Roles need a head picture as well as the two objects; ships are asked for
                    // objects only.
                    NeedPicture(r->HeadPath(), who + " id " + std::to_string(r->id));
                    NeedPrefab("prefab/skin", "prefab/skin/skin_" + std::to_string(r->id), who);
                    NeedPrefab("prefab/skinUI", "prefab/skinUI/skinUI_" + std::to_string(r->id), who);
                }
            } else {
                for (auto& [id, s] : config.shipConfigs) {
                    check(s->id, s->unlockType, s->area, s->buff, s->conditionDescCN, s->conditionDesc);
                    NeedPrefab("prefab/ship", "prefab/ship/ship_" + std::to_string(s->id), who);
                    NeedPrefab("prefab/shipUI", "prefab/shipUI/shipUI_" + std::to_string(s->id), who);
                }
            }
            if (!hasZero) Problem(who + ": skin 0, which every player owns, is missing");
        }
        // These pictures appear in no table row, so they are requested by path under a fixed user
        // name.
        for (const char* p : {"Image/prop/meat", "Image/prop/bait", "Image/prop/money"})
            NeedPicture(p, "main screen");
        for (int i = 0; i < kCards; ++i) {
            NeedPicture("Image/activity/duanwu/fishText_" + std::to_string(i), "Dragon Boat card");
            NeedKey("zika_" + std::to_string(i), "Dragon Boat card");
        }
    }

    // Has to run after CheckTables, when keys_ holds what the rows refer to. The fixed keys are
    // added first, then each language is compared with the whole collection.
    void CheckLanguage() {
        for (const char* k : kFixedKeys) NeedKey(k, "screens");
        LogCapture log;
        // Loading goes through the real component, so the texts compared below are the ones the
        // game would see.
        auto* local = Node::Create("LocalInit")->AddComponent<LocalInit>();
        local->LoadData();
        for (auto& line : log.lines())
            if (line.level >= LogLevel::Error) Problem(std::string(LocalInit::kTablePath) + ": " + line.text);
        auto text = AssetStore::ReadText(LocalInit::kTablePath);
        if (!text) Problem(std::string(LocalInit::kTablePath) + " is missing");
        std::string file = AssetStore::Resolve(LocalInit::kTablePath, {"", ".txt", ".csv", ".bytes"})
                               .value_or(LocalInit::kTablePath);
        for (auto& p : LocalInit::TableProblems(text.value_or(""))) Problem(file + ": " + p);
        // The first header cell names the key column, not a language.
        std::string keyColumn;
        // Takes the first line up to its first comma and trims it, so a header starting "key ,en"
        // gives "key". In a header of one column the trimming also removes a carriage return at
        // the line end.
        if (text) {
            auto header = text->substr(0, text->find('\n'));
            keyColumn = header.substr(0, header.find(','));
            while (!keyColumn.empty() && std::isspace(static_cast<unsigned char>(keyColumn.back())))
                keyColumn.pop_back();
            while (!keyColumn.empty() && std::isspace(static_cast<unsigned char>(keyColumn.front())))
                keyColumn.erase(0, 1);
        }
        // The loaded maps can include one for the key column itself, which is skipped. A key with
        // an empty text counts as missing just like an absent one.
        for (auto& [language, texts] : local->maps) {
            if (language == keyColumn) continue;
            for (auto& [key, users] : keys_) {
                auto it = texts.find(key);
                // Names one user per key, the first in sorted order, so a key used by many rows
                // still gives one line per language.
                if (it == texts.end() || it->second.empty())
                    Problem("language " + language + ": no text for key \"" + key + "\" (used by " +
                            *users.begin() + ")");
            }
        }
    }

    // Loads objects through the template path and scenes through LoadSceneTree, and puts both
    // through the same two control checks.
    void CheckPrefabsAndScenes() {
        for (const char* dir : {"prefab", "areas"}) {
            for (const auto& file : AssetStore::ListFiles(dir)) {
                if (!file.ends_with(".json")) continue;
                // Cuts off the five characters of ".json", as the loader takes paths without the
                // extension.
                std::string rel = file.substr(0, file.size() - 5);
                // Lives for one object, so the errors read below are its own. They are reported
                // also when the template failed to load, which adds the reasons to the bare
                // finding.
                LogCapture log;
                Node* tmpl = AssetStore::LoadTemplate(rel);
                if (!tmpl) Problem("object " + rel + " does not load");
                if (tmpl) {
                    for (auto& b : DeadButtons(tmpl))
                        Problem("object " + rel + ": button " + b + " has no handler");
                    for (auto& b : MuteControls(tmpl)) Problem("object " + rel + ": control " + b);
                }
                for (auto& line : log.lines())
                    if (line.level >= LogLevel::Error) Problem("object " + rel + ": " + line.text);
            }
        }
        auto build = AssetStore::ReadText("scenes/build");
        // A missing file and a text that is not a list of strings both end in nullopt and are
        // reported alike. The return then leaves the scenes unchecked, as their names are unknown.
        auto names = build ? ParseStringArray(*build) : std::nullopt;
        if (!names) {
            Problem("scenes/build: no list of scenes");
            return;
        }
        for (auto& name : *names) {
            auto text = AssetStore::ReadText("scenes/" + name);
            if (!text) {
                Problem("scene " + name + " is missing");
                continue;
            }
            LogCapture log;
            PrefabErrors errors;
            // Structural faults arrive in errors, other messages in the log, and both are
            // reported. The roots are held by this list, so the tree lasts for one turn of the
            // loop.
            auto roots = LoadSceneTree(*text, "scenes/" + name + ".json", errors);
            for (auto& e : errors) Problem("scene " + name + ": " + e);
            for (auto& root : roots) {
                for (auto& b : DeadButtons(root.get()))
                    Problem("scene " + name + ": button " + b + " has no handler");
                for (auto& b : MuteControls(root.get())) Problem("scene " + name + ": control " + b);
            }
            for (auto& line : log.lines())
                if (line.level >= LogLevel::Error) Problem("scene " + name + ": " + line.text);
        }
    }

    // Tests for presence in the two accepted formats; whether the files decode has been settled by
    // CheckFiles.
    void CheckSounds() {
        for (const char* m : kMusic)
            if (!AssetStore::Exists(std::string("sound/music/") + m, {".wav", ".ogg"}))
                Problem(std::string("music ") + m + " is missing (sound/music/" + m + ".wav)");
        for (const char* s : kSounds)
            if (!AssetStore::Exists(std::string("sound/sfx/") + s, {".wav", ".ogg"}))
                Problem(std::string("sound ") + s + " is missing (sound/sfx/" + s + ".wav)");
    }

    // Kept in the order found, which is the order they are printed in.
    std::vector<std::string> problems_;
    // Paths without extension. badPictures_ is a subset of pictures_ holding those that were
    // missing or did not decode.
    std::set<std::string> pictures_, badPictures_;
    // Normalised key to the places that use it; an entry has at least one user, which
    // CheckLanguage relies on when it names the first.
    std::map<std::string, std::set<std::string>> keys_;
    // Folder to whether it held an object file at the first request. The answer is not refreshed
    // during a run.
    std::map<std::string, bool> families_;
};

// Accepts exactly the word "check"; anything else prints the usage to stderr and ends with 2,
// which keeps a wrong call apart from a check that found problems. The report itself goes to
// stdout.
int RunContent(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0] != "check") {
        std::cerr << "usage: tidelorn content check [--assets DIR]\n";
        return 2;
    }
    auto report = app::CheckContent();
    for (auto& p : report.problems) std::cout << p << "\n";
    std::cout << "content check: " << report.pictures << " pictures, " << report.keys << " language keys, "
              << report.problems.size() << " problems\n";
    return report.problems.empty() ? 0 : 1;
}

}  // namespace

namespace app {

// Sets up the process for a check, runs a fresh Checker and returns its report without printing.
// Silencing the audio is not undone here, and the shipped fallback is switched on afterwards
// whatever it was before, so a caller that wants it off must set it again.
ContentReport CheckContent() {
    // Sounds are read without the sound card: a check run from a terminal or CI must not open it.
    Audio::StaySilent();
    // A package's copy that does not load is a problem here, not a file quietly passed over.
    AssetStore::SetShippedFallback(false);
    auto report = Checker().Run();
    AssetStore::SetShippedFallback(true);
    return report;
}

}  // namespace app

namespace {

// Nothing here calls this object by name: constructing it before main is what hands the name, help
// text and function to the command system.
app::Command content("content", "check tables, pictures, sounds, language keys, prefabs and scenes",
                     &RunContent);

}  // namespace
}  // namespace tl
