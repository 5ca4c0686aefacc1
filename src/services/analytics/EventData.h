#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace Torvane::Analytics {

/// A value of a registered enumeration, kept with its class so that it reads as its value name.
struct EnumerationValue {
    const std::type_info* type = nullptr;
    std::int64_t value = 0;

    template <typename E>
    requires std::is_enum_v<E>
    static EnumerationValue Of(E value) { return {&typeid(E), static_cast<std::int64_t>(value)}; }
    /// The value name, or the number when the enumeration is not registered or has no such name.
    [[nodiscard]] std::string Name() const;
};

/// One value of an event: a text, an integer or a real of a given width, or an enumeration value.
using EventValue = std::variant<std::string, std::int32_t, std::int64_t, std::uint32_t, std::uint64_t, float,
                                double, EnumerationValue>;

[[nodiscard]] bool IsIntegerValue(const EventValue& value);
[[nodiscard]] bool IsRealValue(const EventValue& value);
[[nodiscard]] inline bool IsNumberValue(const EventValue& value) {
    return IsIntegerValue(value) || IsRealValue(value);
}
/// A value's text: a text as it is, numbers as their shortest decimal form, enumerations by name.
[[nodiscard]] std::string EventValueText(const EventValue& value);

/// The named values of an event, in the order their names were first set.
class EventData {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventData() = default;
    EventData(std::initializer_list<Entry> entries);

    /// Replaces the value of a name that is there, or appends it.
    void Set(std::string_view key, EventValue value);
    [[nodiscard]] const EventValue* Find(std::string_view key) const;
    [[nodiscard]] bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    [[nodiscard]] std::size_t Size() const { return entries.size(); }
    [[nodiscard]] bool Empty() const { return entries.empty(); }
    [[nodiscard]] auto begin() const { return entries.begin(); }
    [[nodiscard]] auto end() const { return entries.end(); }

    friend bool operator==(const EventData& a, const EventData& b) = default;

private:
    std::vector<Entry> entries;
};

inline bool operator==(const EnumerationValue& a, const EnumerationValue& b) {
    return a.type == b.type && a.value == b.value;
}

} // namespace Torvane::Analytics
