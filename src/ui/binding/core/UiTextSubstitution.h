#pragma once

#include <string>

namespace Torvane::Ui {

/// Anything that can fill a placeholder "{identifier}" in a text: the text nodes and the shared
/// string, localised-string and constant-string nodes.
class IUiDataStorageTextSubstitution {
public:
    virtual ~IUiDataStorageTextSubstitution() = default;
    /// Whether the source has a text to give.
    [[nodiscard]] virtual bool Assigned() const = 0;
    /// The source's text before its own formatting.
    [[nodiscard]] virtual std::string AssignedText() const = 0;
    /// The identifier a placeholder names: the source node's identifier.
    [[nodiscard]] virtual const std::string& SubstitutionIdentifier() const = 0;
    /// The source's own formatting of `text`.
    [[nodiscard]] virtual std::string Format(const std::string& text) const = 0;
};

} // namespace Torvane::Ui
