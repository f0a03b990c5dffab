/*
 * Turns JSON text into node trees, copies trees and prints them. Loading builds the nodes depth
 * first, fills their components through Reflect and queues references; ResolveAll looks those up
 * once the tree stands, since they may name nodes that come later. One FileContext per file tracks
 * the current node, component and field, which gives an error its location. Many mistakes just add
 * an error and the load goes on. Cloning also takes two passes: copy everything, then point
 * references at the copies.
 */
#include "engine/core/Prefab.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"

namespace tl {
namespace {

struct PendingRef {
    RefBase* ref;
    std::string text;
    LoadContext::RefCaster caster;
    Node* base;  // paths resolve from here (the file's root, or a scene container)
    std::string where;
};

// Tracks where the loader is in one file and which references are still open. The build functions
// keep nodePath_, component_ and field_ current; errors then read like "a.json: node 'Root/Arm',
// Type.field: message".
class FileContext : public LoadContext {
public:
    FileContext(std::string file, PrefabErrors& errors) : file_(std::move(file)), errors_(errors) {}

    void Error(const std::string& message) override {
        std::string at = file_ + ": node '" + nodePath_ + "'";
        if (!component_.empty()) at += ", " + component_;
        if (!field_.empty()) at += "." + field_;
        errors_.push_back(at + ": " + message);
    }

    // Null and "" clear the reference at once. Other text is queued without its '@', so
    // "@Arm:Type" becomes "Arm:Type" and "@" becomes "". Only the address of ref is kept;
    // ResolveAll writes through it later.
    void DeferRef(RefBase& ref, const Json& value, RefCaster caster, const char*) override {
        if (value.is_null()) {
            ref.handle = {};
            return;
        }
        if (!value.is_string()) return Error("expected a reference \"@Path\" or \"@Path:Type\"");
        std::string s = value.get<std::string>();
        if (s.empty()) {
            ref.handle = {};
            return;
        }
        if (s[0] != '@') return Error("a reference starts with '@' (got \"" + s + "\")");
        pending_.push_back({&ref, s.substr(1), caster, base_, Where()});
    }

    std::string Where() const {
        std::string at = file_ + ": node '" + nodePath_ + "'";
        if (!component_.empty()) at += ", " + component_;
        if (!field_.empty()) at += "." + field_;
        return at;
    }

    // Splits each text at its first colon: "Body/Arm:Type" gives the path Body/Arm and the type
    // Type, and "Body" leaves the type empty. A failed lookup is reported with the location saved
    // at queue time, and the remaining references still get resolved.
    void ResolveAll() {
        for (auto& p : pending_) {
            std::string path = p.text, type;
            if (auto colon = path.find(':'); colon != std::string::npos) {
                type = path.substr(colon + 1);
                path = path.substr(0, colon);
            }
            Node* n = p.base ? (path.empty() ? p.base : p.base->Find(path)) : nullptr;
            if (!n) {
                errors_.push_back(p.where + ": reference \"@" + p.text + "\" names no node");
                continue;
            }
            Object* o = p.caster(n, type);
            if (!o) {
                errors_.push_back(p.where + ": reference \"@" + p.text + "\" names no " +
                                  (type.empty() ? std::string("object of the field's type") : type) +
                                  " on that node");
                continue;
            }
            p.ref->SetObject(o);
        }
        pending_.clear();
    }

    std::string file_;
    PrefabErrors& errors_;
    std::string nodePath_, component_, field_;
    Node* base_ = nullptr;
    std::vector<PendingRef> pending_;
};

// Reads the fields of a component from a JSON object; unknown keys are errors.
class JsonReader : public Reflector {
public:
    JsonReader(const Json& obj, FileContext& ctx) : obj_(obj), ctx_(ctx) {}
    // Called by Reflect for each field. A key the file leaves out keeps the value already there:
    // the default on a new component, the template's value in an override.
    void Field(const char* name, void* field, const FieldOps& ops) override {
        auto it = obj_.find(name);
        if (it == obj_.end()) return;
        used_.push_back(name);
        ctx_.field_ = name;
        ops.read(*it, field, ctx_);
        ctx_.field_.clear();
    }
    // Has to run after Reflect, because it compares against the names Field has collected by then.
    void CheckUnknown(std::initializer_list<std::string_view> reserved) {
        for (auto& [k, v] : obj_.items()) {
            bool known = std::find(used_.begin(), used_.end(), k) != used_.end();
            for (auto r : reserved) known = known || r == k;
            if (!known) ctx_.Error("unknown field \"" + k + "\"");
        }
    }

private:
    const Json& obj_;
    FileContext& ctx_;
    std::vector<std::string> used_;
};

// Lists fields in the order Reflect visits them. It holds bare pointers to the fields and their
// FieldOps, so both must outlive the list.
struct FieldList : Reflector {
    struct F {
        const char* name;
        void* p;
        const FieldOps* ops;
    };
    std::vector<F> fields;
    void Field(const char* name, void* field, const FieldOps& ops) override {
        fields.push_back({name, field, &ops});
    }
};

void ReadComponentFields(Component* c, const Json& entry, FileContext& ctx) {
    ctx.component_ = c->TypeName();
    JsonReader reader(entry, ctx);
    if (auto en = entry.find("enabled"); en != entry.end()) {
        if (en->is_boolean())
            c->SetEnabled(en->get<bool>());
        else
            ctx.Error("\"enabled\" must be true or false");
    }
    c->Reflect(reader);
    reader.CheckUnknown({"type", "enabled"});
    ctx.component_.clear();
}

// Takes one number for all three axes, or an array of 2 or 3. Two numbers leave out.z alone, so
// the caller's starting value decides it. A bad element can follow ones already written, so out
// counts only when the result is true.
bool ReadVec3(const Json& j, glm::vec3& out, FileContext& ctx, const char* what) {
    if (j.is_number() && !json::FitsFloat(j)) {
        ctx.Error(std::string("\"") + what + "\" is out of range");
        return false;
    }
    if (j.is_number()) {
        out = glm::vec3(j.get<float>());
        return true;
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) {
        ctx.Error(std::string("\"") + what + "\" must be an array of 2 or 3 numbers");
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number() || !json::FitsFloat(j[i])) {
            ctx.Error(std::string("\"") + what + "\" must hold numbers a float can hold");
            return false;
        }
        out[static_cast<int>(i)] = j[i].get<float>();
    }
    return true;
}

void ApplyNodeKeys(Node* n, const Json& j, FileContext& ctx) {
    if (auto it = j.find("name"); it != j.end()) {
        if (it->is_string())
            n->name = it->get<std::string>();
        else
            ctx.Error("\"name\" must be a text");
    }
    if (auto it = j.find("tag"); it != j.end()) {
        if (it->is_string())
            n->tag = it->get<std::string>();
        else
            ctx.Error("\"tag\" must be a text");
    }
    if (auto it = j.find("layer"); it != j.end()) {
        if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() < 32) {
            n->layer = it->get<int>();
        } else if (it->is_string()) {
            int l = Layers::NameToLayer(it->get<std::string>());
            if (l < 0)
                ctx.Error("unknown layer \"" + it->get<std::string>() + "\"");
            else
                n->layer = l;
        } else {
            ctx.Error("\"layer\" must be a layer index or name");
        }
    }
    if (auto it = j.find("active"); it != j.end()) {
        if (it->is_boolean())
            n->SetActive(it->get<bool>());
        else
            ctx.Error("\"active\" must be true or false");
    }
    glm::vec3 v;
    if (auto it = j.find("position"); it != j.end()) {
        // Starting from the current position lets two numbers keep the depth: [1, 2] on a node at
        // z 5 gives (1, 2, 5).
        v = n->localPosition();
        if (it->is_number())
            ctx.Error("\"position\" must be an array");
        else if (ReadVec3(*it, v, ctx, "position"))
            n->SetLocalPosition(v);
    }
    if (auto it = j.find("rotation"); it != j.end()) {
        v = glm::vec3(0);
        // A bare 90 means (0, 0, 90). It is handled before ReadVec3, which would spread it over
        // all three axes.
        if (it->is_number() && json::FitsFloat(*it))
            n->SetLocalEulerAngles({0, 0, it->get<float>()});
        else if (it->is_number())
            ctx.Error("\"rotation\" is out of range");
        else if (ReadVec3(*it, v, ctx, "rotation"))
            n->SetLocalEulerAngles(v);
    }
    if (auto it = j.find("scale"); it != j.end()) {
        // Starts at 1 so that [2, 3] gives (2, 3, 1) and doesn't flatten z. A single 2 gives (2,
        // 2, 2).
        v = glm::vec3(1);
        if (ReadVec3(*it, v, ctx, "scale")) n->SetLocalScale(v);
    }
}

std::unique_ptr<Node> BuildNode(const Json& j, FileContext& ctx, const std::string& parentPath);

// The key "Arm:Type" means the component Type on the child Arm; without a colon the target is the
// root. "node" in place of a type reaches the node's own keys, as in "Arm:node". A bad entry is
// reported and skipped, and the others still apply.
void ApplyOverrides(Node* root, const Json& ov, FileContext& ctx) {
    if (!ov.is_object()) return ctx.Error("\"override\" must be an object");
    for (auto& [key, fields] : ov.items()) {
        std::string path, type = key;
        if (auto colon = key.find(':'); colon != std::string::npos) {
            path = key.substr(0, colon);
            type = key.substr(colon + 1);
        }
        Node* target = path.empty() ? root : root->Find(path);
        if (!target) {
            ctx.Error("override \"" + key + "\" names no node of the prefab");
            continue;
        }
        if (type == "node") {
            ApplyNodeKeys(target, fields, ctx);
            continue;
        }
        Component* c = target->GetComponentByTypeName(type);
        if (!c) {
            ctx.Error("override \"" + key + "\": the node has no " + type);
            continue;
        }
        if (!fields.is_object()) {
            ctx.Error("override \"" + key + "\" must be an object of fields");
            continue;
        }
        ReadComponentFields(c, fields, ctx);
    }
}

// Clones the template and changes only the clone, so the template can serve further instances. The
// entry's own keys are applied before the overrides, so a "node" override wins over the same key
// on the entry.
std::unique_ptr<Node> BuildPrefabInstance(const Json& j, FileContext& ctx, const std::string& parentPath) {
    auto path = j["prefab"];
    if (!path.is_string()) {
        ctx.Error("\"prefab\" must be a resource path");
        return nullptr;
    }
    Node* tmpl = AssetStore::LoadTemplate(path.get<std::string>());
    if (!tmpl) {
        ctx.Error("prefab \"" + path.get<std::string>() + "\" does not exist or does not load");
        return nullptr;
    }
    auto n = CloneTree(tmpl);
    std::string saved = ctx.nodePath_;
    ApplyNodeKeys(n.get(), j, ctx);
    // Built after ApplyNodeKeys, since a "name" key may have replaced the template's name.
    ctx.nodePath_ = parentPath.empty() ? n->name : parentPath + "/" + n->name;
    if (auto it = j.find("override"); it != j.end()) ApplyOverrides(n.get(), *it, ctx);
    for (auto& item : j.items()) {
        const std::string& k = item.key();
        static const char* allowed[] = {"prefab", "override", "name",     "tag",  "layer",
                                        "active", "position", "rotation", "scale"};
        // "components" and "children" aren't in the list, so they are errors on an instance;
        // changes to its inside go through "override".
        if (std::find_if(std::begin(allowed), std::end(allowed), [&](const char* a) { return k == a; }) ==
            std::end(allowed))
            ctx.Error("unknown key \"" + k + "\" on a prefab instance");
    }
    ctx.nodePath_ = saved;
    return n;
}

// Builds a node and, by recursion, its subtree. Null means the entry gave no node; the parent then
// skips it and goes on with the siblings, so one load can report several errors. parentPath only
// serves to locate errors.
std::unique_ptr<Node> BuildNode(const Json& j, FileContext& ctx, const std::string& parentPath) {
    if (!j.is_object()) {
        ctx.Error("a node must be a JSON object");
        return nullptr;
    }
    if (j.contains("prefab")) return BuildPrefabInstance(j, ctx, parentPath);
    auto name = j.find("name");
    auto n = std::make_unique<Node>(name != j.end() && name->is_string() ? name->get<std::string>() : "Node");
    ctx.nodePath_ = parentPath.empty() ? n->name : parentPath + "/" + n->name;
    // Kept aside because building a child overwrites ctx.nodePath_, which the children loop then
    // restores from here.
    std::string myPath = ctx.nodePath_;
    ApplyNodeKeys(n.get(), j, ctx);
    static const char* keys[] = {"name",     "tag",   "layer", "active",     "position",
                                 "rotation", "scale", "rect",  "components", "children"};
    for (auto& item : j.items()) {
        const std::string& k = item.key();
        if (std::find_if(std::begin(keys), std::end(keys), [&](const char* a) { return k == a; }) ==
            std::end(keys))
            ctx.Error("unknown key \"" + k + "\"");
    }

    auto addComponent = [&](const Json& entry, const std::string& type) {
        auto c = ComponentRegistry::Create(type);
        if (!c) {
            ctx.Error("unknown component type \"" + type + "\"");
            return;
        }
        Component* raw = n->AddComponent(std::move(c));
        ReadComponentFields(raw, entry, ctx);
    };
    // Shorthand for a RectTransform entry without a "type". It is added before the entries of
    // "components".
    if (auto it = j.find("rect"); it != j.end()) {
        if (it->is_object())
            addComponent(*it, "RectTransform");
        else
            ctx.Error("\"rect\" must be an object");
    }
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) {
            ctx.Error("\"components\" must be an array");
        } else {
            for (auto& entry : *it) {
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                    ctx.Error("a component entry needs \"type\"");
                    continue;
                }
                addComponent(entry, entry["type"].get<std::string>());
            }
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            ctx.Error("\"children\" must be an array");
        } else {
            for (auto& cj : *it) {
                auto child = BuildNode(cj, ctx, myPath);
                ctx.nodePath_ = myPath;
                if (child) n->AttachChild(std::move(child));
            }
        }
    }
    return n;
}

// The last two flags make the parser throw on bad input and accept comments. Failure returns a
// null Json plus an error, and the callers test the error list, not the value.
Json Parse(std::string_view text, const std::string& file, PrefabErrors& errors) {
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::exception& e) {  // also numbers beyond a double ("1e400")
        errors.push_back(file + ": not valid JSON: " + e.what());
        return nullptr;
    }
}

// Every reader checks its types; this turns anything that still throws into a load error at the node.
std::unique_ptr<Node> BuildNodeChecked(const Json& j, FileContext& ctx) {
    try {
        return BuildNode(j, ctx, "");
    } catch (const std::exception& e) {
        // An exception skips the usual clearing, so these may still name a component or field.
        // nodePath_ stays and places the message.
        ctx.component_.clear();
        ctx.field_.clear();
        ctx.Error(std::string("cannot be read: ") + e.what());
        return nullptr;
    }
}

}  // namespace

// errors must be empty on entry, or the check after parsing returns null even for good text. A
// tree can come back together with errors, such as an unknown field, so callers must look at both.
std::unique_ptr<Node> LoadPrefabTree(std::string_view text, const std::string& file, PrefabErrors& errors) {
    Json j = Parse(text, file, errors);
    if (!errors.empty()) return nullptr;
    FileContext ctx(file, errors);
    // References resolve from the prefab root; the root itself is "@".
    auto holder = Node::MakeContainer("prefab", false);
    ctx.base_ = holder.get();
    auto root = BuildNodeChecked(j, ctx);
    if (!root) return nullptr;
    Node* r = holder->AttachChild(std::move(root));
    // The references were queued with the holder as base, as the root did not exist yet. Moving
    // them to r makes "@Arm" mean the root's child Arm, not a root named Arm.
    for (auto& p : ctx.pending_) p.base = r;
    ctx.ResolveAll();
    return holder->DetachChild(r);
}

// Takes {"roots": [...]} or a bare array, and errors must start empty here too. A root that can't
// be built is left out, so the result may be shorter than the file's list.
std::vector<std::unique_ptr<Node>> LoadSceneTree(std::string_view text, const std::string& file,
                                                 PrefabErrors& errors) {
    std::vector<std::unique_ptr<Node>> out;
    Json j = Parse(text, file, errors);
    if (!errors.empty()) return out;
    const Json* roots = j.is_array() ? &j : (j.is_object() && j.contains("roots") ? &j["roots"] : nullptr);
    if (!roots || !roots->is_array()) {
        errors.push_back(file + ": a scene is {\"roots\": [ ... ]}");
        return out;
    }
    FileContext ctx(file, errors);
    auto holder = Node::MakeContainer("scene", false);
    // The container stays the base, so a path begins with a root's name: "@Player/Gun" finds Gun
    // under the root Player, whichever root the reference is written in.
    ctx.base_ = holder.get();
    for (auto& rj : *roots) {
        auto n = BuildNodeChecked(rj, ctx);
        if (n) holder->AttachChild(std::move(n));
    }
    // Runs once the roots are attached, since one may refer to a later one, and before the loop
    // below takes them out from under the base.
    ctx.ResolveAll();
    while (holder->childCount() > 0) out.push_back(holder->DetachChild(holder->GetChild(0)));
    return out;
}

namespace {

// Maps originals to their copies. An object not in the map maps to itself, so a reference out of
// the cloned tree keeps its target.
class MapRemap : public RemapContext {
public:
    std::unordered_map<const Object*, Object*> map;
    Object* Map(Object* o) const override {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    }
};

// Copies a node with its components and children, recording each pair in m and each new component
// in made. References copied here still point at the original targets.
std::unique_ptr<Node> CopyNode(const Node* src, MapRemap& m, std::vector<Component*>& made) {
    auto n = std::make_unique<Node>(src->name);
    n->tag = src->tag;
    n->layer = src->layer;
    n->SetActive(src->activeSelf());
    n->SetLocalPosition(src->localPosition());
    n->SetLocalRotation(src->localRotation());
    n->SetLocalScale(src->localScale());
    m.map[src] = n.get();
    for (auto& c : src->components()) {
        auto copy = c->NewInstance();
        FieldList from, to;
        c->Reflect(from);
        copy->Reflect(to);
        // Fields pair up by position, which relies on Reflect visiting them in the same order on
        // both objects.
        for (size_t i = 0; i < from.fields.size() && i < to.fields.size(); ++i)
            from.fields[i].ops->copy(to.fields[i].p, from.fields[i].p);
        copy->SetEnabled(c->enabled());
        Component* raw = n->AddComponent(std::move(copy));
        m.map[c.get()] = raw;
        made.push_back(raw);
    }
    for (size_t i = 0; i < src->childCount(); ++i) n->AttachChild(CopyNode(src->GetChild(i), m, made));
    return n;
}

struct Remapper : Reflector {
    const RemapContext& m;
    explicit Remapper(const RemapContext& ctx) : m(ctx) {}
    void Field(const char*, void* p, const FieldOps& ops) override {
        if (ops.remap) ops.remap(p, m);
    }
};

}  // namespace

// Say A has a child B, and a component on A refers to B. After CopyNode, the copied field still
// names the old B; the second pass swaps in the new one. This can't happen during the copy, as A's
// components are copied before B is.
std::unique_ptr<Node> CloneTree(const Node* original) {
    MapRemap m;
    std::vector<Component*> made;
    auto copy = CopyNode(original, m, made);
    Remapper r(m);
    for (Component* c : made) c->Reflect(r);
    return copy;
}

// The copy belongs to parent, or to the active root when parent is null; the returned pointer is
// borrowed. Without worldPositionStays it keeps the original's local placement under its new
// parent.
Node* Instantiate(const Node* original, Node* parent, bool worldPositionStays) {
    if (!original) {
        LogError("Instantiate: the template is empty");
        return nullptr;
    }
    auto copy = CloneTree(original);
    // A copy of a template is active unless the template itself was saved inactive.
    Node* target = parent ? parent : SceneManager::ActiveRoot();
    Node* n = target->AttachChild(std::move(copy));
    // World placement depends on the parent chain, so this has to follow AttachChild.
    if (worldPositionStays) {
        n->SetPosition(original->position());
        n->SetRotation(original->rotation());
    }
    return n;
}

Node* Instantiate(const Node* original, const glm::vec3& position, const glm::quat& rotation, Node* parent) {
    if (!original) {
        LogError("Instantiate: the template is empty");
        return nullptr;
    }
    auto copy = CloneTree(original);
    Node* target = parent ? parent : SceneManager::ActiveRoot();
    // Place before waking so Awake sees the final placement.
    copy->SetLocalPosition(position);
    copy->SetLocalRotation(rotation);
    Node* n = target->AttachChild(std::move(copy));
    // The arguments are world values. Under an unrotated, unscaled parent at (10, 0, 0), a local
    // (1, 0, 0) lies at world (11, 0, 0); this sets it to world (1, 0, 0).
    n->SetPosition(position);
    n->SetRotation(rotation);
    return n;
}

namespace {
struct Dumper : Reflector {
    Json& out;
    explicit Dumper(Json& o) : out(o) {}
    void Field(const char* name, void* p, const FieldOps& ops) override { ops.write(out[name], p); }
};

void DumpInto(const Node* n, int depth, bool fields, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += n->name;
    // "(inactive)" means the node's own switch is off. "(hidden)" means it is on but the node is
    // inactive through the hierarchy, which is shown only for nodes in the world.
    out += n->activeInHierarchy() || !n->inWorld() ? (n->activeSelf() ? "" : " (inactive)")
                                                   : (n->activeSelf() ? " (hidden)" : " (inactive)");
    for (auto& c : n->components()) {
        out += " [";
        out += c->TypeName();
        if (!c->enabled()) out += " off";
        if (fields) {
            Json j = Json::object();
            Dumper d(j);
            c->Reflect(d);
            out += " " + j.dump();
        }
        out += "]";
    }
    out += "\n";
    for (size_t i = 0; i < n->childCount(); ++i) DumpInto(n->GetChild(i), depth + 1, fields, out);
}
}  // namespace

// A container gets no line of its own; its children print at depth 0. root must not be null.
std::string DumpTree(const Node* root, bool withFields) {
    std::string out;
    if (root->isContainer()) {
        for (size_t i = 0; i < root->childCount(); ++i) DumpInto(root->GetChild(i), 0, withFields, out);
    } else {
        DumpInto(root, 0, withFields, out);
    }
    return out;
}

// All or nothing: [] gives an empty vector, while ["a", 1], a value that isn't an array and broken
// JSON give nullopt.
std::optional<std::vector<std::string>> ParseStringArray(std::string_view text) {
    try {
        Json j = Json::parse(text.begin(), text.end());
        if (!j.is_array()) return std::nullopt;
        std::vector<std::string> v;
        for (auto& e : j) {
            if (!e.is_string()) return std::nullopt;
            v.push_back(e.get<std::string>());
        }
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace tl
