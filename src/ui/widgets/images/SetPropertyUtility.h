#pragma once

#include <memory>

namespace Torvane::Ui {

/// The change-detecting stores behind the widgets' setters: each stores and answers true only when
/// the new value differs, so that the caller marks dirty only what really changed.
struct SetPropertyUtility {
    /// Plain values. Two not-a-number floats count as equal.
    template <typename T>
    static bool SetStruct(T& current, T value) {
        if constexpr (std::is_floating_point_v<T>)
            if (current != current && value != value)
                return false;
        if (current == value)
            return false;
        current = value;
        return true;
    }

    /// Objects held by pointer: none and none, or the same object, is no change.
    template <typename T>
    static bool SetClass(T& current, T value) {
        if (current == value)
            return false;
        current = std::move(value);
        return true;
    }
};

} // namespace Torvane::Ui
