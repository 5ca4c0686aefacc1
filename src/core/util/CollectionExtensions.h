#pragma once

#include "core/util/ToText.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"

#include <cstddef>
#include <fmt/format.h>
#include <iterator>
#include <ranges>
#include <string>

namespace Torvane {

namespace DictionaryExtensions {

/// "{{key, value}, {key, value}}"; a missing key or value reads as empty text.
template <typename Map>
[[nodiscard]] std::string ToLogString(const Map& map) {
    std::string text = "{";
    for (const auto& [key, value] : map) {
        if (text.size() > 1)
            text += ", ";
        text += "{" + ToText(key) + ", " + ToText(value) + "}";
    }
    return text + "}";
}

} // namespace DictionaryExtensions

namespace MyExtensions {

/// Puts the list in a random order with the application's source of chance, so the same seed gives the
/// same order. Lists of fewer than two items draw nothing.
template <std::ranges::random_access_range List>
void Shuffle(List&& list) {
    Engine::Application::Current().GetRandom().Shuffle(list);
}

} // namespace MyExtensions

namespace IEnumerableBinarySearch {

/// Searches positions `minIndex` to `maxIndex` of an ordered sequence. `comparer(key, element)` is negative,
/// zero or positive. Gives the position found, or the complement of where the key would go. Throws
/// IndexOutOfRangeError when maxIndex < minIndex.
template <std::ranges::random_access_range Sequence, typename Key, typename Comparer>
[[nodiscard]] int BinarySearch(const Sequence& sequence, const Key& key, int minIndex, int maxIndex,
                               Comparer comparer) {
    if (maxIndex < minIndex)
        throw Engine::IndexOutOfRangeError(
            fmt::format("Cannot perform a binary-search when maxIndex < minIndex, minIndex={}, maxIndex={}",
                        minIndex, maxIndex));
    const auto at = [&](int index) -> decltype(auto) { return *(std::ranges::begin(sequence) + index); };
    if (comparer(key, at(minIndex)) < 0)
        return ~minIndex;
    if (comparer(key, at(maxIndex)) > 0)
        return ~(maxIndex + 1);
    while (minIndex <= maxIndex) {
        const int mid = (minIndex + maxIndex) / 2;
        const int order = comparer(key, at(mid));
        if (order < 0)
            maxIndex = mid - 1;
        else if (order > 0)
            minIndex = mid + 1;
        else
            return mid;
    }
    return ~minIndex;
}

/// The whole sequence; an empty one gives -1.
template <std::ranges::random_access_range Sequence, typename Key, typename Comparer>
[[nodiscard]] int BinarySearch(const Sequence& sequence, const Key& key, Comparer comparer) {
    const auto count = static_cast<int>(std::ranges::size(sequence));
    return count == 0 ? -1 : BinarySearch(sequence, key, 0, count - 1, comparer);
}

} // namespace IEnumerableBinarySearch

} // namespace Torvane
