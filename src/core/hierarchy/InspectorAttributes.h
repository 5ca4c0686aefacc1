#pragma once

#include <string>
#include <vector>

namespace Torvane {

// Markers for an editor's property inspector. They describe how a field is shown and change nothing
// at run time; the game has no inspector, so nothing reads them.

/// Greys a field out while the property `Property` holds one of `ValueList` (reversed by `Inverted`;
/// all of them with `And`; the property named from the object's root with `Absolute`).
struct DisabledInInspectorAttribute {
    DisabledInInspectorAttribute(std::string property, bool value)
        : Property(std::move(property)), ValueList{value ? "true" : "false"} {}
    DisabledInInspectorAttribute(std::string property, std::string value)
        : Property(std::move(property)), ValueList{std::move(value)} {}
    DisabledInInspectorAttribute(std::string property, std::vector<std::string> values)
        : Property(std::move(property)), ValueList(std::move(values)) {}

    std::string Property;
    std::vector<std::string> ValueList;
    bool Inverted = false;
    bool And = false;
    bool Absolute = false;
};

/// Shows a field read-only; with `allowPlayingScene` it stays editable while the scene plays.
struct ReadOnlyInInspectorAttribute {
    bool allowPlayingScene = false;
};

/// Shows a field under another label.
struct LabelAttribute {
    std::string label;
};

/// Edits an integer field as one of the engine's named layers.
struct LayerAttribute {};

/// Edits an integer field as an index into the list property `ListPropertyName` (on the target
/// object with `InTarget`), listing entries by their member `NamePropertyName`.
struct ListIndexAttribute : LabelAttribute {
    std::string ListPropertyName;
    std::string NamePropertyName;
    bool InTarget = false;
};

/// As `ListIndexAttribute`, storing the chosen entry's name instead of its index.
struct ListNameAttribute : LabelAttribute {
    std::string ListPropertyName;
    std::string NamePropertyName;
    bool InTarget = false;
};

} // namespace Torvane
