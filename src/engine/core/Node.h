#pragma once
// Node: a scene object with a name, tag, layer, active flag, children, components and a 3D transform.
//
// Contents: hierarchy and activation | transform | components | Ref helpers for reflection.
// Nodes are owned by their parent (a scene's hidden root for top-level nodes). Create them with
// Node::Create or Instantiate, remove them with Destroy (deferred to the end of the frame).
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class Scene;

class Node final : public Object {
    // Hot transform state first: a frame of moving nodes touches one cache line per node.
    glm::vec3 localPosition_{0};
    mutable bool dirty_ = true;
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};

public:
    // A detached node outside any scene; mostly for loaders. Game code uses Create.
    explicit Node(std::string name = "Node");
    ~Node() override;

    // Creates a node under parent, or as a top-level node of the active scene.
    static Node* Create(std::string name, Node* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // ---- hierarchy and activation
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Top-level nodes of a scene report no parent.
    Node* parent() const;
    // Moves this node under newParent (nullptr: top level of the active scene). The world placement is
    // kept when worldPositionStays, else the local one.
    void SetParent(Node* newParent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Node* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Path of child names below this node ("Panel/Title"); "" is this node. Inactive nodes are found too.
    Node* Find(std::string_view path) const;
    // First descendant with this name, breadth first.
    Node* FindDeep(std::string_view name) const;
    // An active node of the loaded scenes by name or path from a top-level node.
    static Node* FindInScenes(std::string_view nameOrPath);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool IsChildOf(const Node* ancestor) const;
    // "Root/Child/Leaf" from the top-level node.
    std::string Path() const;
    Scene* scene() const;
    bool inWorld() const { return inWorld_; }
    bool destroyRequested() const { return destroyRequested_; }

    // ---- transform
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    // Inline: moving nodes is the hottest call of a frame.
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        if (!dirty_) MarkDirty();
    }
    void SetLocalRotation(const glm::quat& q) {
        localRotation_ = q;
        if (!dirty_) MarkDirty();
    }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        if (!dirty_) MarkDirty();
    }
    void SetLocalScale(float s) { SetLocalScale(glm::vec3(s)); }
    glm::vec3 localEulerAngles() const;  // degrees, each in [0, 360)
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const { return glm::vec3(worldMatrix()[3]); }
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 forward() const;
    void Translate(const glm::vec3& delta) { SetLocalPosition(localPosition_ + delta); }

    const glm::mat4& worldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    // Increases whenever the world placement of this node may have changed (caches compare it).
    uint64_t transformVersion() const;

    // ---- components
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    Component* AddComponent(std::unique_ptr<Component> c);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // ---- engine internals
    static std::unique_ptr<Node> MakeContainer(std::string name, bool live);
    bool isContainer() const { return isContainer_; }
    std::unique_ptr<Node> DetachChild(Node* child);
    Node* AttachChild(std::unique_ptr<Node> child, int index = -1);
    void RemoveComponent(Component* c);  // deletes it; only the destroy pass calls this

private:
    friend class World;
    friend class SceneManager;
    void MarkDirty();
    void RefreshActive(bool parentActive);
    void SetInWorld(bool inWorld);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable glm::mat4 world_{1};
    mutable uint64_t version_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inWorld_ = false;
    bool isContainer_ = false;
    bool destroyRequested_ = false;
    Scene* scene_ = nullptr;  // set on containers only
};

// ---- free functions of the scene

// Copies a node tree with its components; Refs pointing inside the copied tree point at the copy.
// Awake runs on every component of the copy. parent nullptr: top level of the active scene.
Node* Instantiate(const Node* original, Node* parent = nullptr, bool worldPositionStays = false);
Node* Instantiate(const Node* original, const glm::vec3& position, const glm::quat& rotation,
                  Node* parent = nullptr);
// Deferred to the end of the frame (or delaySeconds of game time later). Safe during iteration.
void Destroy(Node* node, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);

// Unity-style Euler angles in degrees (z, then x, then y).
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);

// ---- templates

template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

template <class T>
T* Node::GetComponent() const {
    if constexpr (std::is_same_v<T, Node>) {
        return const_cast<Node*>(this);
    } else {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && inWorld_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& c : children_)
        if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto walk = [&](auto& self, const Node* n) -> void {
        if (!includeInactive && !n->activeInHierarchy_ && n->inWorld_) return;
        for (auto& c : n->components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : n->children_) self(self, ch.get());
    };
    walk(walk, this);
    return out;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent())
        if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
Object* CastRefTarget(Node* node, const std::string& typeName) {
    if constexpr (std::is_same_v<T, Node>) {
        return typeName.empty() ? node : nullptr;
    } else {
        for (auto& c : node->components())
            if (auto* t = dynamic_cast<T*>(c.get()))
                if (typeName.empty() || typeName == c->TypeName()) return t;
        return nullptr;
    }
}

}  // namespace tl
