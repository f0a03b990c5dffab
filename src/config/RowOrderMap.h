#pragma once
// A map from key to record that iterates in the order the rows were added (tables whose order is
// their file order). A key added again replaces the record in its first place.
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tl {

template <class T>
class RowOrderMap {
public:
    using Entry = std::pair<int, std::shared_ptr<const T>>;

    void Set(int key, std::shared_ptr<const T> value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        index_[key] = entries_.size();
        entries_.emplace_back(key, std::move(value));
    }
    std::shared_ptr<const T> Find(int key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    bool Contains(int key) const { return index_.count(key) != 0; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<int, size_t> index_;
};

}  // namespace tl
