#include "ui/binding/text/UiDataStorageNodeRawText.h"

#include "core/config/ApplicationHelper.h"
#include "data/device/DeviceHelper.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeRawText)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeVersionText)

namespace Torvane::Ui {

void UiDataStorageNodeRawText::Describe(Engine::TypeBuilder<UiDataStorageNodeRawText>& type) {
    type.Field("text", &UiDataStorageNodeRawText::text)
        .Field("prefix", &UiDataStorageNodeRawText::prefix)
        .Field("suffix", &UiDataStorageNodeRawText::suffix)
        .Field("bypassFormatting", &UiDataStorageNodeRawText::bypassFormatting);
}

void UiDataStorageNodeRawText::Format(const std::string& input, std::string& output) const {
    if (bypassFormatting) {
        output.assign(input);
        return;
    }
    FormatText(input, output);
}

void UiDataStorageNodeRawText::FormatText(const std::string& input, std::string& output) const {
    Wrap(input, output);
}

void UiDataStorageNodeRawText::Wrap(const std::string& body, std::string& output) const {
    output.clear();
    if (prefix.Assigned())
        output += prefix.Value();
    output += body;
    if (suffix.Assigned())
        output += suffix.Value();
}

std::string UiDataStorageNodeVersionText::AssignedText() const {
    if (BypassFormatting())
        return text.Value();
    std::string version = ApplicationHelper::BundleVersion() + ApplicationInfo::BuildNumberSuffix();
    if (const std::string tag = Suffix(); !tag.empty())
        version += "." + tag;
    return version;
}

void UiDataStorageNodeVersionText::FormatText(const std::string&, std::string& output) const {
    Wrap(AssignedText(), output);
}

} // namespace Torvane::Ui
