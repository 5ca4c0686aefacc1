#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane {

/// A dotted version of integers, most significant first ("1.2.30"). Versions compare as if the shorter
/// were padded with zeros, so "1.2" equals "1.2.0" and "1.10" is after "1.9".
class VersionNumber {
public:
    /// The version "0". Every version has at least one component.
    VersionNumber() : valueList{0} {}
    /// Reads "1.2.3": each part between dots is a decimal 32-bit integer, with an optional sign and
    /// surrounding white space. Throws ArgumentError for anything else, empty parts included.
    explicit VersionNumber(std::string_view stringValue);
    explicit VersionNumber(std::int32_t value) : valueList{value} {}
    /// `other` with `revision` appended as a further component.
    VersionNumber(const VersionNumber& other, std::int32_t revision);
    VersionNumber(const VersionNumber& other) = default;
    VersionNumber& operator=(const VersionNumber& other) = default;

    /// The version read from `text`, and true; "0" and false when it does not read.
    static bool TryParse(std::string_view text, VersionNumber& result);
    [[nodiscard]] static VersionNumber Zero() { return VersionNumber(); }

    [[nodiscard]] const std::vector<std::int32_t>& ValueList() const { return valueList; }
    [[nodiscard]] int Length() const { return static_cast<int>(valueList.size()); }

    [[nodiscard]] std::string ToString() const;
    /// Padded with zeros up to `length` components; a longer version is not cut.
    [[nodiscard]] std::string ToString(int length) const;

    /// -1, 0 or +1.
    [[nodiscard]] int CompareTo(const VersionNumber& other) const;
    bool operator==(const VersionNumber& other) const { return CompareTo(other) == 0; }
    std::strong_ordering operator<=>(const VersionNumber& other) const { return CompareTo(other) <=> 0; }

    /// A copy with `n` added to the last component (wrapping like 32-bit arithmetic).
    VersionNumber operator+(std::int32_t n) const;
    VersionNumber operator-(std::int32_t n) const;
    VersionNumber& operator++();
    VersionNumber& operator--();

    /// Drops the last component and counts the new last one up: "1.2.3" gives "1.3". A version of one
    /// component is returned unchanged.
    [[nodiscard]] VersionNumber Rounded() const;
    /// Whether `outer` is a strict prefix of this version: "1.2.7" lies in "1.2" and in "1", "1.2" not in
    /// "1.2".
    [[nodiscard]] bool IsSubVersion(const VersionNumber& outer) const;
    /// For a sub-version of `from`, `to` followed by what comes after `from`'s components ("1.2.7.4" from
    /// "1.2" to "3" gives "3.7.4"); any other version unchanged.
    [[nodiscard]] VersionNumber ReplaceOuter(const VersionNumber& from, const VersionNumber& to) const;

    /// Agrees with equality: trailing zeros do not count.
    [[nodiscard]] std::size_t Hash() const;

private:
    explicit VersionNumber(std::vector<std::int32_t> values) : valueList(std::move(values)) {}
    [[nodiscard]] static bool TryRead(std::string_view text, std::vector<std::int32_t>& values);

    std::vector<std::int32_t> valueList;
};

} // namespace Torvane

template <>
struct std::hash<Torvane::VersionNumber> {
    std::size_t operator()(const Torvane::VersionNumber& version) const { return version.Hash(); }
};
