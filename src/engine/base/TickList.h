// The things that take a turn in one phase of the tick, in the order of their creation.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>
#include "engine/base/WorkList.h"

/// Members may join and leave at any time, also during a pass; one that joins waits for the next pass.
/// `T` is `Tracked`, and must leave before it is deleted.
template <class T>
class TickList {
public:
    /// The item must not be a member already.
    void Add(T& item) { joining.push_back({item.Serial(), &item}); }

    /// Does nothing for an item that is no member.
    void Remove(const T& item) {
        const auto found = std::ranges::lower_bound(members, item.Serial(), {}, &Entry::serial);
        if (found != members.end() && found->item == &item) {
            found->item = nullptr;
            hasGaps = true;
        } else if (const auto waiting = std::ranges::find(joining, &item, &Entry::item);
                   waiting != joining.end()) {
            *waiting = joining.back();
            joining.pop_back();
        }
    }

    /// Passes do not nest.
    template <class Visit>
    void ForEach(Visit visit) {
        Settle();
        for (const Entry& entry : members) {
            if (entry.item) visit(*entry.item);
        }
    }

private:
    struct Entry {
        uint64_t serial;
        T* item;
    };

    void Settle() {
        if (hasGaps) std::erase_if(members, [](const Entry& entry) { return !entry.item; });
        hasGaps = false;
        if (joining.empty()) return;
        members.insert(members.end(), joining.begin(), joining.end());
        joining.clear();
        std::ranges::sort(members, {}, &Entry::serial);
    }

    WorkList<Entry> members, joining;
    bool hasGaps = false;
};
