/*
 * Parses, compares and edits dotted version numbers held as a list of integers. Both ways of
 * reading text share one parser and differ only in how they report failure. Edits copy the list
 * and build a new version from it, and the list has to keep at least one component because the
 * arithmetic works on the last one.
 */
#include "core/util/VersionNumber.h"

#include "engine/base/Errors.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <fmt/format.h>

namespace Torvane {

namespace {

// Signed overflow is undefined, so the sum is taken unsigned: 2147483647 + 1 gives -2147483648.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// A missing component reads as 0, which lets versions of different length be compared.
std::int32_t At(const std::vector<std::int32_t>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0;
}

} // namespace

bool VersionNumber::TryRead(std::string_view text, std::vector<std::int32_t>& values) {
    values.clear();
    for (std::string_view part : Engine::Utf8::Split(text, ".")) {
        int value = 0;
        // On failure the parts read so far stay in the list, so callers must go by the result and
        // not by the values.
        if (!Engine::TryParseInt(part, value))
            return false;
        values.push_back(value);
    }
    return !values.empty();
}

VersionNumber::VersionNumber(std::string_view stringValue) {
    if (!TryRead(stringValue, valueList))
        throw Engine::ArgumentError(fmt::format("Value: {}: is not a valid version number", stringValue));
}

VersionNumber::VersionNumber(const VersionNumber& other, std::int32_t revision) : valueList(other.valueList) {
    valueList.push_back(revision);
}

bool VersionNumber::TryParse(std::string_view text, VersionNumber& result) {
    std::vector<std::int32_t> values;
    const bool read = TryRead(text, values);
    result = read ? VersionNumber(std::move(values)) : Zero();
    return read;
}

std::string VersionNumber::ToString() const { return fmt::format("{}", fmt::join(valueList, ".")); }

std::string VersionNumber::ToString(int length) const {
    std::vector<std::int32_t> padded = valueList;
    if (length > Length())
        padded.resize(static_cast<std::size_t>(length), 0);
    return fmt::format("{}", fmt::join(padded, "."));
}

int VersionNumber::CompareTo(const VersionNumber& other) const {
    const std::size_t length = std::max(valueList.size(), other.valueList.size());
    for (std::size_t i = 0; i < length; ++i) {
        const std::int32_t mine = At(valueList, i);
        const std::int32_t theirs = At(other.valueList, i);
        // The first difference decides: for "1.10" and "1.9" that is 10 against 9, giving 1.
        if (mine != theirs)
            return mine < theirs ? -1 : 1;
    }
    return 0;
}

VersionNumber VersionNumber::operator+(std::int32_t n) const {
    VersionNumber result = *this;
    result.valueList.back() = WrappingAdd(result.valueList.back(), n);
    return result;
}

VersionNumber VersionNumber::operator-(std::int32_t n) const {
    // Negating in unsigned arithmetic avoids overflow for the lowest 32-bit value, which has no
    // positive counterpart.
    return *this + static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(n));
}

VersionNumber& VersionNumber::operator++() { return *this = *this + 1; }

VersionNumber& VersionNumber::operator--() { return *this = *this - 1; }

VersionNumber VersionNumber::Rounded() const {
    if (valueList.size() < 2)
        return *this;
    std::vector<std::int32_t> values(valueList.begin(), valueList.end() - 1);
    values.back() = WrappingAdd(values.back(), 1);
    return VersionNumber(std::move(values));
}

bool VersionNumber::IsSubVersion(const VersionNumber& outer) const {
    // The length test must come first, as std::equal reads as many components here as the outer
    // version has.
    return outer.valueList.size() < valueList.size() &&
           std::equal(outer.valueList.begin(), outer.valueList.end(), valueList.begin());
}

VersionNumber VersionNumber::ReplaceOuter(const VersionNumber& from, const VersionNumber& to) const {
    if (!IsSubVersion(from))
        return *this;
    std::vector<std::int32_t> values = to.valueList;
    // IsSubVersion has shown that this version is longer than the prefix, so at least one
    // component is carried over.
    values.insert(values.end(), valueList.begin() + from.Length(), valueList.end());
    return VersionNumber(std::move(values));
}

std::size_t VersionNumber::Hash() const {
    // Trailing zeros are left out so that "1.2" and "1.2.0", which compare equal, hash alike. "0"
    // shrinks to nothing and hashes to 0.
    std::size_t length = valueList.size();
    while (length > 0 && valueList[length - 1] == 0)
        --length;
    std::size_t hash = 0;
    for (std::size_t i = 0; i < length; ++i)
        hash = hash * 31 + std::hash<std::int32_t>{}(valueList[i]);
    return hash;
}

} // namespace Torvane
