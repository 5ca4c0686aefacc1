#pragma once

#include <string>

namespace Torvane::Ui {

/// What a reader last saw of a text source, kept by the reader so that it can tell whether the
/// source would give another text without making that text again.
struct SeenText {
    std::string text;
    std::string prefix;
    std::string suffix;
    int language = 0;
    bool bypass = false;
    bool seen = false;
};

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
    /// Whether `AssignedText` may differ from the one `seen` holds, which is then brought up to
    /// date; true the first time. Only for an assigned source. Sources that keep their text as it
    /// was set compare it where it lies, so an unchanged one costs no copy.
    virtual bool TextChanged(SeenText& seen) const { return KeepText(seen, AssignedText()); }

protected:
    /// Brings `seen` up to `now`, reusing its storage; whether it was another text.
    static bool KeepText(SeenText& seen, const std::string& now) {
        if (seen.seen && seen.text == now)
            return false;
        seen.text.assign(now);
        seen.seen = true;
        return true;
    }
};

} // namespace Torvane::Ui
