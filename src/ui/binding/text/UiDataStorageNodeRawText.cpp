/*
 * Turns a text node's input into the string a screen shows. `Format` hands the input to the
 * virtual `FormatText`, which ends in `Wrap`: prefix, body with its placeholders filled, suffix.
 * Filling a placeholder calls `Format` on another source, so the work can nest, and a counter
 * shared by all nodes bounds the nesting. `FormatChanged` compares a reader's remembered state
 * with the current one, so that the reader can skip formatting. The version and application name
 * kinds ignore the input and build their own body.
 */
#include "ui/binding/text/UiDataStorageNodeRawText.h"

#include "core/config/ApplicationHelper.h"
#include "data/device/DeviceHelper.h"
#include "engine/types/Register.h"

#include <utility>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTextCommon)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeRawText)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeVersionText)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeApplicationNameText)

namespace Torvane::Ui {

namespace {

// How deep sources may fill placeholders inside their own texts; a loop of sources ends here.
constexpr int MaximumSubstitutionDepth = 8;
// Counts the source `Format` calls now in progress across all nodes, not per node, so it must be
// back at 0 once the outermost text is done.
int substitutionDepth = 0; // main thread only

} // namespace

void UiDataStorageNodeTextCommon::Describe(Engine::TypeBuilder<UiDataStorageNodeTextCommon>& type) {
    type.Field("prefix", &UiDataStorageNodeTextCommon::prefix)
        .Field("suffix", &UiDataStorageNodeTextCommon::suffix)
        .Field("colour", &UiDataStorageNodeTextCommon::colour)
        .Field("font", &UiDataStorageNodeTextCommon::font)
        .Field("fontStyle", &UiDataStorageNodeTextCommon::fontStyle)
        .Field("meshFontStyle", &UiDataStorageNodeTextCommon::meshFontStyle)
        .Field("fontSize", &UiDataStorageNodeTextCommon::fontSize)
        .Field("fontScale", &UiDataStorageNodeTextCommon::fontScale)
        .Field("substitutionList", &UiDataStorageNodeTextCommon::substitutionList)
        .Field("substitutionTextList", &UiDataStorageNodeTextCommon::substitutionTextList)
        .Field("substitutionStringList", &UiDataStorageNodeTextCommon::substitutionStringList)
        .Field("substitutionLocalisationList", &UiDataStorageNodeTextCommon::substitutionLocalisationList)
        .Field("bypassFormatting", &UiDataStorageNodeTextCommon::bypassFormatting);
}

void UiDataStorageNodeRawText::Describe(Engine::TypeBuilder<UiDataStorageNodeRawText>& type) {
    type.Field("text", &UiDataStorageNodeRawText::text);
}

// The typed lists are appended behind whatever `substitutionList` already holds, and the first
// match wins in `FindSubstitution`, so on a duplicate identifier an entry of `substitutionList`
// itself comes first, then texts, strings and localisations.
void UiDataStorageNodeTextCommon::OnLoaded() {
    UiDataStorageNode::OnLoaded();
    if (substitutionTextList.empty() && substitutionStringList.empty() &&
        substitutionLocalisationList.empty())
        return;
    for (const auto& each : substitutionTextList)
        substitutionList.emplace_back(Engine::Ref<UiDataStorageNode>(each.Get()));
    for (const auto& each : substitutionStringList)
        substitutionList.emplace_back(Engine::Ref<UiDataStorageNode>(each.Get()));
    for (const auto& each : substitutionLocalisationList)
        substitutionList.emplace_back(Engine::Ref<UiDataStorageNode>(each.Get()));
    // Emptied so that a second call finds nothing to merge and adds no duplicates.
    substitutionTextList.clear();
    substitutionStringList.clear();
    substitutionLocalisationList.clear();
}

void UiDataStorageNodeTextCommon::Format(const std::string& input, std::string& output) const {
    // Bypassing skips the prefix, suffix and placeholders as well as the kind's own `FormatText`.
    if (bypassFormatting) {
        output.assign(input);
        return;
    }
    FormatText(input, output);
}

namespace {

/// Brings `kept` up to what `affix` adds to a text; whether that changed.
bool KeepAffix(std::string& kept, const UiDataStorageNode::StringValue& affix) {
    // Stands in for an unassigned affix and is static because `now` is a reference that must
    // outlive the line. Unassigned and assigned but empty therefore count as the same, as both add
    // nothing to the text.
    static const std::string none;
    const std::string& now = affix.Assigned() ? affix.Value() : none;
    if (kept == now)
        return false;
    kept.assign(now);
    return true;
}

} // namespace

bool UiDataStorageNodeTextCommon::FormatChanged(SeenText& seen) const {
    bool changed = TextChanged(seen); // every part is brought up to date, whatever changed first
    // The call stands left of `||` on purpose: with `changed` first, short-circuiting would skip
    // it and leave `seen` out of date, giving a false change next time.
    changed = KeepAffix(seen.prefix, prefix) || changed;
    changed = KeepAffix(seen.suffix, suffix) || changed;
    changed = std::exchange(seen.bypass, bypassFormatting) != bypassFormatting || changed;
    // Changes inside the substitution sources are not tracked in `seen`, so a node that has
    // sources reports a change every time through `Dynamic`.
    return changed || Dynamic();
}

void UiDataStorageNodeTextCommon::FormatText(const std::string& input, std::string& output) const {
    Wrap(input, output);
}

// `output` is cleared before `body` is read, so the two must not be the same string.
void UiDataStorageNodeTextCommon::Wrap(const std::string& body, std::string& output) const {
    output.clear();
    if (prefix.Assigned())
        output += prefix.Value();
    if (substitutionList.empty() || body.find('{') == std::string::npos)
        output += body;
    else
        Substitute(substitutionList, body, output);
    if (suffix.Assigned())
        output += suffix.Value();
}

const IUiDataStorageTextSubstitution*
UiDataStorageNodeTextCommon::FindSubstitution(const std::vector<Engine::Ref<UiDataStorageNode>>& sources,
                                              std::string_view identifier) {
    for (const Engine::Ref<UiDataStorageNode>& each : sources) {
        // An entry that does not offer the substitution interface casts to null and is passed
        // over.
        const auto* source = dynamic_cast<const IUiDataStorageTextSubstitution*>(each.Get());
        if (source && source->SubstitutionIdentifier() == identifier)
            return source;
    }
    return nullptr;
}

// Makes one pass from left to right; filled-in text goes straight to `output` and is not searched
// again here. For "a{b}c", `open` is 1 and `close` is 3, so "a" is copied, "b" is looked up, and
// the search goes on at 4, leaving "c" for the tail.
void UiDataStorageNodeTextCommon::Substitute(const std::vector<Engine::Ref<UiDataStorageNode>>& sources,
                                             const std::string& text, std::string& output) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t open = text.find('{', start);
        // A missing "{" passes its `npos` on to `close`, so the one test below covers both missing
        // braces.
        const std::size_t close = open == std::string::npos ? open : text.find('}', open + 1);
        if (close == std::string::npos)
            break;
        output.append(text, start, open - start);
        const std::string_view identifier = std::string_view(text).substr(open + 1, close - open - 1);
        // At the depth limit the lookup is skipped, which leaves the placeholder as written and
        // ends a loop of sources.
        const IUiDataStorageTextSubstitution* source =
            substitutionDepth < MaximumSubstitutionDepth ? FindSubstitution(sources, identifier) : nullptr;
        if (source && source->Assigned()) {
            ++substitutionDepth;
            try {
                output += source->Format(source->AssignedText());
            } catch (...) {
                // The counter has to come down on this path too. Left raised, it would use up a
                // level for every later text, and after eight such errors no placeholder would be
                // filled.
                --substitutionDepth;
                throw;
            }
            --substitutionDepth;
        } else {
            output.append(text, open, close - open + 1);
        }
        start = close + 1;
    }
    if (start < text.size())
        output.append(text, start, std::string::npos);
}

std::string UiDataStorageNodeVersionText::AssignedText() const {
    // `Format` does not reach `FormatText` when bypassing, so this branch serves callers that read
    // `AssignedText` directly, such as `TextChanged`.
    if (BypassFormatting())
        return text.Value();
    std::string version = ApplicationHelper::BundleVersion() + ApplicationInfo::BuildNumberSuffix();
    // The dot is added together with the tag, so a kind without one gets no trailing dot.
    if (const std::string tag = Suffix(); !tag.empty())
        version += "." + tag;
    return version;
}

void UiDataStorageNodeVersionText::FormatText(const std::string&, std::string& output) const {
    Wrap(AssignedText(), output);
}

std::string UiDataStorageNodeApplicationNameText::AssignedText() const {
    return BypassFormatting() ? text.Value() : ApplicationHelper::ProductName();
}

// The input is ignored: the name is fetched anew on each call and gets the common placeholders,
// prefix and suffix.
void UiDataStorageNodeApplicationNameText::FormatText(const std::string&, std::string& output) const {
    Wrap(AssignedText(), output);
}

} // namespace Torvane::Ui
