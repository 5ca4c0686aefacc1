/*
 * Tests the paid survey and the prompts for survey, review and community. The survey's token is
 * made from the player's id and the configured key, and a link that carries it pays hard currency
 * once. Configure() writes the settings file and has to come before Launch(), which starts the
 * game with those settings; links and tokens can be built only afterwards, as they need the
 * manager. The prompt tests set the stored days and flags, close the menus, and then read which
 * menu has opened and which day was noted.
 */
#include "data/save/SaveGameManager.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/support/IdleManagerFixture.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/initialiser/BaseTemplateInitialiser.h"

#include <cctype>
#include <filesystem>
#include <fstream>

namespace {

using Manager = Template::IdleTemplateGameManager;
// A key of 32 characters, a length that yields a token; the tests below show that shorter and
// longer ones do not.
constexpr const char* Key = "0123456789abcdef0123456789abcdef";

class SurveyRewardTest : public IdleTest::IdleManagerFixture {
protected:
    /// The settings with this survey key and an address to open.
    void Configure(const std::string& key, const std::string& community = "") const {
        // The whole file is written anew on each call, so a setting from an earlier call does not
        // survive.
        const std::filesystem::path path = folder.Path() / "content/configuration/runtimeconfiguration.yaml";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "class: RuntimeConfiguration\ndeepLinkSchemePrefix: vantrel\n"
                               "deepLinkIdentifier: base\nsurveyUrl: \"https://survey.example.org/s\"\n"
                               "surveyKey: \""
                            << key << "\"\ndiscordUrl: \"" << community << "\"\n";
    }

    // The scheme is read from the running configuration, so the link fits the settings the game
    // was launched with. The defaults make a valid address; tests change one part at a time.
    [[nodiscard]] std::string Link(const std::string& token,
                                   const std::string& where = "survey/complete") const {
        return manager->RuntimeConfiguration().DeepLinkScheme() + "://" + where + "?token=" + token;
    }

    // Uses the constant Key, not the configured one, so the token is right only for a game
    // configured with Key. value() would throw if no token could be made.
    [[nodiscard]] std::string Token() const { return Manager::SurveyToken(manager->PlayerId(), Key).value(); }
};

TEST(SurveyToken, IsThePlayerIdUnderTheKeyInLowerCaseHex) {
    // Reference values of the block cipher's electronic code book mode with PKCS #7 padding.
    EXPECT_EQ(Manager::SurveyToken("player-1", Key), "0e53d1dc476abce5bbd0470b734a6b68");
    EXPECT_EQ(Manager::SurveyToken("0123456789abcdef", Key),
              "f83c9a60dc0cdb98219f79d6d5db16358aa36241fde8df054dc325c6c695b89e")
        << "a whole block of text takes a block of padding";
    // A key of the wrong length gives no token at all, rather than one made from a cut or padded
    // key.
    for (const std::string& key : std::vector<std::string>{"", "short", std::string(Key) + "x"})
        EXPECT_EQ(Manager::SurveyToken("player-1", key), std::nullopt) << key;
}

TEST_F(SurveyRewardTest, ACompletedSurveyIsPaidOnceWhateverTheLetterCaseOfItsToken) {
    Configure(Key);
    Launch();
    const double gems = manager->HardCurrency() + manager->DeferredHardCurrency();
    int announced = 0;
    // The listener releases the change as it arrives, as a popup would on collecting, so the
    // reward is in the wallet when the balance is checked.
    manager->SurveyRewardHasCompleted.Subscribe(manager->Token(), [&](auto change) {
        ++announced;
        change->Release();
    });
    std::string upper = Token();
    // The character goes through unsigned char because toupper is undefined for negative values,
    // which a plain char may hold.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Three links that are wrong in one part each: the last step of the path, its first step, and
    // a token short of two digits. None may reach the listener.
    EXPECT_FALSE(manager->OnSurveyDeepLink(Link(Token(), "survey/started")));
    EXPECT_FALSE(manager->OnSurveyDeepLink(Link(Token(), "offer/complete")));
    EXPECT_FALSE(manager->OnSurveyDeepLink(Link(Token().substr(2))));
    EXPECT_EQ(announced, 0);
    // The right link goes through the general entry for deep links, which shows that the manager
    // listens there and not only when called directly.
    manager->TemplateInitialiser().RegisterDeepLink(Link(upper));
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(manager->SurveyRewardGiven());
    EXPECT_DOUBLE_EQ(manager->HardCurrency(), gems + manager->Globals().surveyHardCurrencyReward);
    // The same link again is refused because the reward has been given, so opening it twice cannot
    // pay twice.
    EXPECT_FALSE(manager->OnSurveyDeepLink(Link(Token())));
    EXPECT_EQ(announced, 1);
}

// With a key that yields no token there is nothing to compare a link with, so the link has to be
// refused without an error, both in play and during the start.
TEST_F(SurveyRewardTest, AnUnusableKeyIgnoresTheLinkEvenAtStartUp) {
    Configure("not-a-key");
    Launch();
    EXPECT_FALSE(manager->OnSurveyDeepLink(Link("00ff")));
    Quit();
    // A link that waited for the start is delivered as the reward's listener registers.
    Launch();
    manager->TemplateInitialiser().RegisterDeepLink(Link("00ff"));
    EXPECT_FALSE(manager->SurveyRewardGiven());
}

TEST_F(SurveyRewardTest, TheSurveyIsOfferedFromTheThirdDayAtMostOnceADayAndThreeTimes) {
    Configure(Key);
    Launch();
    EXPECT_FALSE(manager->ShowSurveyDialog()) << "the first days are left alone";
    int shown = 0;
    // Each turn moves the clock by one day. At one showing a day the three can fall on days 3, 4
    // and 5 at the earliest, which leaves further days to show that a fourth does not come.
    for (int day = 1; day <= 8; ++day) {
        clock->Advance(86400);
        // The day noted as last seen is checked as well as the result, so only a showing that was
        // recorded for today is counted.
        if (manager->ShowSurveyDialog() && manager->SurveyLastSeenDay() == manager->CurrentDay()) {
            ++shown;
            EXPECT_GE(manager->CurrentDay() - manager->FirstLaunchDay(), 3);
            manager->MainMenu()->CloseAll();
            // A second request on the same day must not raise the stored count above the number of
            // showings seen here.
            EXPECT_FALSE(manager->ShowSurveyDialog() && manager->SurveySeenCount() > shown) << "once a day";
        }
    }
    EXPECT_EQ(shown, 3);
}

TEST_F(SurveyRewardTest, BalancesFirstReachingAPowerOfAThousandTryThePrompts) {
    Launch();
    struct Case {
        double from, to;
        bool tries;
    };
    // The prompt is due when a balance first reaches 1000 or 1000000. 10000 is no power of a
    // thousand, and moving on from 1000 or falling back to 999 does not count. 999.6 already
    // passes as 1000, so the test is made on the rounded amount.
    for (const Case& each : {Case{999, 1000, true}, Case{1000, 9999, false}, Case{9999, 10000, false},
                             Case{999999, 1000000, true}, Case{950, 999.6, true}, Case{1000, 999, false}}) {
        // Each case starts with the review due and no menu open; otherwise the first success would
        // block the later ones for the day.
        manager->SetReviewLastSeenDay(manager->CurrentDay() - 1);
        manager->MainMenu()->CloseAll();
        manager->OnCurrencyChangedReview(each.from, each.to);
        EXPECT_EQ(manager->ReviewLastSeenDay() == manager->CurrentDay(), each.tries)
            << each.from << " to " << each.to;
    }
}

TEST_F(SurveyRewardTest, TheCommunityInvitationNeedsAnAddressAndOtherwiseLeavesTheTurnToTheReview) {
    // The empty address comes first because it leaves the invitation unseen. In the other order
    // the seen flag could carry over in the save to the second round.
    for (const std::string& community : {std::string(), std::string("https://community.example.org/join")}) {
        Configure("", community);
        Launch();
        // Makes both prompts due at once, so the address alone decides which of them opens.
        manager->SetHasBeenOffline(true);
        manager->SetReviewLastSeenDay(manager->CurrentDay() - 1);
        manager->MainMenu()->CloseAll();
        manager->ShowSocialDialog();
        const bool invited = !community.empty();
        EXPECT_EQ(manager->MainMenu()->CurrentMenuState() == Manager::MenuState::Discord, invited)
            << community;
        EXPECT_EQ(manager->SeenJoinDiscord(), invited) << community;
        EXPECT_EQ(manager->MainMenu()->CurrentMenuState() == Manager::MenuState::Review, !invited)
            << community;
        Quit();
    }
}

// The debug menu's two social prompts put the player where each prompt is due, whatever came before.
TEST_F(SurveyRewardTest, TheDebugPromptsShowTheCommunityInvitationAndTheReviewOnDemand) {
    Configure("", "https://community.example.org/join");
    Launch();
    // Both flags are set against the invitation: already seen, and no absence yet. The debug call
    // has to override them to open the menu.
    manager->SetSeenJoinDiscord(true);
    manager->SetHasBeenOffline(false);
    manager->MainMenu()->CloseAll();
    manager->DebugForceDiscordDialog();
    EXPECT_EQ(manager->MainMenu()->CurrentMenuState(), Manager::MenuState::Discord);
    EXPECT_TRUE(manager->SeenJoinDiscord());

    // The review counts as shown today, which would normally hold it back until another day; the
    // debug call must open it all the same.
    manager->SetReviewLastSeenDay(manager->CurrentDay());
    manager->MainMenu()->CloseAll();
    manager->DebugForceReviewDialog();
    EXPECT_EQ(manager->MainMenu()->CurrentMenuState(), Manager::MenuState::Review);
    EXPECT_EQ(manager->ReviewLastSeenDay(), manager->CurrentDay());
    Quit();
}

} // namespace
