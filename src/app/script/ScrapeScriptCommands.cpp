// Script commands of the scraping station: a knife stroke at a given speed, a dump of the station's
// counters, and expectations on them and on the meat they made.
//   stroke X1 Y1 X2 Y2 SPEED   press at (X1, Y1), move to (X2, Y2) at SPEED logical px/s, release
//   dump scrape                "scrape: tiles T off O broken B target N shown S fish ID waiting W speed V"
//   expect scrape FIELD OP N   FIELD: tiles off broken banners (perfect banners) target shown fish meat
//                              bag perfect (the perfect list) meatI (value of meat record I);
//                              OP: == != >= <= > <
#include <glm/geometric.hpp>
#include <iostream>

#include "app/script/ScriptCommands.h"
#include "config/IFishConfig.h"
#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "scrape/FishItemUI.h"
#include "scrape/KnifeMove.h"
#include "scrape/ScrapeView.h"

namespace tl::app {
namespace {

std::string Stroke(const std::vector<std::string>& a) {
    double v[5];
    if (a.size() != 5) return "usage: stroke X1 Y1 X2 Y2 SPEED";
    for (int i = 0; i < 5; ++i)
        if (!script::Coordinate(a[i], v[i])) return "usage: stroke X1 Y1 X2 Y2 SPEED";
    if (v[4] <= 0) return "stroke: the speed must be above 0";
    glm::vec2 p0(v[0], v[1]), p1(v[2], v[3]);
    float step = 1.f / static_cast<float>(Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60);
    double length = glm::length(p1 - p0) / v[4] / step;
    if (length > script::kMaxSeconds * 60) return "stroke: the speed is too low for the length";
    int frames = std::max(1, static_cast<int>(std::lround(length)));
    Input::QueuePointerMove(p0);
    Input::QueuePointerButton(0, true, p0);
    script::Frames(1);
    for (int i = 1; i <= frames; ++i) {
        Input::QueuePointerMove(p0 + (p1 - p0) * (static_cast<float>(i) / frames));
        script::Frames(1);
    }
    Input::QueuePointerButton(0, false, p1);
    script::Frames(1);
    return "";
}

bool Field(const std::string& name, long long& out) {
    auto* s = ScrapeView::Instance.get();
    auto& data = GameData::Single();
    if (name == "meat") return out = data.FishMeatCount(), true;
    if (name == "bag") return out = data.FishCount(), true;
    if (name == "perfect") return out = static_cast<long long>(data.Prefect().size()), true;
    if (name.rfind("meat", 0) == 0 && name.size() > 4) {
        double i;
        if (!script::Number(name.substr(4), i) || i < 0 || i >= data.FishMeatCount()) return false;
        return out = data.FishMeats()[static_cast<size_t>(i)]->value, true;
    }
    if (!s) return false;
    if (name == "tiles") return out = s->tileCount, true;
    if (name == "off") return out = s->scrapedCount, true;
    if (name == "broken") return out = s->brokenCount, true;
    if (name == "banners") return out = s->perfectCount, true;
    if (name == "speed") return out = s->knifeMove ? std::lround(s->knifeMove->mouseSpeed) : 0, true;
    if (name == "target") return out = s->maxScaleCount, true;
    if (name == "shown")
        return out = std::min(ScrapeView::Rounded(s->currentScaleValue), s->maxScaleCount), true;
    if (name == "fish")
        return out = s->nowFish && s->nowFish->fishConfig ? s->nowFish->fishConfig->id : 0, true;
    return false;
}

std::string DumpScrape(const std::vector<std::string>& a) {
    if (!a.empty()) return "usage: dump scrape";
    if (!ScrapeView::Instance) return "there is no scraping station";
    long long t = 0, o = 0, b = 0, n = 0, sh = 0, f = 0, sp = 0;
    Field("tiles", t), Field("off", o), Field("broken", b), Field("target", n), Field("shown", sh),
        Field("fish", f), Field("speed", sp);
    std::cout << "scrape: tiles " << t << " off " << o << " broken " << b << " target " << n << " shown "
              << sh << " fish " << f << " waiting " << (ScrapeView::Instance->waiting ? 1 : 0) << " speed "
              << sp << std::endl;
    return "";
}

std::string ExpectScrape(const std::vector<std::string>& a) {
    double want;
    if (a.size() != 3 || !script::Number(a[2], want)) return "usage: expect scrape FIELD OP N";
    long long now;
    if (!Field(a[0], now)) return "expect scrape: no value " + a[0] + " (is the station there?)";
    const std::string& op = a[1];
    bool ok = op == "=="   ? now == want
              : op == "!=" ? now != want
              : op == ">=" ? now >= want
              : op == "<=" ? now <= want
              : op == ">"  ? now > want
              : op == "<"  ? now < want
                           : false;
    if (op != "==" && op != "!=" && op != ">=" && op != "<=" && op != ">" && op != "<")
        return "expect scrape: unknown comparison " + op;
    return ok ? "" : a[0] + " is " + std::to_string(now) + ", expected " + op + " " + a[2];
}

const ScriptCommand kStroke("stroke", "stroke X1 Y1 X2 Y2 SPEED", Stroke);
const ScriptCommand kDumpScrape("dump scrape", "dump scrape", DumpScrape);
const ScriptCommand kExpectScrape("expect scrape", "expect scrape FIELD OP N", ExpectScrape);

}  // namespace
}  // namespace tl::app
