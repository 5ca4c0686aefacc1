#include "core/managers/Managed.h"

#include <algorithm>

namespace Torvane {

bool ManagedSet::Add(std::shared_ptr<IManaged> item) {
    if (Contains(*item))
        return false;
    items.push_back(std::move(item));
    return true;
}

bool ManagedSet::Remove(const IManaged& item) {
    return std::erase_if(items, [&](const auto& each) { return each.get() == &item; }) > 0;
}

bool ManagedSet::Contains(const IManaged& item) const {
    return std::any_of(items.begin(), items.end(), [&](const auto& each) { return each.get() == &item; });
}

} // namespace Torvane
