/*
 * Tests and rewrites asset names by cutting them at underscores and comparing whole parts, so
 * "icon" does not match "icons". The comparing overloads lower-case both sides, then pick one of
 * the file-local matchers by rule. Substitution uses the same splitting and positional match, but
 * builds its result from the parts in their original case.
 */
#include "core/assets/AssetNameHelper.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace Torvane {

namespace {

std::string Lower(std::string text) {
    // Taking the character as unsigned matters: std::tolower is undefined for negative values
    // other than EOF, which a signed char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Keeps empty parts, so "a__b" gives "a", "" and "b", and joining the parts with underscores
// restores the text. The result has at least one part, even for empty text.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_', start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

/// The parts from `at` on equal all components.
bool MatchesAt(const std::vector<std::string>& parts, std::size_t at,
               const std::vector<std::string>& components) {
    // Checked first because std::equal takes its length from the components and would read past
    // the end of shorter parts.
    if (at + components.size() > parts.size())
        return false;
    return std::equal(components.begin(), components.end(), parts.begin() + static_cast<std::ptrdiff_t>(at));
}

bool AnyOrder(const std::vector<std::string>& parts, const std::vector<std::string>& components) {
    const std::set<std::string> distinct(components.begin(), components.end());
    const auto found = std::count_if(distinct.begin(), distinct.end(), [&](const std::string& component) {
        return std::find(parts.begin(), parts.end(), component) != parts.end();
    });
    return static_cast<std::size_t>(found) == components.size();
}

bool MustMatchOrder(const std::vector<std::string>& parts, const std::vector<std::string>& components) {
    if (components.size() < 2)
        return false;
    const auto last = std::find(parts.rbegin(), parts.rend(), components.front());
    if (last == parts.rend())
        return false;
    // Turns the reverse iterator into a forward index. For parts ui, icon, ui, big and first
    // component ui, the search stops one step from the back, so the index is 4 - 1 - 1 = 2.
    const auto at = static_cast<std::size_t>(parts.rend() - last - 1);
    return MatchesAt(parts, at, components);
}

bool EndsWith(const std::vector<std::string>& parts, const std::vector<std::string>& components) {
    // The size test must come first, since the unsigned subtraction would wrap for a name with
    // fewer parts than components.
    return components.size() <= parts.size() &&
           MatchesAt(parts, parts.size() - components.size(), components);
}

} // namespace

bool AssetNameHelper::CompareAssetName(const std::string& assetName,
                                       const std::vector<std::string>& nameComponents) {
    return CompareAssetName(assetName, CompareRule::AnyOrder, nameComponents);
}

bool AssetNameHelper::CompareAssetName(const std::string& assetName, CompareRule compareRule,
                                       const std::vector<std::string>& nameComponents) {
    if (nameComponents.empty())
        throw Engine::ArgumentError("There must be at least one name component");
    const std::vector<std::string> parts = Split(Lower(assetName));
    // Components are lower-cased but not split, so one that contains an underscore equals no part.
    std::vector<std::string> components;
    for (const std::string& component : nameComponents)
        components.push_back(Lower(component));
    switch (compareRule) {
    case CompareRule::AnyOrder:
        return AnyOrder(parts, components);
    case CompareRule::MustMatchOrder:
        return MustMatchOrder(parts, components);
    case CompareRule::MustMatchOrderFromStart:
        return MatchesAt(parts, 0, components);
    // A name with fewer parts than components passes here, because the positional match is false
    // for it.
    case CompareRule::MustNotMatchOrderFromStart:
        return !MatchesAt(parts, 0, components);
    case CompareRule::EndsWith:
        return EndsWith(parts, components);
    case CompareRule::MustNotEndWith:
        return !EndsWith(parts, components);
    }
    return false;
}

bool AssetNameHelper::CompareAssetName(const std::string& assetName,
                                       const std::vector<CompareInfo>& compareInfos) {
    // Stops at the first rule that fails, so a later entry with no components raises its
    // ArgumentError only if the walk gets that far.
    return std::all_of(compareInfos.begin(), compareInfos.end(), [&](const CompareInfo& info) {
        return CompareAssetName(assetName, info.compareRule, info.nameComponents);
    });
}

std::string AssetNameHelper::SubstituteAssetName(const std::string& assetName,
                                                 const std::string& fromComponent,
                                                 const std::string& toComponent) {
    const std::vector<std::string> parts = Split(assetName);
    std::vector<std::string> lowered;
    for (const std::string& part : parts)
        lowered.push_back(Lower(part));
    // The searched text is split too, so it can span several parts: replacing "icon_big" by "X" in
    // "UI_Icon_Big_Icon" gives "UI_X_Icon".
    const std::vector<std::string> from = Split(Lower(fromComponent));
    std::string result;
    for (std::size_t at = 0; at < parts.size();) {
        if (at > 0)
            result += '_';
        if (MatchesAt(lowered, at, from)) {
            result += toComponent;
            // Skips the whole matched run, so matches do not overlap and the inserted text is not
            // searched again. The run has at least one part, which keeps the loop advancing.
            at += from.size();
        } else {
            result += parts[at++];
        }
    }
    return result;
}

} // namespace Torvane
