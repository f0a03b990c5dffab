/*
 * Turns save records into compact JSON text and back. Each record type has one Fields list; ToJson
 * walks it with a Writer, which picks a Value overload per field type, and Read walks it with a
 * Reader, which picks a Get overload. Nested records and lists recurse through the same two paths.
 * Reading starts from a default record and overwrites the fields it finds usable, so a partly
 * wrong save still loads, while text that is not a JSON object gives no record at all.
 */
#include "data/SaveJson.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <type_traits>

namespace tl {

using OJson = nlohmann::ordered_json;
using Json = nlohmann::json;

namespace {

// Indent -1 keeps the text on one line, and non-ASCII characters stay unescaped. The replace
// handler swaps invalid UTF-8 for the replacement character; the default handler would throw and
// the save would not be written.
std::string Dump(const OJson& j) { return j.dump(-1, ' ', false, OJson::error_handler_t::replace); }

OJson IntList(const std::vector<int>& v) {
    OJson a = OJson::array();
    for (int x : v) a.push_back(x);
    return a;
}

// The fields of every record, once each and in the order they are written: writing and reading both
// walk these lists, so a field added here is saved and loaded. A visitor is called as v("key", field).
template <class V>
void Fields(V& v, MapValue& m) {
    // The key texts are the save format: after renaming one, the value in an existing save is no
    // longer found and the field keeps its default. Member names can change freely.
    v("id", m.id);
    v("maxDepth", m.maxDepth);
}
template <class V>
void Fields(V& v, FishData& f) {
    v("id", f.id);
    v("value", f.value);
    v("h", f.h);
}
template <class V>
void Fields(V& v, SpecialFish& s) {
    v("shgs", s.shgs);
    v("dragon", s.dragon);
}
template <class V>
void Fields(V& v, Buff& b) {
    v("roleBf", b.roleBf);
    v("shipBf", b.shipBf);
}
template <class V>
void Fields(V& v, WeekData& w) {
    v("weekTime", w.weekTime);
    v("weekMoney", w.weekMoney);
    v("weekScale", w.weekScale);
}
template <class V>
void Fields(V& v, ActivityDuanWu& d) {
    v("yz", d.yz);
    v("mi", d.mi);
    v("sz", d.sz);
    v("counts", d.counts);
    v("zika", d.zika);
}
template <class V>
void Fields(V& v, ActivityLongMen& l) {
    v("cnob", l.cnob);
    v("used", l.used);
    v("cache", l.cache);
    v("progress", l.progress);
    v("finished", l.finished);
}
template <class V>
void Fields(V& v, DataUnion& d) {
    v("gameId", d.gameId);
    v("openId", d.openId);
    v("maps", d.maps);
    v("shipId", d.shipId);
    v("roleId", d.roleId);
    v("roles", d.roles);
    v("ships", d.ships);
}
template <class V>
void Fields(V& v, DataMap& d) {
    v("gameId", d.gameId);
    v("openId", d.openId);
    v("timestamp", d.timestamp);
    v("dayTime", d.dayTime);
    v("bagMaxTime", d.bagMaxTime);
    v("bagCapacity", d.bagCapacity);
    v("baitTime", d.baitTime);
    v("baitAds", d.baitAds);
    v("money", d.money);
    v("bait", d.bait);
    v("maxDepth", d.maxDepth);
    v("selectKnifeLevel", d.selectKnifeLevel);
    v("knifeLevel", d.knifeLevel);
    v("hookLevel", d.hookLevel);
    v("rodLevel", d.rodLevel);
    v("matLevel", d.matLevel);
    v("sinkerLevel", d.sinkerLevel);
    v("lightLevel", d.lightLevel);
    v("custId", d.custId);
    v("custHunger", d.custHunger);
    v("customerMaxIndex", d.customerMaxIndex);
    v("shipId", d.shipId);
    v("roleId", d.roleId);
    v("unscaledFishes", d.unscaledFishes);
    v("scaledFishes", d.scaledFishes);
    v("prefect", d.prefect);
    v("albums", d.albums);
    v("roles", d.roles);
    v("ships", d.ships);
    v("starBoxs", d.starBoxs);
    v("special", d.special);
    v("buff", d.buff);
    v("weekData", d.weekData);
    // An absent festival record is written as an object too, so after one write and read it comes
    // back present, with default values.
    v("duanWu", d.duanWu);
    v("longMen", d.longMen);
}

// Writing: numbers, flags and texts as they are, lists as arrays, member records as objects (an
// absent optional one as an object of its defaults), a missing fish in a list as a default fish.
template <class R>
OJson ToJson(const R& record);

// The constraint keeps this overload to numbers and bools, while the one for classes below takes
// the records. Strings and lists are classes as well, but their plain overloads win over a
// template on an equal match. A field of a new kind needs both a Value and a Get that accept it.
template <class T>
requires std::is_arithmetic_v<T> OJson Value(T x) { return x; }
OJson Value(const std::string& s) { return s; }
OJson Value(const std::vector<int>& v) { return IntList(v); }
OJson Value(const tl::FishList& v) {
    OJson a = OJson::array();
    for (auto& f : v) a.push_back(ToJson(f ? *f : FishData{}));
    return a;
}
OJson Value(const std::vector<MapValue>& v) {
    OJson a = OJson::array();
    for (auto& m : v) a.push_back(ToJson(m));
    return a;
}
template <class R>
OJson Value(const std::optional<R>& r) {
    return ToJson(r.value_or(R{}));
}
template <class R>
requires std::is_class_v<R> OJson Value(const R& r) { return ToJson(r); }

struct Writer {
    OJson j = OJson::object();
    template <class T>
    void operator()(const char* key, const T& field) {
        // The ordered JSON type keeps keys in insertion order, which is what carries the order of
        // the Fields list into the text.
        j[key] = Value(field);
    }
};

template <class R>
OJson ToJson(const R& record) {
    Writer w;
    Fields(w, const_cast<R&>(record));  // the writer only reads the fields
    return std::move(w.j);
}

// Readers: a key that is missing or holds the wrong kind of value leaves the field as it is.
std::optional<int> AsInt(const Json& v) {
    // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
    // both are range-checked separately. For example, 3000000000 exceeds 2147483647 and gives
    // nothing instead of wrapping to a negative number. A fraction, even 5.0, is neither kind and
    // is refused as well.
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

void Get(const Json& o, const char* key, int64_t& out) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (it->is_number_unsigned()) {
        auto u = it->get<uint64_t>();
        // A value above the signed 64-bit maximum leaves the field unchanged, since the cast would
        // turn it negative.
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) out = static_cast<int64_t>(u);
    } else if (it->is_number_integer()) {
        out = it->get<int64_t>();
    }
}

void Get(const Json& o, const char* key, bool& out) {
    auto it = o.find(key);
    if (it != o.end() && it->is_boolean()) out = it->get<bool>();
}

void Get(const Json& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end()) return;
    // Null counts as an empty text here, unlike in the other readers, where it leaves the field
    // alone.
    if (it->is_string())
        out = it->get<std::string>();
    else if (it->is_null())
        out.clear();
}

void Get(const Json& o, const char* key, std::vector<int>& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return;
    // The stored list replaces the current one, and an empty array empties it. Unusable elements
    // are dropped, not zeroed, so later ones move up: [1, "x", 3] becomes [1, 3].
    out.clear();
    for (auto& e : *it)
        if (auto v = AsInt(e)) out.push_back(*v);
}

template <class R>
void Read(const Json& o, R& record);

void Get(const Json& o, const char* key, tl::FishList& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return;
    out.clear();
    for (auto& e : *it) {
        // A non-object element is skipped, while an empty object still adds a fish with default
        // values. Each pointer put in the list is therefore non-null.
        if (!e.is_object()) continue;
        auto f = std::make_shared<FishData>();
        Read(e, *f);
        out.push_back(std::move(f));
    }
}

void Get(const Json& o, const char* key, std::vector<MapValue>& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return;
    out.clear();
    for (auto& e : *it) {
        if (!e.is_object()) continue;
        MapValue m;
        Read(e, m);
        out.push_back(m);
    }
}

// A member record is read when its key holds an object; an optional one is then present.
template <class R>
requires std::is_class_v<R>
void Get(const Json& o, const char* key, R& out) {
    auto it = o.find(key);
    if (it != o.end() && it->is_object()) Read(*it, out);
}

template <class R>
void Get(const Json& o, const char* key, std::optional<R>& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_object()) return;
    // Emplacing first discards an earlier value, so keys missing from the object end up with
    // defaults and not with leftovers.
    out.emplace();
    Read(*it, *out);
}

struct Reader {
    // Held by reference, so the parsed document must outlive the walk; the callers keep it in a
    // local variable.
    const Json& o;
    template <class T>
    void operator()(const char* key, T& field) {
        Get(o, key, field);
    }
};

template <class R>
void Read(const Json& o, R& record) {
    Reader r{o};
    Fields(r, record);
}

std::optional<Json> ParseObject(std::string_view text) {
    try {
        // With the last argument false, a syntax error yields a discarded value instead of an
        // exception. Empty text ends up here too.
        Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
        return doc;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string SaveJson::Write(const DataUnion& d) { return Dump(ToJson(d)); }

std::string SaveJson::Write(const DataMap& d) { return Dump(ToJson(d)); }

std::string SaveJson::Write(const Buff& buff) { return Dump(ToJson(buff)); }

std::string SaveJson::Write(const FishData& fish) { return Dump(ToJson(fish)); }

// An empty result means the text was not a JSON object, as with "[]" or cut-off text. "{}" does
// succeed and gives a record of defaults, so success alone doesn't show that any field was found.
std::optional<DataUnion> SaveJson::ReadUnion(std::string_view text) {
    auto doc = ParseObject(text);
    if (!doc) return std::nullopt;
    DataUnion d;
    Read(*doc, d);
    return d;
}

std::optional<DataMap> SaveJson::ReadMap(std::string_view text) {
    auto doc = ParseObject(text);
    if (!doc) return std::nullopt;
    DataMap d;
    Read(*doc, d);
    return d;
}

bool SaveJson::IsJsonObject(std::string_view text, std::string* error) {
    try {
        // Parsed with exceptions on, unlike in ParseObject, because the exception carries the
        // message for the caller. The error pointer may be null, and its text is left untouched on
        // success.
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
