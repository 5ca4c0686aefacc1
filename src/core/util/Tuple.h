#pragma once

#include "core/util/ToText.h"

#include <string>
#include <utility>

namespace Torvane {

/// Two values carried as one, such as a position and a velocity.
template <typename TItem1, typename TItem2>
class Tuple {
public:
    Tuple(TItem1 first, TItem2 second) : item1(std::move(first)), item2(std::move(second)) {}

    /// "(item1=..., item2=...)"; a missing item reads as empty text.
    [[nodiscard]] std::string ToString() const {
        return "(item1=" + ToText(item1) + ", item2=" + ToText(item2) + ")";
    }

    TItem1 item1;
    TItem2 item2;
};

} // namespace Torvane
