/*
 * Moves field values between JSON and C++ types. The json functions wrap calls on the JSON
 * library, and each FieldIO pairs a Read with a Write. Read checks type and range before it
 * assigns, so a number, text or vector that fails is reported through the LoadContext and the
 * field keeps its value. Write does no checks.
 */
#include "engine/core/Reflect.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"

namespace tl {

namespace json {
bool IsArray(const Json& j) { return j.is_array(); }
bool IsNumber(const Json& j) { return j.is_number(); }
// Also false for anything that isn't a number. Compares as double, before narrowing: 3e38 passes
// and 1e39 does not.
bool FitsFloat(const Json& j) {
    return j.is_number() && std::fabs(j.get<double>()) <= std::numeric_limits<float>::max();
}
bool IsString(const Json& j) { return j.is_string(); }
size_t Size(const Json& j) { return j.size(); }
const Json& At(const Json& j, size_t i) { return j.at(i); }
// A value that isn't an array is replaced by an empty one first. The returned reference holds only
// until the next Append, which may move the elements.
Json& Append(Json& j) {
    if (!j.is_array()) j = Json::array();
    j.push_back(nullptr);
    return j.back();
}
void SetEmptyArray(Json& j) { j = Json::array(); }
void SetInt(Json& j, long long v) { j = v; }
long long GetInt(const Json& j) { return j.get<long long>(); }
void SetString(Json& j, const std::string& s) { j = s; }
std::string TypeName(const Json& j) { return j.type_name(); }
}  // namespace json

namespace {
template <class T>
void ReadNumber(const Json& j, T& v, LoadContext& ctx) {
    if (!j.is_number()) return ctx.Error(std::string("expected a number, got ") + j.type_name());
    if (std::is_same_v<T, float> && !json::FitsFloat(j))
        return ctx.Error("number " + j.dump() + " is out of range");
    v = j.get<T>();
}

// Accepts 2 to n numbers; entries of out past the array's end keep what the caller put there. A
// failure can leave out half written, so the callers pass a local array and assign only on
// success.
bool ReadFloats(const Json& j, float* out, size_t n, LoadContext& ctx) {
    if (!j.is_array() || j.size() < 2 || j.size() > n) {
        ctx.Error("expected an array of " + std::to_string(n) + " numbers");
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Error("expected numbers in the array");
            return false;
        }
        if (!json::FitsFloat(j[i])) {
            ctx.Error("number " + j[i].dump() + " is out of range");
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace

void FieldIO<bool>::Read(const Json& j, bool& v, LoadContext& ctx) {
    if (!j.is_boolean()) return ctx.Error(std::string("expected true or false, got ") + j.type_name());
    v = j.get<bool>();
}
void FieldIO<bool>::Write(Json& j, const bool& v) { j = v; }

void FieldIO<int>::Read(const Json& j, int& v, LoadContext& ctx) {
    if (!j.is_number_integer()) return ctx.Error(std::string("expected an integer, got ") + j.type_name());
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind needs just one limit: 3000000000 fails the upper one, -3000000000 the lower.
    if (j.is_number_unsigned() ? j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                               : j.get<int64_t>() < std::numeric_limits<int>::min())
        return ctx.Error("integer " + j.dump() + " is out of range");
    v = j.get<int>();
}
void FieldIO<int>::Write(Json& j, const int& v) { j = v; }
void FieldIO<unsigned>::Read(const Json& j, unsigned& v, LoadContext& ctx) {
    if (!j.is_number_integer()) return ctx.Error(std::string("expected an integer, got ") + j.type_name());
    // A parsed -1 is of the signed kind, so the first test rejects it before any conversion could
    // wrap it.
    if (!j.is_number_unsigned() || j.get<uint64_t>() > std::numeric_limits<unsigned>::max())
        return ctx.Error("integer " + j.dump() + " is out of range");
    v = j.get<unsigned>();
}
void FieldIO<unsigned>::Write(Json& j, const unsigned& v) { j = v; }
void FieldIO<long long>::Read(const Json& j, long long& v, LoadContext& ctx) {
    if (!j.is_number_integer()) return ctx.Error(std::string("expected an integer, got ") + j.type_name());
    // Only the unsigned kind can exceed the range; a signed JSON integer is already 64 bits wide.
    if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<long long>::max()))
        return ctx.Error("integer " + j.dump() + " is out of range");
    v = j.get<long long>();
}
void FieldIO<long long>::Write(Json& j, const long long& v) { j = v; }
void FieldIO<float>::Read(const Json& j, float& v, LoadContext& ctx) { ReadNumber(j, v, ctx); }
void FieldIO<float>::Write(Json& j, const float& v) { j = v; }
void FieldIO<double>::Read(const Json& j, double& v, LoadContext& ctx) { ReadNumber(j, v, ctx); }
void FieldIO<double>::Write(Json& j, const double& v) { j = v; }

void FieldIO<std::string>::Read(const Json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) return ctx.Error(std::string("expected a text, got ") + j.type_name());
    v = j.get<std::string>();
}
void FieldIO<std::string>::Write(Json& j, const std::string& v) { j = v; }

void FieldIO<glm::vec2>::Read(const Json& j, glm::vec2& v, LoadContext& ctx) {
    float f[2] = {v.x, v.y};
    if (ReadFloats(j, f, 2, ctx)) v = {f[0], f[1]};
}
void FieldIO<glm::vec2>::Write(Json& j, const glm::vec2& v) { j = {v.x, v.y}; }
void FieldIO<glm::vec3>::Read(const Json& j, glm::vec3& v, LoadContext& ctx) {
    // Preloaded with the current value, so [1, 2] read into (0, 0, 5) gives (1, 2, 5).
    float f[3] = {v.x, v.y, v.z};
    if (ReadFloats(j, f, 3, ctx)) v = {f[0], f[1], f[2]};
}
void FieldIO<glm::vec3>::Write(Json& j, const glm::vec3& v) { j = {v.x, v.y, v.z}; }
void FieldIO<glm::vec4>::Read(const Json& j, glm::vec4& v, LoadContext& ctx) {
    float f[4] = {v.x, v.y, v.z, v.w};
    if (ReadFloats(j, f, 4, ctx)) v = {f[0], f[1], f[2], f[3]};
}
void FieldIO<glm::vec4>::Write(Json& j, const glm::vec4& v) { j = {v.x, v.y, v.z, v.w}; }

void FieldIO<Color>::Read(const Json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        if (!Color::Parse(j.get<std::string>(), v))
            ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    // Alpha starts at 1, not at the current value, so three numbers give an opaque colour.
    float f[4] = {v.r, v.g, v.b, 1};
    if (ReadFloats(j, f, 4, ctx)) v = {f[0], f[1], f[2], f[3]};
}
void FieldIO<Color>::Write(Json& j, const Color& v) { j = v.ToHex(); }

// Gives the "@Path" or "@Path:Type" form used in prefab files. An empty or dead reference gives
// "", which the prefab loader reads as an empty reference. A component without a node gives
// "@:Type".
std::string DescribeRef(const RefBase& ref) {
    Object* o = ref.object();
    if (!o) return "";
    if (auto* n = dynamic_cast<Node*>(o)) return "@" + n->Path();
    if (auto* c = dynamic_cast<Component*>(o))
        return "@" + (c->node() ? c->node()->Path() : "") + ":" + c->TypeName();
    return "";
}

}  // namespace tl
