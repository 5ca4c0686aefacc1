/*
 * Holds an event's named values in a small ordered list and turns single values into text. Names
 * are compared one by one, which keeps the order of first setting.
 */
#include "services/analytics/EventData.h"

#include "engine/types/TypeInfo.h"

#include <array>
#include <charconv>

namespace Torvane::Analytics {

namespace {

template <typename N>
std::string NumberText(N number) {
    // 64 characters are ample for the shortest form of a 64-bit integer or a double, so the error
    // code is not read. to_chars ignores the locale and writes no terminating zero, hence the
    // explicit end.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), written.ptr);
}

} // namespace

std::string EnumerationValue::Name() const {
    const Engine::EnumInfo* info = type ? Engine::TypeRegistry::Instance().FindEnum(*type) : nullptr;
    return info ? info->NameOf(value) : std::to_string(value);
}

// An EnumerationValue does not count as an integer, though it stores one, and so is reported by
// name.
bool IsIntegerValue(const EventValue& value) {
    return std::holds_alternative<std::int32_t>(value) || std::holds_alternative<std::int64_t>(value) ||
           std::holds_alternative<std::uint32_t>(value) || std::holds_alternative<std::uint64_t>(value);
}

bool IsRealValue(const EventValue& value) {
    return std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
}

// A new alternative in EventValue needs its own branch here unless to_chars accepts it.
std::string EventValueText(const EventValue& value) {
    return std::visit(
        [](const auto& each) -> std::string {
            using V = std::decay_t<decltype(each)>;
            if constexpr (std::is_same_v<V, std::string>)
                return each;
            else if constexpr (std::is_same_v<V, EnumerationValue>)
                return each.Name();
            else
                return NumberText(each);
        },
        value);
}

// Goes through Set, so a repeated name keeps its first place and takes the last value: a=1, b=2,
// a=3 gives a=3, b=2.
EventData::EventData(std::initializer_list<Entry> list) {
    for (const Entry& entry : list)
        Set(entry.first, entry.second);
}

void EventData::Set(std::string_view key, EventValue value) {
    for (Entry& entry : entries)
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    entries.emplace_back(std::string(key), std::move(value));
}

// The pointer leads into the list, so a later Set that appends can invalidate it. Null means that
// the name is absent.
const EventValue* EventData::Find(std::string_view key) const {
    for (const Entry& entry : entries)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

} // namespace Torvane::Analytics
