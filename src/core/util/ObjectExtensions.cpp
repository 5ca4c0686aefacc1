/*
 * Classifies what a std::any holds by comparing its exact type with a fixed list; nothing is
 * converted.
 */
#include "core/util/ObjectExtensions.h"

#include <cstdint>
#include <typeindex>

namespace Torvane::ObjectExtensions {

namespace {

template <typename... Types>
bool HoldsOneOf(const std::any& value) {
    const std::type_info& held = value.type();
    return ((held == typeid(Types)) || ...);
}

} // namespace

bool IsIntegerNumber(const std::any& value) {
    // long long stands beside std::int64_t because the two are distinct types where the latter is
    // long.
    return HoldsOneOf<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                      std::int64_t, std::uint64_t, long long, unsigned long long>(value);
}

bool IsRealNumber(const std::any& value) { return HoldsOneOf<float, double, long double>(value); }

} // namespace Torvane::ObjectExtensions
