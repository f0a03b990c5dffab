#pragma once
// Prefab and scene files (JSON) to node trees, copies of trees, and dumps.
//
// A node entry: {"name", "tag", "layer" (index or name), "active", "position" [x,y,z], "rotation"
// (Euler degrees [x,y,z] or z alone), "scale" (number or [x,y,z]), "rect" {RectTransform fields},
// "components": [{"type": "SpriteRenderer", field: value, ...}], "children": [...]}.
// A child may be {"prefab": "prefab/x", "name"/"active"/"position"/... , "override": {"Type": {..},
// "Child/Path:Type": {..}}}. References are "@Path/From/Root" (a node) or "@Path:Type" (a component);
// "@" alone is the file's root. A scene file is {"roots": [node, ...]}; its paths start at a root's name.
// Loading never guesses: an unknown type, field or reference is an error naming the file and node path.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

class Node;
using PrefabErrors = std::vector<std::string>;

// An inert tree (no lifecycle calls); attach it to a scene to wake it.
std::unique_ptr<Node> LoadPrefabTree(std::string_view json, const std::string& file, PrefabErrors& errors);
std::vector<std::unique_ptr<Node>> LoadSceneTree(std::string_view json, const std::string& file,
                                                 PrefabErrors& errors);
// Deep copy with components and Ref remapping; inert until attached.
std::unique_ptr<Node> CloneTree(const Node* original);
// The tree with its active states and component fields, for dumps and bug reports.
std::string DumpTree(const Node* root, bool withFields = false);
std::optional<std::vector<std::string>> ParseStringArray(std::string_view json);

}  // namespace tl
