#include "frame/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(PoolManager);

void PoolManager::Awake() { Instance = this; }

void PoolManager::Start() {
    // Each scene starts with empty pools.
    pools.clear();
    for (size_t i = 0; i < node()->childCount(); ++i) Destroy(node()->GetChild(i));
}

Node* PoolManager::GetObj(const Node* tmpl) {
    if (!tmpl) return nullptr;
    const std::string& key = tmpl->name;
    auto it = pools.find(key);
    if (it == pools.end()) {
        it = pools.emplace(key, std::vector<Ref<Node>>{}).first;
        std::string keys;
        for (auto& [k, v] : pools) keys += (keys.empty() ? "" : ",") + k;
        LogInfo("缓存字典信息：" + keys);
    }
    auto& list = it->second;
    Node* copy = nullptr;
    for (auto& r : list)
        if (r && !r->activeInHierarchy()) {
            copy = r.get();
            break;
        }
    if (!copy) {
        if (static_cast<int>(list.size()) >= maxCount) return nullptr;
        // Keep the template's local placement under the pool root; the copy is named exactly the key.
        copy = Instantiate(tmpl, node(), false);
        copy->name = key;
        list.emplace_back(copy);
    }
    copy->SetActive(true);
    return copy;
}

}  // namespace tl
