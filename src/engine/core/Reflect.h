#pragma once
// Reflection: each component lists its serialisable fields once,
//
//     void Reflect(Reflector& r) override { r("speed", speed); r("rayPoint", rayPoint); }
//
// and that one list serves prefab loading, field copies and Ref remapping on Instantiate, and dumps.
// A field type T needs a FieldIO<T> specialisation (declared in a header, defined in a .cpp) with
//     static void Read(const Json&, T&, LoadContext&);   static void Write(Json&, const T&);
// Enums, std::vector<T> and Ref<T> are handled here for every T. Declare a specialisation in the header
// that defines its type: a file that does not see it would read the field differently (as a plain enum),
// and the linker keeps one of the two at random.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace tl {

using Json = nlohmann::json;
class Node;
class Component;

// Where a field is being read from; errors name the file and node path.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual void Error(const std::string& message) = 0;
    // Records a reference ("@Path/To/Node" or "@Path:Type") to be resolved once the whole tree exists.
    using RefCaster = Object* (*)(Node* node, const std::string& typeName);
    virtual void DeferRef(RefBase& ref, const Json& value, RefCaster caster, const char* wanted) = 0;
};

// Maps objects of a copied tree to their copies (Instantiate).
class RemapContext {
public:
    virtual ~RemapContext() = default;
    virtual Object* Map(Object* original) const = 0;
};

struct FieldOps {
    void (*read)(const Json&, void*, LoadContext&);
    void (*write)(Json&, const void*);
    void (*copy)(void* dst, const void* src);
    void (*remap)(void*, const RemapContext&);  // null for fields that hold no Ref
};

template <class T, class Enable = void>
struct FieldIO;

template <class T>
struct FieldRemap {
    static constexpr bool kHasRefs = false;
    static void Remap(T&, const RemapContext&) {}
};

template <class T>
const FieldOps& FieldOpsOf() {
    static const FieldOps ops{
        [](const Json& j, void* p, LoadContext& c) { FieldIO<T>::Read(j, *static_cast<T*>(p), c); },
        [](Json& j, const void* p) { FieldIO<T>::Write(j, *static_cast<const T*>(p)); },
        [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); },
        FieldRemap<T>::kHasRefs
            ? +[](void* p, const RemapContext& m) { FieldRemap<T>::Remap(*static_cast<T*>(p), m); }
            : nullptr};
    return ops;
}

class Reflector {
public:
    virtual ~Reflector() = default;
    template <class T>
    void operator()(const char* name, T& value) {
        Field(name, &value, FieldOpsOf<T>());
    }
    virtual void Field(const char* name, void* field, const FieldOps& ops) = 0;
};

// JSON access for the generic readers below, so this header needs only the forward declaration.
namespace json {
bool IsArray(const Json& j);
bool IsNumber(const Json& j);
bool FitsFloat(const Json& j);  // a number a float can hold (|x| <= FLT_MAX)
bool IsString(const Json& j);
size_t Size(const Json& j);
const Json& At(const Json& j, size_t i);
Json& Append(Json& j);  // turns j into an array when needed
void SetEmptyArray(Json& j);
void SetInt(Json& j, long long v);
long long GetInt(const Json& j);
void SetString(Json& j, const std::string& s);
std::string TypeName(const Json& j);
}  // namespace json

#define TL_DECLARE_FIELD_IO(Type)                                   \
    template <>                                                     \
    struct FieldIO<Type> {                                          \
        static void Read(const Json& j, Type& v, LoadContext& ctx); \
        static void Write(Json& j, const Type& v);                  \
    }

TL_DECLARE_FIELD_IO(bool);
TL_DECLARE_FIELD_IO(int);
TL_DECLARE_FIELD_IO(unsigned);
TL_DECLARE_FIELD_IO(long long);
TL_DECLARE_FIELD_IO(float);
TL_DECLARE_FIELD_IO(double);
TL_DECLARE_FIELD_IO(std::string);
TL_DECLARE_FIELD_IO(glm::vec2);
TL_DECLARE_FIELD_IO(glm::vec3);
TL_DECLARE_FIELD_IO(glm::vec4);
TL_DECLARE_FIELD_IO(Color);

template <class E>
struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& v, LoadContext& ctx) {
        if (!json::IsNumber(j))
            return ctx.Error("expected an integer for an enumeration, got " + json::TypeName(j));
        v = static_cast<E>(json::GetInt(j));
    }
    static void Write(Json& j, const E& v) { json::SetInt(j, static_cast<long long>(v)); }
};

template <class T>
struct FieldIO<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!json::IsArray(j)) return ctx.Error("expected an array, got " + json::TypeName(j));
        v.clear();
        v.resize(json::Size(j));
        for (size_t i = 0; i < v.size(); ++i) FieldIO<T>::Read(json::At(j, i), v[i], ctx);
    }
    static void Write(Json& j, const std::vector<T>& v) {
        json::SetEmptyArray(j);
        for (auto& e : v) FieldIO<T>::Write(json::Append(j), e);
    }
};

template <class T>
struct FieldRemap<std::vector<T>> {
    static constexpr bool kHasRefs = FieldRemap<T>::kHasRefs;
    static void Remap(std::vector<T>& v, const RemapContext& m) {
        for (auto& e : v) FieldRemap<T>::Remap(e, m);
    }
};

// Implemented in Node.h (needs complete Node and Component types).
template <class T>
Object* CastRefTarget(Node* node, const std::string& typeName);
std::string DescribeRef(const RefBase& ref);

template <class T>
struct FieldIO<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
        ctx.DeferRef(v, j, &CastRefTarget<T>, "reference");
    }
    static void Write(Json& j, const Ref<T>& v) { json::SetString(j, DescribeRef(v)); }
};

template <class T>
struct FieldRemap<Ref<T>> {
    static constexpr bool kHasRefs = true;
    static void Remap(Ref<T>& v, const RemapContext& m) {
        if (Object* o = v.object()) v.handle = m.Map(o)->handle();
    }
};

}  // namespace tl
