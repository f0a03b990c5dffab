/*
 * Turns the save records into JSON text and back. Writing builds an insertion-ordered object
 * through the ToJson helpers and ends in Dump; reading parses with ParseObject, then fills a
 * default record key by key through the Get and Read overloads. Only text that is no JSON object
 * makes a read fail; a missing or mistyped field does not. The two directions share nothing but
 * the key strings, so a field added or renamed has to be changed in both.
 */
#include "data/SaveJson.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace tl {

using OJson = nlohmann::ordered_json;
using Json = nlohmann::json;

namespace {

// Indent -1 gives the compact one-line form. The replace handler turns invalid UTF-8 into U+FFFD,
// where the default handler would throw and no text would be produced.
std::string Dump(const OJson& j) { return j.dump(-1, ' ', false, OJson::error_handler_t::replace); }

OJson IntList(const std::vector<int>& v) {
    OJson a = OJson::array();
    for (int x : v) a.push_back(x);
    return a;
}

// nlohmann takes such a brace list as an object because each element is a pair that begins with a
// string. The Read overload for the same type must use the same keys, or the value silently falls
// back to its default.
OJson ToJson(const MapValue& m) { return OJson{{"id", m.id}, {"maxDepth", m.maxDepth}}; }
OJson ToJson(const FishData& f) { return OJson{{"id", f.id}, {"value", f.value}, {"h", f.h}}; }
OJson ToJson(const SpecialFish& s) { return OJson{{"shgs", s.shgs}, {"dragon", s.dragon}}; }
OJson ToJson(const Buff& b) { return OJson{{"roleBf", b.roleBf}, {"shipBf", b.shipBf}}; }
OJson ToJson(const WeekData& w) {
    return OJson{{"weekTime", w.weekTime}, {"weekMoney", w.weekMoney}, {"weekScale", w.weekScale}};
}
OJson ToJson(const ActivityDuanWu& d) {
    return OJson{
        {"yz", d.yz}, {"mi", d.mi}, {"sz", d.sz}, {"counts", IntList(d.counts)}, {"zika", IntList(d.zika)}};
}
OJson ToJson(const ActivityLongMen& l) {
    return OJson{{"cnob", l.cnob},
                 {"used", l.used},
                 {"cache", l.cache},
                 {"progress", l.progress},
                 {"finished", l.finished}};
}

// A null entry is written as a default fish, so the array keeps its length and order. On reading
// it comes back as a real FishData, not as null.
OJson FishArray(const tl::FishList& v) {
    OJson a = OJson::array();
    for (auto& f : v) a.push_back(ToJson(f ? *f : FishData{}));
    return a;
}

// Readers: a key that is missing or holds the wrong kind of value leaves the field as it is.
std::optional<int> AsInt(const Json& v) {
    // The parser stores a non-negative integer as unsigned, and is_number_integer is true for both
    // kinds, so the unsigned case is tested first. The range is checked before the cast:
    // 3000000000 is above 2147483647 and gives nothing, while -5 passes. A number written as 1.0
    // is a float and gives nothing too.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return static_cast<int>(i);
    }
    return std::nullopt;
}

void Get(const Json& o, const char* key, int& out) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (auto v = AsInt(*it)) out = *v;
}

// Same split as in AsInt with a wider range: 9223372036854775808 is one above the int64_t maximum
// and leaves the field alone, while a signed value fits as it is.
void Get(const Json& o, const char* key, int64_t& out) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (it->is_number_unsigned()) {
        auto u = it->get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) out = static_cast<int64_t>(u);
    } else if (it->is_number_integer()) {
        out = it->get<int64_t>();
    }
}

// Only true and false count; a 0 or 1 leaves the field alone.
void Get(const Json& o, const char* key, bool& out) {
    auto it = o.find(key);
    if (it != o.end() && it->is_boolean()) out = it->get<bool>();
}

// Null is accepted here and empties the text.
void Get(const Json& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else if (it->is_null())
        out.clear();
}

// An array replaces the whole list, even when it is empty. Elements that AsInt rejects are dropped
// and later ones move up, so [4, "x", 7] becomes 4, 7.
void Get(const Json& o, const char* key, std::vector<int>& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return;
    out.clear();
    for (auto& e : *it)
        if (auto v = AsInt(e)) out.push_back(*v);
}

// Reads over the record already in place, so keys absent from the object keep the values it had.
template <class T, class F>
void GetRecord(const Json& o, const char* key, T& out, F read) {
    auto it = o.find(key);
    if (it != o.end() && it->is_object()) read(*it, out);
}

// An object, even {}, gives a new record that starts from defaults, whatever out held before.
// Anything else leaves out untouched.
template <class T, class F>
void GetOptional(const Json& o, const char* key, std::optional<T>& out, F read) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_object()) return;
    out.emplace();
    read(*it, *out);
}

void Read(const Json& o, MapValue& m) {
    Get(o, "id", m.id);
    Get(o, "maxDepth", m.maxDepth);
}
void Read(const Json& o, FishData& f) {
    Get(o, "id", f.id);
    Get(o, "value", f.value);
    Get(o, "h", f.h);
}
void Read(const Json& o, SpecialFish& s) {
    Get(o, "shgs", s.shgs);
    Get(o, "dragon", s.dragon);
}
void Read(const Json& o, Buff& b) {
    Get(o, "roleBf", b.roleBf);
    Get(o, "shipBf", b.shipBf);
}
void Read(const Json& o, WeekData& w) {
    Get(o, "weekTime", w.weekTime);
    Get(o, "weekMoney", w.weekMoney);
    Get(o, "weekScale", w.weekScale);
}
void Read(const Json& o, ActivityDuanWu& d) {
    Get(o, "yz", d.yz);
    Get(o, "mi", d.mi);
    Get(o, "sz", d.sz);
    Get(o, "counts", d.counts);
    Get(o, "zika", d.zika);
}
void Read(const Json& o, ActivityLongMen& l) {
    Get(o, "cnob", l.cnob);
    Get(o, "used", l.used);
    Get(o, "cache", l.cache);
    Get(o, "progress", l.progress);
    Get(o, "finished", l.finished);
}

// Replaces the list. An element that is no object is skipped, while {} becomes a default fish.
void GetFish(const Json& o, const char* key, tl::FishList& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return;
    out.clear();
    for (auto& e : *it) {
        if (!e.is_object()) continue;
        auto f = std::make_shared<FishData>();
        Read(e, *f);
        out.push_back(std::move(f));
    }
}

std::optional<Json> ParseObject(std::string_view text) {
    try {
        // Exceptions are off here, so broken syntax comes back as a discarded value and ends as
        // nullopt, just like valid JSON of another kind, such as [1] or 5.
        Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
        return doc;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string SaveJson::Write(const DataUnion& d) {
    OJson maps = OJson::array();
    for (auto& m : d.maps) maps.push_back(ToJson(m));
    OJson j;
    j["gameId"] = d.gameId;
    j["openId"] = d.openId;
    j["maps"] = std::move(maps);
    j["shipId"] = d.shipId;
    j["roleId"] = d.roleId;
    j["roles"] = IntList(d.roles);
    j["ships"] = IntList(d.ships);
    return Dump(j);
}

// The order of these assignments is the order of the keys in the text.
std::string SaveJson::Write(const DataMap& d) {
    OJson j;
    j["gameId"] = d.gameId;
    j["openId"] = d.openId;
    j["timestamp"] = d.timestamp;
    j["dayTime"] = d.dayTime;
    j["bagMaxTime"] = d.bagMaxTime;
    j["bagCapacity"] = d.bagCapacity;
    j["baitTime"] = d.baitTime;
    j["baitAds"] = d.baitAds;
    j["money"] = d.money;
    j["bait"] = d.bait;
    j["maxDepth"] = d.maxDepth;
    j["selectKnifeLevel"] = d.selectKnifeLevel;
    j["knifeLevel"] = d.knifeLevel;
    j["hookLevel"] = d.hookLevel;
    j["rodLevel"] = d.rodLevel;
    j["matLevel"] = d.matLevel;
    j["sinkerLevel"] = d.sinkerLevel;
    j["lightLevel"] = d.lightLevel;
    j["custId"] = d.custId;
    j["custHunger"] = d.custHunger;
    j["customerMaxIndex"] = d.customerMaxIndex;
    j["shipId"] = d.shipId;
    j["roleId"] = d.roleId;
    j["unscaledFishes"] = FishArray(d.unscaledFishes);
    j["scaledFishes"] = FishArray(d.scaledFishes);
    j["prefect"] = IntList(d.prefect);
    j["albums"] = IntList(d.albums);
    j["roles"] = IntList(d.roles);
    j["ships"] = IntList(d.ships);
    j["starBoxs"] = IntList(d.starBoxs);
    j["special"] = ToJson(d.special);
    j["buff"] = ToJson(d.buff);
    // An absent optional is written as a record of defaults, so it is present after one save and
    // load: a DataMap without weekData comes back with weekData set.
    j["weekData"] = ToJson(d.weekData.value_or(WeekData{}));
    j["duanWu"] = ToJson(d.duanWu.value_or(ActivityDuanWu{}));
    j["longMen"] = ToJson(d.longMen.value_or(ActivityLongMen{}));
    return Dump(j);
}

std::string SaveJson::Write(const Buff& buff) { return Dump(ToJson(buff)); }

std::string SaveJson::Write(const FishData& fish) { return Dump(ToJson(fish)); }

std::optional<DataUnion> SaveJson::ReadUnion(std::string_view text) {
    auto doc = ParseObject(text);
    if (!doc) return std::nullopt;
    const Json& o = *doc;
    DataUnion d;
    Get(o, "gameId", d.gameId);
    Get(o, "openId", d.openId);
    // An object without id or maxDepth still gives an entry, with 0 for the missing one; other
    // kinds of element are skipped.
    if (auto it = o.find("maps"); it != o.end() && it->is_array()) {
        for (auto& e : *it) {
            if (!e.is_object()) continue;
            MapValue m;
            Read(e, m);
            d.maps.push_back(m);
        }
    }
    Get(o, "shipId", d.shipId);
    Get(o, "roleId", d.roleId);
    Get(o, "roles", d.roles);
    Get(o, "ships", d.ships);
    return d;
}

std::optional<DataMap> SaveJson::ReadMap(std::string_view text) {
    auto doc = ParseObject(text);
    if (!doc) return std::nullopt;
    const Json& o = *doc;
    DataMap d;
    Get(o, "gameId", d.gameId);
    Get(o, "openId", d.openId);
    Get(o, "timestamp", d.timestamp);
    Get(o, "dayTime", d.dayTime);
    Get(o, "bagMaxTime", d.bagMaxTime);
    Get(o, "bagCapacity", d.bagCapacity);
    Get(o, "baitTime", d.baitTime);
    Get(o, "baitAds", d.baitAds);
    Get(o, "money", d.money);
    Get(o, "bait", d.bait);
    Get(o, "maxDepth", d.maxDepth);
    Get(o, "selectKnifeLevel", d.selectKnifeLevel);
    Get(o, "knifeLevel", d.knifeLevel);
    Get(o, "hookLevel", d.hookLevel);
    Get(o, "rodLevel", d.rodLevel);
    Get(o, "matLevel", d.matLevel);
    Get(o, "sinkerLevel", d.sinkerLevel);
    Get(o, "lightLevel", d.lightLevel);
    Get(o, "custId", d.custId);
    Get(o, "custHunger", d.custHunger);
    Get(o, "customerMaxIndex", d.customerMaxIndex);
    Get(o, "shipId", d.shipId);
    Get(o, "roleId", d.roleId);
    GetFish(o, "unscaledFishes", d.unscaledFishes);
    GetFish(o, "scaledFishes", d.scaledFishes);
    Get(o, "prefect", d.prefect);
    Get(o, "albums", d.albums);
    Get(o, "roles", d.roles);
    Get(o, "ships", d.ships);
    Get(o, "starBoxs", d.starBoxs);
    // Read is overloaded, so its bare name gives the template no type to deduce; each lambda picks
    // the overload for its record.
    GetRecord(o, "special", d.special, [](const Json& j, SpecialFish& s) { Read(j, s); });
    GetRecord(o, "buff", d.buff, [](const Json& j, Buff& b) { Read(j, b); });
    GetOptional(o, "weekData", d.weekData, [](const Json& j, WeekData& w) { Read(j, w); });
    GetOptional(o, "duanWu", d.duanWu, [](const Json& j, ActivityDuanWu& a) { Read(j, a); });
    GetOptional(o, "longMen", d.longMen, [](const Json& j, ActivityLongMen& a) { Read(j, a); });
    return d;
}

// Unlike ParseObject this lets the parse throw, because the exception carries the message that
// goes into error. error is written only on failure and may be null.
bool SaveJson::IsJsonObject(std::string_view text, std::string* error) {
    try {
        Json doc = Json::parse(text.begin(), text.end());
        if (!doc.is_object()) {
            if (error) *error = "JSON is not an object";
            return false;
        }
        return true;
    } catch (const Json::exception& e) {
        // Not only syntax: a number beyond a double ("1e400") is an out_of_range error.
        if (error) *error = std::string("JSON does not parse: ") + e.what();
        return false;
    }
}

}  // namespace tl
