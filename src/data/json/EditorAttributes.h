#pragma once

#include "core/hierarchy/InspectorAttributes.h"

#include <regex>
#include <string>

namespace Engine {
class TypeInfo;
class EnumInfo;
} // namespace Engine

namespace Torvane {

// Marks for an editor's inspector and its configuration screens. The game has neither, so nothing
// reads them at run time; they only record how a field is meant to be edited.

/// A data-asset field edited in place rather than as a reference to another asset.
struct EmbeddedDataObjectAttribute {};

/// An enumeration field edited as a set of flags.
struct EnumerationFlagsAttribute {};

/// A class shown as its one field `fieldName`.
struct SingleFieldClassAttribute {
    std::string fieldName;
};

/// A text field holding an identifier. `Regex` matches one character that the identifier may not
/// hold, so an editor can reject or strip it.
struct IdentifierStringAttribute : LabelAttribute {
    explicit IdentifierStringAttribute(const std::string& pattern, std::string label = {})
        : LabelAttribute{std::move(label)}, Regex(pattern) {}
    /// Allows the kinds of character whose flags are set, and nothing else.
    IdentifierStringAttribute(bool letter, bool digit, bool hyphen, bool underscore, bool space, bool tilde,
                              std::string label = {})
        : IdentifierStringAttribute(DisallowedPattern(letter, digit, hyphen, underscore, space, tilde),
                                    std::move(label)) {}

    /// "[^...]" over the allowed kinds; the hyphen comes last, where it stands for itself.
    [[nodiscard]] static std::string DisallowedPattern(bool letter, bool digit, bool hyphen, bool underscore,
                                                       bool space, bool tilde) {
        std::string pattern = "[^";
        if (letter)
            pattern += "a-zA-Z";
        if (digit)
            pattern += "0-9";
        if (space)
            pattern += " ";
        if (underscore)
            pattern += "_";
        if (tilde)
            pattern += "~";
        if (hyphen)
            pattern += "-";
        return pattern + "]";
    }

    std::regex Regex;
};

/// A text field holding a value name of an enumeration: either the enumeration `Type`, or the one
/// named by the property at `TypeNamePropertyPath` (on the edited object's target with
/// `PropertyPathInTarget`).
struct EnumerationStringAttribute : LabelAttribute {
    explicit EnumerationStringAttribute(const Engine::EnumInfo* type, bool caseInsensitive = false,
                                        bool prependType = false, bool nicifyNames = false,
                                        std::string label = {})
        : LabelAttribute{std::move(label)}, Type(type), CaseInsensitive(caseInsensitive),
          PrependType(prependType), NicifyNames(nicifyNames) {}
    EnumerationStringAttribute(std::string typeNamePropertyPath, bool propertyPathInTarget,
                               bool caseInsensitive = false, bool prependType = false,
                               bool nicifyNames = false, std::string label = {})
        : LabelAttribute{std::move(label)}, TypeNamePropertyPath(std::move(typeNamePropertyPath)),
          PropertyPathInTarget(propertyPathInTarget), CaseInsensitive(caseInsensitive),
          PrependType(prependType), NicifyNames(nicifyNames) {}

    const Engine::EnumInfo* Type = nullptr;
    std::string TypeNamePropertyPath;
    bool PropertyPathInTarget = false;
    bool CaseInsensitive = false;
    bool PrependType = false;
    bool NicifyNames = false;
};

/// A text field holding a type name that matches `Regex`, of a type derived from `BaseType` when
/// one is given.
struct EnumerationTypeStringAttribute : LabelAttribute {
    explicit EnumerationTypeStringAttribute(std::string regex, const Engine::TypeInfo* baseType = nullptr,
                                            std::string label = {})
        : LabelAttribute{std::move(label)}, Regex(std::move(regex)), BaseType(baseType) {}

    std::string Regex;
    const Engine::TypeInfo* BaseType = nullptr;
};

/// A field a player or tester may set on a configuration screen, listed under `displayName` in the
/// order of `displayPriority`.
struct UserConfigurationDataAttribute {
    explicit UserConfigurationDataAttribute(std::string key, int displayPriority = 0)
        : key(key), displayName(std::move(key)), displayPriority(displayPriority) {}
    UserConfigurationDataAttribute(std::string key, std::string displayName, int displayPriority = 0)
        : key(std::move(key)), displayName(std::move(displayName)), displayPriority(displayPriority) {}

    std::string key;
    std::string displayName;
    int displayPriority = 0;
};

/// A class whose configuration fields form the set `dataSetName`.
struct UserConfigurationDataSetAttribute {
    std::string dataSetName;
};

} // namespace Torvane
