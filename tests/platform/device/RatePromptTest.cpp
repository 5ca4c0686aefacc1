/*
 * Tests a prompt that sends the user to a store page through an opener. Configure supplies the
 * page and the conditions, and Show then opens the page or does nothing. A recording opener stands
 * in for the desktop, so the tests can compare the links asked for with the prompt's own count of
 * pages opened.
 */
#include "platform/device/RatePrompt.h"

#include "platform/device/Opener.h"

#include <gtest/gtest.h>

namespace {

using Platform::DesktopRatePrompt;
using Platform::RatePromptSettings;

// Leaves the other settings at their defaults, which the "no conditions" case below relies on.
RatePromptSettings WithPage(const std::string& page) {
    RatePromptSettings settings;
    settings.storePage = page;
    return settings;
}

TEST(DesktopRatePrompt, AForcedPromptOpensTheStorePageEachTime) {
    Platform::RecordingOpener opener;
    DesktopRatePrompt prompt(opener);
    prompt.Show(true);
    EXPECT_TRUE(opener.Calls().empty()) << "nothing to open before it is configured";
    prompt.Configure(WithPage("https://store.example.org/app/vantrel"));
    prompt.Show(true);
    prompt.Show(true);
    ASSERT_EQ(opener.Calls().size(), 2u);
    EXPECT_EQ(opener.Calls()[0].link, "https://store.example.org/app/vantrel");
    EXPECT_EQ(prompt.StorePagesOpened(), 2);
}

TEST(DesktopRatePrompt, AnUnforcedPromptShowsOnlyWhenItsConditionsAskForNothing) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(RatePromptSettings&);
        bool shows;
    };
    for (const Case& each : {
             Case{"no conditions", [](RatePromptSettings&) {}, true},
             Case{"sessions", [](RatePromptSettings& s) { s.minimumSessions = 3; }, false},
             Case{"events", [](RatePromptSettings& s) { s.minimumCustomEvents = 1; }, false},
             Case{"after install", [](RatePromptSettings& s) { s.secondsAfterInstall = 60; }, false},
             Case{"after launch", [](RatePromptSettings& s) { s.secondsAfterLaunch = 60; }, false},
             Case{"after postponing", [](RatePromptSettings& s) { s.secondsAfterPostpone = 60; }, false},
             Case{"debug",
                  [](RatePromptSettings& s) {
                      // The session condition alone would hold the prompt back; debug overrides
                      // it.
                      s.minimumSessions = 3;
                      s.debug = true;
                  },
                  true},
         }) {
        // A new opener and prompt for each case start the count at 0.
        Platform::RecordingOpener opener;
        DesktopRatePrompt prompt(opener);
        RatePromptSettings settings = WithPage("https://store.example.org/app/vantrel");
        each.change(settings);
        prompt.Configure(settings);
        prompt.Show(false);
        EXPECT_EQ(prompt.StorePagesOpened(), each.shows ? 1 : 0) << each.what;
        prompt.Show(true);
        // The forced call adds one to whatever came before: "sessions" goes from 0 to 1, "debug"
        // from 1 to 2.
        EXPECT_EQ(prompt.StorePagesOpened(), each.shows ? 2 : 1) << each.what << ", forced";
    }
}

TEST(DesktopRatePrompt, APageTheOpenerRefusesIsNotCountedAsOpened) {
    Platform::RecordingOpener opener;
    DesktopRatePrompt prompt(opener);
    prompt.Configure(WithPage("file:///etc/passwd"));
    prompt.Show(true);
    // The link did reach the opener, so the count of 0 below comes from its refusal and not from a
    // prompt that stayed silent.
    ASSERT_EQ(opener.Calls().size(), 1u);
    EXPECT_EQ(opener.Calls()[0].result, Platform::OpenResult::Refused);
    EXPECT_EQ(prompt.StorePagesOpened(), 0);
}

} // namespace
