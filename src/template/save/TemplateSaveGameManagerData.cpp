/*
 * Turns a compact list of key patterns and value types into concrete keys that can be looked up
 * one by one. The two stored lists are zipped into a map keyed by pattern, and that map is
 * expanded into a second one keyed by concrete key, which answers the type queries. Authoring
 * edits work on the pattern map, and writing the lists turns it back into the stored form. Pattern
 * parsing is shared by expansion, matching and the sorting of keys into groups, so a change to the
 * syntax reaches all of them.
 */
#include "template/save/TemplateSaveGameManagerData.h"

#include "engine/base/Errors.h"
#include "engine/text/NumberFormat.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <fmt/format.h>

VANTREL_REGISTER(Template::TemplateSaveGameManagerData)
VANTREL_ENUM(Template::TemplateSaveGameManagerData::ValueType, Int, Bool, String, Float, Double, Dictionary)

namespace Template {

namespace {

using ValueType = TemplateSaveGameManagerData::ValueType;

// The names are indexed by the enum's numeric value, so their order must follow the declaration of
// ValueType.
const char* TypeName(ValueType type) {
    static constexpr const char* Names[] = {"Int", "Bool", "String", "Float", "Double", "Dictionary"};
    return Names[static_cast<int>(type)];
}

// Parses in 64 bits first, so a number outside the int range is refused instead of wrapping. On
// failure `value` keeps what it had.
bool ParseInt32(const std::string& text, int& value) {
    std::int64_t wide = 0;
    if (!Engine::TryParseInt64(text, wide) || wide < INT32_MIN || wide > INT32_MAX)
        return false;
    value = static_cast<int>(wide);
    return true;
}

/// "00" writes at least two digits; other formats are taken as a minimum width of zeros too.
std::string FormatIndex(int value, const std::string& format) {
    if (format.empty())
        return std::to_string(value);
    const auto width = static_cast<int>(std::count(format.begin(), format.end(), '0'));
    // Widening before the negation keeps INT32_MIN from overflowing. The sign is not counted in
    // the width: with "00", 7 gives "07" and -7 gives "-07".
    return value < 0 ? "-" + fmt::format("{:0{}}", -static_cast<std::int64_t>(value), width)
                     : fmt::format("{:0{}}", value, width);
}

// One parsed bracket pair: `open` and `close` are the positions of the brackets themselves, and
// both bounds are inclusive.
struct Range {
    std::size_t open, close;
    int lower, upper;
    std::string format;
};

// Parses the first bracket pair of the key. For Level["00"1-3] the text before the dash is "00"1
// in its quotes, which splits into the format 00 and the lower bound 1; the upper bound is 3. A
// missing bracket or dash, a bound that is not an int, or a descending range such as [3-1] gives
// false.
bool FindRange(const std::string& key, Range& range) {
    const std::size_t open = key.find('[');
    if (open == std::string::npos)
        return false;
    const std::size_t close = key.find(']', open);
    const std::size_t dash = key.find('-', open);
    if (close == std::string::npos || dash == std::string::npos || dash > close)
        return false;
    std::string lower = TemplateSaveGameManagerData::SubstringRange(key, open + 1, dash);
    const std::string upper = TemplateSaveGameManagerData::SubstringRange(key, dash + 1, close);
    std::string format;
    if (!lower.empty() && lower.front() == '"') {
        if (const std::size_t second = lower.find('"', 1); second != std::string::npos) {
            format = lower.substr(1, second - 1);
            lower = lower.substr(second + 1);
        }
    }
    range = {open, close, 0, 0, format};
    return ParseInt32(lower, range.lower) && ParseInt32(upper, range.upper) && range.upper >= range.lower;
}

} // namespace

void TemplateSaveGameManagerData::Describe(Engine::TypeBuilder<TemplateSaveGameManagerData>& type) {
    type.Field("ignore", &TemplateSaveGameManagerData::ignore)
        .Field("complete", &TemplateSaveGameManagerData::complete)
        .Field("releasedComplete", &TemplateSaveGameManagerData::releasedComplete)
        .Field("keyList", &TemplateSaveGameManagerData::keyList)
        .Field("valueList", &TemplateSaveGameManagerData::valueList);
}

void TemplateSaveGameManagerData::OnLoaded() { Rebuild(); }

void TemplateSaveGameManagerData::SetLists(std::vector<std::string> keys, std::vector<ValueType> values,
                                           bool isComplete) {
    keyList = std::move(keys);
    valueList = std::move(values);
    complete = isComplete;
    Rebuild();
}

// Lists of different lengths cannot be paired, so they leave both maps empty. A pattern repeated
// in the list keeps its last type.
void TemplateSaveGameManagerData::Rebuild() {
    map.clear();
    if (!keyList.empty() && keyList.size() == valueList.size())
        for (std::size_t i = 0; i < keyList.size(); ++i)
            map[keyList[i]] = valueList[i];
    expandedMap.clear();
    for (const auto& [key, type] : map)
        for (const std::string& concrete : ExpandKey(key))
            if (!expandedMap.emplace(concrete, type).second)
                throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                                concrete);
}

std::vector<std::string> TemplateSaveGameManagerData::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : expandedMap)
        keys.push_back(entry.first);
    return keys;
}

bool TemplateSaveGameManagerData::TryGetValueType(const std::string& key, ValueType& type) const {
    const auto found = expandedMap.find(key);
    if (found == expandedMap.end())
        return false;
    type = found->second;
    return true;
}

std::string TemplateSaveGameManagerData::SubstringRange(const std::string& text, std::size_t start,
                                                        std::size_t end) {
    // The guards come first because `end - start` is unsigned and would wrap, and `substr` throws
    // when the start lies beyond the text.
    return start >= end || start >= text.size() ? std::string() : text.substr(start, end - start);
}

// Resolves one pattern at a time and calls itself on each result until no opening bracket or brace
// is left. Ranges go before sets: Slot{a,b}[1-2] first becomes Slot{a,b}1 and Slot{a,b}2, then
// Slota1, Slotb1, Slota2, Slotb2.
std::vector<std::string> TemplateSaveGameManagerData::ExpandKey(const std::string& key) {
    const bool hasRange = key.find('[') != std::string::npos;
    if (!hasRange && key.find('{') == std::string::npos)
        return {key};
    std::vector<std::string> expanded;
    const auto expandEach = [&](const std::string& item) {
        for (std::string& each : ExpandKey(item))
            expanded.push_back(std::move(each));
    };
    if (hasRange) {
        Range range;
        if (!FindRange(key, range))
            return {};
        // The counter is 64 bits wide so that the loop still ends when the upper bound is the
        // largest int.
        for (std::int64_t i = range.lower; i <= range.upper; ++i)
            expandEach(key.substr(0, range.open) + FormatIndex(static_cast<int>(i), range.format) +
                       key.substr(range.close + 1));
        return expanded;
    }
    const std::size_t open = key.find('{');
    const std::size_t close = key.find('}', open);
    if (close == std::string::npos)
        return {};
    const std::string items = SubstringRange(key, open + 1, close);
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = items.find(',', start);
        // For the last item `comma` is npos, and the huge count makes `substr` take the rest.
        // Empty items count too, so Slot{a,} gives Slota and Slot.
        expandEach(key.substr(0, open) + items.substr(start, comma - start) + key.substr(close + 1));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return expanded;
}

// Compares against the full expansion, so a plain pattern matches only itself and a malformed one
// matches nothing.
bool TemplateSaveGameManagerData::MatchKey(const std::string& pattern, const std::string& key) {
    const std::vector<std::string> expanded = ExpandKey(pattern);
    return std::find(expanded.begin(), expanded.end(), key) != expanded.end();
}

bool TemplateSaveGameManagerData::IsRangeKey(const std::string& key) {
    Range range;
    return FindRange(key, range);
}

// Looks only for a brace pair, so a key that mixes a set with a valid range counts as both kinds.
bool TemplateSaveGameManagerData::IsSetKey(const std::string& key) {
    const std::size_t open = key.find('{');
    return open != std::string::npos && key.find('}', open) != std::string::npos;
}

// Clearing `complete` makes Valid() false, so one recorded problem is enough to mark the list as
// not usable.
void TemplateSaveGameManagerData::MarkError(std::string message) {
    problems.push_back(std::move(message));
    complete = false;
}

void TemplateSaveGameManagerData::Include(const std::string& key, ValueType type) {
    if (ignore)
        return;
    if (key.find_first_of("[]") != std::string::npos)
        throw Engine::ArgumentError("The key: " + key + ": contains invalid characters ([, ])");
    if (const auto found = map.find(key); found != map.end()) {
        if (found->second != type)
            MarkError("The key: " + key + ": has been used to store two different data types. First: " +
                      TypeName(found->second) + ": Second: " + TypeName(type));
        return;
    }
    // A key that an expanded pattern already covers needs no entry of its own.
    if (expandedMap.contains(key))
        return;
    // The new key is still added below. As the error clears `complete`, further new keys are added
    // without another message.
    if (complete && !releasedComplete)
        MarkError("The data is marked as complete, but a new key has been found: " + key);
    map[key] = type;
    expandedMap[key] = type;
}

void TemplateSaveGameManagerData::DeleteKey(const std::string& key) { map.erase(key); }

void TemplateSaveGameManagerData::ReplaceKey(const std::string& key, const std::string& replacement) {
    if (map.contains(replacement))
        return;
    const auto found = map.find(key);
    if (found == map.end())
        return;
    // The type is copied before the erase, which invalidates the iterator.
    const ValueType type = found->second;
    map.erase(found);
    if (IsRangeKey(replacement) || IsSetKey(replacement))
        for (const std::string& covered : ExpandKey(replacement))
            map.erase(covered);
    map[replacement] = type;
}

// Both lists are filled in one pass, so equal indexes belong together, as Rebuild expects. The
// order is the map's sorted one.
void TemplateSaveGameManagerData::WriteLists() {
    keyList.clear();
    valueList.clear();
    for (const auto& [key, type] : map) {
        keyList.push_back(key);
        valueList.push_back(type);
    }
}

// Together with ExpandableKeys and OtherKeys this splits the map so that each key falls into
// exactly one group. Level[1-3] contains digits but is expandable, so it is left out here.
std::vector<std::string> TemplateSaveGameManagerData::NumericKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : map)
        if (!IsRangeKey(entry.first) && !IsSetKey(entry.first) &&
            entry.first.find_first_of("0123456789") != std::string::npos)
            keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> TemplateSaveGameManagerData::ExpandableKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : map)
        if (IsRangeKey(entry.first) || IsSetKey(entry.first))
            keys.push_back(entry.first);
    return keys;
}

std::vector<std::string> TemplateSaveGameManagerData::OtherKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : map)
        if (!IsRangeKey(entry.first) && !IsSetKey(entry.first) &&
            entry.first.find_first_of("0123456789") == std::string::npos)
            keys.push_back(entry.first);
    return keys;
}

} // namespace Template
