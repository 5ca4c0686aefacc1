#pragma once

#include "ui/binding/core/UiDataStorageNodeValue.h"

#include <string>

namespace Torvane::Ui {

/// A text of a screen, shown as written. Every text kind passes its text through `Format` before it
/// reaches the screen: kinds that make their own text (numbers, versions) replace it in
/// `FormatText`, and the common step puts an assigned prefix in front and an assigned suffix behind.
class UiDataStorageNodeRawText : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeRawText, UiDataStorageNode)
public:
    /// Whether the node has a text to give.
    [[nodiscard]] virtual bool Assigned() const { return text.Assigned(); }
    /// The node's text before its formatting.
    [[nodiscard]] virtual std::string AssignedText() const { return text.Value(); }
    /// True for kinds whose text changes without their values changing (a count that rolls), which
    /// populators therefore format every frame.
    [[nodiscard]] virtual bool Dynamic() const { return false; }

    /// Writes the text to show for `input` (the node's text, or the element's authored one) into
    /// `output`, reusing its storage. With `bypassFormatting` the input is shown unchanged.
    void Format(const std::string& input, std::string& output) const;
    [[nodiscard]] std::string Format(const std::string& input) const {
        std::string output;
        Format(input, output);
        return output;
    }
    [[nodiscard]] bool BypassFormatting() const { return bypassFormatting; }
    void SetBypassFormatting(bool value) { bypassFormatting = value; }

    StringValue text;
    StringValue prefix;
    StringValue suffix;

protected:
    /// The common step: prefix, then `body`, then suffix.
    virtual void FormatText(const std::string& input, std::string& output) const;
    void Wrap(const std::string& body, std::string& output) const;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeRawText>& type);

    bool bypassFormatting = false;
};

/// The application's version, its build number, and a tag of the kind's own when there is one.
class UiDataStorageNodeVersionText : public UiDataStorageNodeRawText {
    VANTREL_TYPE(UiDataStorageNodeVersionText, UiDataStorageNodeRawText)
public:
    [[nodiscard]] bool Assigned() const override { return true; }
    /// "1.4.57", or with a tag "1.4.57.tag"; the raw text when formatting is bypassed.
    [[nodiscard]] std::string AssignedText() const override;
    /// A tag appended after a "."; none in this kind.
    [[nodiscard]] virtual std::string Suffix() const { return {}; }

protected:
    void FormatText(const std::string& input, std::string& output) const override;
};

} // namespace Torvane::Ui
