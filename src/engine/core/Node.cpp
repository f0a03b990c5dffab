/*
 * Keeps the node tree: who owns whom, what is active, and where each node stands in the world.
 * Nodes enter through AttachChild, which links them, passes the world and active state down and
 * then has World wake newcomers. Transform setters store local values and mark the subtree dirty;
 * worldMatrix recomputes on demand, parents first. World-space setters convert through the parent
 * and end in the local ones. Hidden containers sit above top-level nodes and take no part in
 * transforms.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/AffineMul.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace tl {

// ---- Euler conversion (rotation order z, x, y as in the content tools)

glm::quat QuatFromEuler(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    // Turns about z alone (every 2D sprite): the other two factors are exact identities.
    if (r.x == 0 && r.y == 0) return glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

namespace {
// Brings degrees into [0, 360): -90 becomes 270. Values within about 0.0005 of either end become
// 0, so rounding noise such as -0.0001 does not show up as 359.9999.
float Wrap360(float deg) {
    float w = std::fmod(deg, 360.f);
    if (w < 0) w += 360.f;
    if (w >= 359.9995f) w = 0;
    return std::abs(w) < 5e-4f ? 0.f : w;
}
}  // namespace

glm::vec3 EulerFromQuat(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes matrices by column first; R lets the formulas below use row, column.
    auto R = [&](int row, int col) { return m[col][row]; };
    // For this rotation order the element in row 1, column 2 is -sin(x). Rounding can push it
    // slightly past 1, where asin would return NaN.
    float sx = std::clamp(-R(1, 2), -1.f, 1.f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same axis and cannot be told apart.
        // The whole turn goes to y: (90, 30, 10) comes back as about (90, 20, 0), the same
        // rotation.
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// ---- construction

Node::Node(std::string n) : name(std::move(n)) {}

Node::~Node() {
    // Children first so their components never see a half-destroyed parent.
    children_.clear();
    components_.clear();
}

std::unique_ptr<Node> Node::MakeContainer(std::string name, bool live) {
    auto n = std::make_unique<Node>(std::move(name));
    // The flags are set directly because SetActive ignores containers. Nodes attached under a
    // container that is not live stay inactive and get no Awake until they move below a live one.
    n->isContainer_ = true;
    n->inWorld_ = live;
    n->activeSelf_ = live;
    n->activeInHierarchy_ = live;
    return n;
}

Node* Node::Create(std::string name, Node* parent) {
    auto n = std::make_unique<Node>(std::move(name));
    Node* target = parent ? parent : SceneManager::ActiveRoot();
    return target->AttachChild(std::move(n));
}

// ---- hierarchy

Node* Node::parent() const { return parent_ && !parent_->isContainer_ ? parent_ : nullptr; }

Scene* Node::scene() const {
    // Climbs the raw parent_ links, since parent() hides the container that holds scene_.
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->scene_;
}

Node* Node::AttachChild(std::unique_ptr<Node> child, int index) {
    Node* c = child.get();
    c->parent_ = this;
    // An index outside the present children appends, so the default -1 means last.
    if (index < 0 || index >= static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    c->MarkDirty();
    // SetInWorld overwrites the flag, so the old value is saved first. Only a subtree entering the
    // world is awakened; one that merely changes parent is not awakened again.
    bool wasInWorld = c->inWorld_;
    c->SetInWorld(inWorld_);
    // Runs before Awaken on purpose: components not yet awake are skipped, so no OnEnable comes
    // before Awake.
    c->RefreshActive(activeInHierarchy_);
    if (inWorld_ && !wasInWorld) World::Awaken(c);
    return c;
}

std::unique_ptr<Node> Node::DetachChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // The caller now owns the subtree. Its world and active flags stay as they were, so attaching
    // it under another active parent triggers no OnDisable or OnEnable.
    owned->parent_ = nullptr;
    return owned;
}

void Node::SetInWorld(bool w) {
    inWorld_ = w;
    for (auto& c : children_) c->SetInWorld(w);
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    Node* target = newParent ? newParent : SceneManager::ActiveRoot();
    // A target inside this node's own subtree is refused, as the node would end up owning itself.
    if (target == parent_ || target == this || target->IsChildOf(this)) return;
    if (!parent_) {
        LogError("SetParent on a detached node; create nodes with Node::Create or Instantiate");
        return;
    }
    // Read before the move, because these values depend on the old parent.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    auto owned = parent_->DetachChild(this);
    target->AttachChild(std::move(owned));
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Divides per axis: world scale 6 under a parent of 2 becomes local 3. Where the parent's
        // scale is 0 there is nothing to divide by, and the world value is used as it is.
        glm::vec3 ps = parent() ? parent()->lossyScale() : glm::vec3(1);
        SetLocalScale(
            glm::vec3(ps.x ? ws.x / ps.x : ws.x, ps.y ? ws.y / ps.y : ws.y, ps.z ? ws.z / ps.z : ws.z));
    }
}

int Node::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    int cur = GetSiblingIndex();
    // The clamp is what lets SetAsLastSibling pass a huge index.
    index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
    if (cur == index) return;
    auto owned = std::move(v[cur]);
    v.erase(v.begin() + cur);
    // The index counts after removal: moving A in A, B, C to 2 gives B, C, A.
    v.insert(v.begin() + index, std::move(owned));
}

Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" and "A/B/" both mean "A/B".
        if (part.empty()) continue;
        const Node* next = nullptr;
        // The first child of that name is taken without backtracking: if two siblings are called A
        // and only the second has a B, "A/B" finds nothing.
        for (auto& c : n->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        n = next;
    }
    return const_cast<Node*>(n);
}

Node* Node::FindDeep(std::string_view nm) const {
    std::deque<const Node*> q(1, this);
    while (!q.empty()) {
        const Node* n = q.front();
        q.pop_front();
        for (auto& c : n->children_) {
            if (c->name == nm) return c.get();
            q.push_back(c.get());
        }
    }
    return nullptr;
}

Node* Node::FindInScenes(std::string_view nameOrPath) {
    // The active scene comes first and wins when both hold a match.
    for (Node* root : {SceneManager::ActiveRoot(), SceneManager::PersistentRoot()}) {
        if (nameOrPath.find('/') != std::string_view::npos) {
            if (Node* n = root->Find(nameOrPath); n && n->activeInHierarchy()) return n;
            continue;
        }
        std::deque<Node*> q(1, root);
        while (!q.empty()) {
            Node* n = q.front();
            q.pop_front();
            for (auto& c : n->children_) {
                // An inactive node also rules out everything below it, so its subtree is not
                // queued.
                if (!c->activeInHierarchy_) continue;
                if (c->name == nameOrPath) return c.get();
                q.push_back(c.get());
            }
        }
    }
    return nullptr;
}

bool Node::IsChildOf(const Node* a) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == a) return true;
    return false;
}

std::string Node::Path() const {
    std::string p = name;
    for (const Node* n = parent(); n; n = n->parent()) p = n->name + "/" + p;
    return p;
}

// ---- activation

void Node::SetActive(bool active) {
    if (activeSelf_ == active || isContainer_) return;
    activeSelf_ = active;
    // A detached node counts as having an inactive parent, so only activeSelf_ changes until it is
    // attached.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : false);
}

void Node::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // The children's state depends on this result alone, so an unchanged one ends the walk.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (inWorld_) {
        // Indexed, with the size read anew each time, because a callback may add components and
        // invalidate iterators.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!c->awake_ || c->destroyed_) continue;
            if (now && c->enabled_ && !c->inActiveList_) {
                World::Enable(c);
            } else if (!now) {
                if (c->inActiveList_) World::Disable(c);
                // Done for disabled components too, since StartRoutine asks only for an active
                // node.
                Routines::StopAllOf(c);
            }
            // A callback flipped this node again; that nested call finished the subtree.
            if (activeInHierarchy_ != now) return;
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActive(activeInHierarchy_);
        if (activeInHierarchy_ != now) return;
    }
}

// ---- transform

void Node::MarkDirty() {
    if (dirty_) return;  // a dirty node's subtree is dirty already
    dirty_ = true;
    for (auto& c : children_) c->MarkDirty();
}

glm::vec3 Node::localEulerAngles() const { return EulerFromQuat(localRotation_); }
void Node::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(QuatFromEuler(d)); }

const glm::mat4& Node::worldMatrix() const {
    if (dirty_) {
        // translate * rotate * scale, written out: the same numbers without the products by 0 and 1.
        glm::mat3 rot = glm::mat3_cast(localRotation_);
        glm::mat4 local(glm::vec4(rot[0] * localScale_.x, 0), glm::vec4(rot[1] * localScale_.y, 0),
                        glm::vec4(rot[2] * localScale_.z, 0), glm::vec4(localPosition_, 1));
        // Asking the parent for its matrix cleans the chain above first. MarkDirty depends on
        // this: below a dirty parent no child is clean, so it may stop at the first dirty node.
        world_ = parent_ && !parent_->isContainer_ ? AffineMul(parent_->worldMatrix(), local) : local;
        dirty_ = false;
        ++version_;
    }
    return world_;
}

uint64_t Node::transformVersion() const {
    // The version grows on recomputation, not in the setters, so a pending change must be resolved
    // before it is read. Several moves between two readings count as one.
    worldMatrix();
    return version_;
}

glm::mat4 Node::worldToLocalMatrix() const { return glm::inverse(worldMatrix()); }

void Node::SetPosition(const glm::vec3& p) {
    Node* par = parent();
    // The w of 1 makes the parent's translation count as well.
    SetLocalPosition(par ? glm::vec3(par->worldToLocalMatrix() * glm::vec4(p, 1)) : p);
}

glm::quat Node::rotation() const {
    Node* par = parent();
    return par ? par->rotation() * localRotation_ : localRotation_;
}

void Node::SetRotation(const glm::quat& q) {
    Node* par = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
    // products do not commute.
    SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

glm::vec3 Node::eulerAngles() const { return EulerFromQuat(rotation()); }
void Node::SetEulerAngles(const glm::vec3& d) { SetRotation(QuatFromEuler(d)); }

glm::vec3 Node::lossyScale() const {
    Node* par = parent();
    // A plain per-axis product. Under rotated parents with uneven scale the world matrix also
    // holds shear, which three numbers cannot express.
    return par ? par->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Node::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Node::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Node::forward() const { return rotation() * glm::vec3(0, 0, 1); }

glm::vec3 Node::TransformPoint(const glm::vec3& l) const {
    return glm::vec3(worldMatrix() * glm::vec4(l, 1));
}
glm::vec3 Node::InverseTransformPoint(const glm::vec3& w) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(w, 1));
}
// Uses rotation only: scale and position have no effect, and the length is kept.
glm::vec3 Node::TransformDirection(const glm::vec3& l) const { return rotation() * l; }

// ---- components

Component* Node::AddComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->node_ = this;
    components_.push_back(std::move(c));
    // On a node outside the world the component is only stored; its Awake waits until the tree is
    // attached to a live one.
    if (inWorld_) {
        // Set before the call so that SetEnabled inside Awake takes effect at once. Awake may
        // therefore have enabled or destroyed the component already, which the next test checks to
        // avoid enabling it twice.
        raw->awake_ = true;
        raw->Awake();
        if (!raw->destroyed_ && raw->enabled_ && activeInHierarchy_ && !raw->inActiveList_)
            World::Enable(raw);
    }
    return raw;
}

Component* Node::GetComponentByTypeName(std::string_view t) const {
    // Compares the exact type name; unlike the GetComponent template, a base class name does not
    // find a derived component.
    for (auto& c : components_)
        if (t == c->TypeName()) return c.get();
    return nullptr;
}

void Node::RemoveComponent(Component* c) {
    std::erase_if(components_, [&](auto& p) { return p.get() == c; });
}

// ---- free functions

void Destroy(Node* node, float delay) {
    // A null node is ignored.
    if (node) World::RequestDestroy(node, delay);
}
void Destroy(Component* c, float delay) {
    if (c) World::RequestDestroy(c, delay);
}

}  // namespace tl
