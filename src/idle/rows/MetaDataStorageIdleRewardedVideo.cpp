/*
 * Names rewarded-video types, builds the labels of opportunity and video rows, and derives the
 * placement text of a video. A video row extends an opportunity row: its label puts the type name
 * before the opportunity's label, and its Describe adds one column. Label and placement both start
 * from Name, so renaming a type changes both.
 */
#include "idle/rows/MetaDataStorageIdleRewardedVideo.h"

#include "engine/types/Register.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fmt/format.h>

VANTREL_ENUM(Template::MetaDataStorageIdleRewardedVideo::VideoType, RecruitsCargo, ActivitySpeedup,
             ExpressCheckIn, Helicopter, CrateSoft)

namespace Template {

std::string Name(MetaDataStorageIdleRewardedVideo::VideoType type) {
    // The enum value is the index, so the order here must follow the enum.
    static constexpr std::array<const char*, 5> names{"RecruitsCargo", "ActivitySpeedup", "ExpressCheckIn",
                                                      "Helicopter", "CrateSoft"};
    // A negative value turns into a huge index and fails the bound check, then prints as its
    // signed number.
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(type));
}

std::string
MetaDataStorageIdleOpportunity::GetDisplayName(int, const std::vector<Torvane::DataStorageNode*>&) const {
    return fmt::format("x{} {}s", multiplier, duration);
}

std::string MetaDataStorageIdleRewardedVideo::GetDisplayName(
    int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const {
    // The class qualifier calls the base version directly; an unqualified call would recurse.
    return Template::Name(type) + " boost " + MetaDataStorageIdleOpportunity::GetDisplayName(index, nodeList);
}

std::string MetaDataStorageIdleRewardedVideo::Placement() const {
    std::string placement = Template::Name(type);
    // Only letter case changes and no separators are added: ExpressCheckIn gives
    // expresscheckin_boost. The unsigned char parameter matters, because tolower is undefined for
    // negative char values.
    std::transform(placement.begin(), placement.end(), placement.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return placement + "_boost";
}

void MetaDataStorageIdleOpportunity::Describe(Engine::TypeBuilder<MetaDataStorageIdleOpportunity>& type) {
    type.Field("offerDuration", &MetaDataStorageIdleOpportunity::offerDuration)
        .Field("duration", &MetaDataStorageIdleOpportunity::duration)
        .Field("lockout", &MetaDataStorageIdleOpportunity::lockout)
        .Field("multiplier", &MetaDataStorageIdleOpportunity::multiplier);
}

void MetaDataStorageIdleRewardedVideo::Describe(Engine::TypeBuilder<MetaDataStorageIdleRewardedVideo>& type) {
    // The timing and multiplier columns are listed in the opportunity's Describe.
    type.Field("type", &MetaDataStorageIdleRewardedVideo::type);
}

} // namespace Template

VANTREL_REGISTER(Template::MetaDataStorageIdleOpportunity)
VANTREL_REGISTER(Template::MetaDataStorageIdleRewardedVideo)
