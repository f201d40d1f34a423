#pragma once
#include <cstddef>
#include <vector>

// The Update Method pattern for the world's lists: an ordered list that owns its items,
// updates them oldest first once per frame and deletes those marked finished. Items added
// during a pass are reached by that same pass, because the size is read at every step.
template <typename T> class OwningList {
  public:
    OwningList() = default;
    OwningList(const OwningList&) = delete;
    OwningList& operator=(const OwningList&) = delete;
    virtual ~OwningList() { clear(); }

    void add(T* item) { items.push_back(item); }

    void updateAll() {
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i]->update();
            if (items[i]->isFinished()) {
                delete items[i];
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
                --i; // the next item moved into place i: visit it too
            }
        }
    }

    void clear() {
        for (T* item : items)
            delete item;
        items.clear();
    }

    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    T* at(std::size_t index) const { return items[index]; }

  protected:
    std::vector<T*> items;
};
