#pragma once

#include "ui/binding/core/UiDataStorageNodeValue.h"
#include "ui/binding/core/UiTextSubstitution.h"

#include <string>
#include <vector>

namespace Torvane::Ui {

/// The base of every text of a screen. A text passes through `Format` before it reaches the screen:
/// kinds that make their own text (numbers, versions) replace it in `FormatText`, and the common step
/// fills each placeholder "{identifier}" with the text of the first source in `substitutionList` of
/// that identifier, then puts an assigned prefix in front and an assigned suffix behind. A
/// placeholder whose source is missing or unassigned stays as written. Every text kind is itself a
/// source for other texts.
///
/// The style values (`colour`, `font`, `fontStyle`, `fontSize`, `fontScale`) are for the populators
/// showing it; the framework's texts take `meshFontStyle` in place of `fontStyle`.
class UiDataStorageNodeTextCommon : public UiDataStorageNode, public IUiDataStorageTextSubstitution {
    VANTREL_TYPE(UiDataStorageNodeTextCommon, UiDataStorageNode)
public:
    [[nodiscard]] const std::string& SubstitutionIdentifier() const override { return Identifier(); }
    /// True for kinds whose text changes without their values changing (a count that rolls, or a
    /// text with placeholders), which populators therefore format every frame.
    [[nodiscard]] virtual bool Dynamic() const { return !substitutionList.empty(); }

    /// Writes the text to show for `input` (the node's text, or the element's authored one) into
    /// `output`, reusing its storage. With `bypassFormatting` the input is shown unchanged.
    void Format(const std::string& input, std::string& output) const;
    [[nodiscard]] std::string Format(const std::string& input) const override {
        std::string output;
        Format(input, output);
        return output;
    }
    /// Whether `Format` of `AssignedText` may give another text than when `seen` was last brought up
    /// to date here, which it is now: its text, prefix, suffix or formatting switch changed, or the
    /// kind is dynamic. Only for an assigned node.
    [[nodiscard]] bool FormatChanged(SeenText& seen) const;
    [[nodiscard]] bool BypassFormatting() const { return bypassFormatting; }
    void SetBypassFormatting(bool value) { bypassFormatting = value; }

    /// Merges the entries of the older separate source lists behind `substitutionList`.
    void OnLoaded() override;

    /// Appends `text` to `output` with its placeholders filled from `sources`, each found by its
    /// identifier (the first of that identifier wins). A "{" without a "}" after it is kept as
    /// written with the rest of the text; sources that refer to each other in a loop stop after a
    /// few levels and leave their placeholders.
    static void Substitute(const std::vector<Engine::Ref<UiDataStorageNode>>& sources,
                           const std::string& text, std::string& output);
    /// The first source in `sources` whose identifier is `identifier`, or none.
    [[nodiscard]] static const IUiDataStorageTextSubstitution*
    FindSubstitution(const std::vector<Engine::Ref<UiDataStorageNode>>& sources, std::string_view identifier);

    StringValue prefix;
    StringValue suffix;
    ColourValue colour;
    FontValue font;
    FontStyleValue fontStyle;
    MeshTextFontStyleValue meshFontStyle;
    FloatValue fontSize;
    FloatValue fontScale;
    /// Each one a text node or a shared string, localised-string or constant-string node.
    std::vector<Engine::Ref<UiDataStorageNode>> substitutionList;

protected:
    /// The common step: placeholders filled in `body`, then prefix and suffix.
    virtual void FormatText(const std::string& input, std::string& output) const;
    void Wrap(const std::string& body, std::string& output) const;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeTextCommon>& type);

    std::vector<Engine::Ref<UiDataStorageNodeTextCommon>> substitutionTextList;
    std::vector<Engine::Ref<UiDataStorageNodeStringValue>> substitutionStringList;
    std::vector<Engine::Ref<UiDataStorageNodeLocalisationValue>> substitutionLocalisationList;
    bool bypassFormatting = false;
};

/// A text of a screen, shown as written.
class UiDataStorageNodeRawText : public UiDataStorageNodeTextCommon {
    VANTREL_TYPE(UiDataStorageNodeRawText, UiDataStorageNodeTextCommon)
public:
    [[nodiscard]] bool Assigned() const override { return text.Assigned(); }
    [[nodiscard]] std::string AssignedText() const override { return text.Value(); }
    /// The text as set, compared where it lies; kinds that make their own text compare a copy of it.
    bool TextChanged(SeenText& seen) const override { return KeepText(seen, text.Value()); }

    StringValue text;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeRawText>& type);
};

/// The application's version, its build number, and a tag of the kind's own when there is one.
class UiDataStorageNodeVersionText : public UiDataStorageNodeRawText {
    VANTREL_TYPE(UiDataStorageNodeVersionText, UiDataStorageNodeRawText)
public:
    [[nodiscard]] bool Assigned() const override { return true; }
    /// "1.4.57", or with a tag "1.4.57.tag"; the raw text when formatting is bypassed.
    [[nodiscard]] std::string AssignedText() const override;
    bool TextChanged(SeenText& seen) const override { return KeepText(seen, AssignedText()); }
    /// A tag appended after a "."; none in this kind.
    [[nodiscard]] virtual std::string Suffix() const { return {}; }

protected:
    void FormatText(const std::string& input, std::string& output) const override;
};

/// The application's name as the platform reports it; the raw text when formatting is bypassed.
class UiDataStorageNodeApplicationNameText : public UiDataStorageNodeRawText {
    VANTREL_TYPE(UiDataStorageNodeApplicationNameText, UiDataStorageNodeRawText)
public:
    [[nodiscard]] bool Assigned() const override { return true; }
    [[nodiscard]] std::string AssignedText() const override;
    bool TextChanged(SeenText& seen) const override { return KeepText(seen, AssignedText()); }

protected:
    void FormatText(const std::string& input, std::string& output) const override;
};

} // namespace Torvane::Ui
