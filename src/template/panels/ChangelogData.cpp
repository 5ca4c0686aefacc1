/*
 * Registers the changelog's types and turns its rows into the text of the message box.
 * FormatChangelog pairs each row with its parsed version, sorts the pairs and writes out those
 * inside the requested range.
 */
#include "template/panels/ChangelogData.h"

#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Template::MetaDataStorageNodeChangelog)
VANTREL_REGISTER(Template::MetaDataStorageChangelogAsset)
VANTREL_REGISTER(Template::MetaDataStorageChangelog)

namespace Template {

void MetaDataStorageNodeChangelog::Describe(Engine::TypeBuilder<MetaDataStorageNodeChangelog>& type) {
    type.Field("version", &MetaDataStorageNodeChangelog::version)
        .Field("changes", &MetaDataStorageNodeChangelog::changes);
}

std::string
MetaDataStorageNodeChangelog::GetDisplayName(int, const std::vector<Torvane::DataStorageNode*>&) const {
    if (changes.empty())
        return version;
    // The cut form is 23 characters long as well, so a text of 23 is shown whole and one of 24
    // becomes 20 plus the dots.
    const std::string shown = changes.size() > 23 ? changes.substr(0, 20) + "..." : changes;
    return version + " [" + shown + "]";
}

bool FormatChangelog(const std::vector<MetaDataStorageNodeChangelog*>& rows,
                     const Torvane::VersionNumber& previous, const Torvane::VersionNumber& current,
                     std::string& text) {
    std::vector<std::pair<Torvane::VersionNumber, const MetaDataStorageNodeChangelog*>> ordered;
    for (const MetaDataStorageNodeChangelog* row : rows)
        ordered.emplace_back(row->Version(), row);
    // Rows of equal version keep the order they have in the asset.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    text.clear();
    bool found = false;
    for (const auto& [version, row] : ordered) {
        // The lower bound is excluded and the upper included: from 1.2 to 1.4, an entry for 1.2 is
        // skipped and one for 1.4 is written.
        if (version <= previous || version > current)
            continue;
        text +=
            "<size=75%><alpha=#7f>v" + row->version + "<alpha=#ff></size><br>" + row->Changes() + "<br><br>";
        found = true;
    }
    return found;
}

} // namespace Template
