/*
 * Checks which changelog entries are shown to a player who updates from a stored version to the
 * running one, and how the entries are marked up. Rows are built in mixed order and passed to the
 * formatter, and the fixture picks the versions back out of the formatted text.
 */
#include "engine/object/DataAsset.h"
#include "template/ScreenFixture.h"
#include "template/panels/ChangelogData.h"

namespace TemplateTest {

namespace {

using Template::MetaDataStorageNodeChangelog;
using Torvane::VersionNumber;

class Changelog : public ScreenFixture {
protected:
    // The versions are deliberately unsorted, so the order in the results comes from the
    // formatter. Tests rely on the positions: rows[0] is 1.3 and rows[4] is 1.4.
    Changelog() {
        for (const char* version : {"1.3", "1.1", "1.5", "1.2.0", "1.4"}) {
            auto& row = Engine::DataAsset::Create<MetaDataStorageNodeChangelog>();
            row.version = version;
            row.changes = std::string("changes of ") + version;
            rows.push_back(&row);
        }
    }
    /// The versions shown, in order, for a stored and a running version.
    std::string Shown(const char* stored, const char* running) {
        std::string text;
        Template::FormatChangelog(rows, VersionNumber(stored), VersionNumber(running), text);
        std::string versions;
        // The marker is 11 characters long and the version ends at the next tag, so "changes of
        // 1.4<br>" gives "1.4".
        for (std::size_t at = text.find("changes of "); at != std::string::npos;
             at = text.find("changes of ", at + 1))
            versions += (versions.empty() ? "" : " ") + text.substr(at + 11, text.find('<', at) - at - 11);
        return versions;
    }
    std::vector<MetaDataStorageNodeChangelog*> rows;
};

} // namespace

TEST_F(Changelog, EntriesAfterTheStoredVersionUpToTheRunningOneShowHighestFirst) {
    // The stored version is excluded and the running one included: from 1.2 to 1.4, the entries
    // 1.3 and 1.4 show but 1.5 does not.
    const struct {
        const char* stored;
        const char* running;
        const char* shown;
    } cases[] = {
        {"1.2", "1.4", "1.4 1.3"},         // 1.2.0 equals 1.2: already seen
        {"0", "1.4", "1.4 1.3 1.2.0 1.1"}, // no stored version: everything up to the running one
        {"1.4", "1.4", ""},                // nothing new
        {"1.1.9", "1.2", "1.2.0"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Shown(each.stored, each.running), each.shown) << each.stored << " to " << each.running;
}

TEST_F(Changelog, AnEntryIsHeadedByItsVersionAndAMalformedVersionIsAnError) {
    std::string text;
    EXPECT_TRUE(Template::FormatChangelog({rows[4]}, VersionNumber("1.3"), VersionNumber("1.4"), text));
    EXPECT_EQ(text, "<size=75%><alpha=#7f>v1.4<alpha=#ff></size><br>changes of 1.4<br><br>");
    // With nothing to show the result is false, and the text left by the call before is cleared.
    EXPECT_FALSE(Template::FormatChangelog({rows[4]}, VersionNumber("1.4"), VersionNumber("1.4"), text));
    EXPECT_EQ(text, "");
    // The text is parsed when Version is called, so the bad value can be assigned without an
    // error.
    rows[0]->version = "1.x";
    EXPECT_THROW((void)rows[0]->Version(), Engine::ArgumentError);
    rows[0]->changes = "A very long list of changes indeed";
    // The display name uses the raw version text, so even a malformed row can be listed. The
    // changes are cut after 20 characters, the trailing space included.
    EXPECT_EQ(rows[0]->GetDisplayName(0, {}), "1.x [A very long list of ...]");
}

} // namespace TemplateTest
