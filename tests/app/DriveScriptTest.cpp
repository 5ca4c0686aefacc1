/*
 * Checks the text handling behind scripted runs of the game: splitting a script into commands,
 * pulling in played scripts, reading a screen size and comparing an answer with an expected value.
 * The inputs are literals, and played scripts come from a map in memory through a reader function.
 * Errors are compared by their full text, since the line numbers in them are part of what is
 * tested.
 */
#include "app/drive/DriveScript.h"

#include "app/AppOptions.h"
#include "app/drive/GameQuery.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>
#include <map>

TEST(DriveScript, KeepsQuotedTextsWholeAndSkipsComments) {
    const auto commands = App::ParseDriveScript("# a comment\n\ntap \"Buy all\"  # press\nwait 2.5\n");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].name, "tap");
    // The quotes are taken off, the space inside them stays, and the comment after the text is
    // dropped.
    EXPECT_EQ(commands[0].arguments, (std::vector<std::string>{"Buy all"}));
    EXPECT_EQ(commands[1].arguments, (std::vector<std::string>{"2.5"}));
}

TEST(DriveScript, AnOpenQuoteNamesItsLine) {
    try {
        App::ParseDriveScript("wait 1\ntap \"Buy\n");
        // Reached only when nothing is thrown; an error of another type is not caught below and
        // fails the test too.
        FAIL() << "no error";
    } catch (const Engine::FormatError& error) {
        EXPECT_STREQ(error.what(), "line 2: a quote is left open");
    }
}

TEST(AppOptions, SizesAreWidthByHeight) {
    struct Case {
        const char* text;
        bool valid;
        int width, height;
    };
    // The refused rows lack a height, lack a width, have a zero width or end in the letter o. The
    // last one is well formed, so good form alone is not enough.
    const Case cases[] = {{"540x960", true, 540, 960}, {"540", false, 0, 0},     {"x960", false, 0, 0},
                          {"0x960", false, 0, 0},      {"540x96o", false, 0, 0}, {"99999x2", false, 0, 0}};
    for (const Case& each : cases) {
        int width = 0, height = 0;
        EXPECT_EQ(App::ParseSize(each.text, width, height), each.valid) << each.text;
        // The sizes are compared only for accepted texts; the zeros in the refused rows check
        // nothing.
        if (each.valid) {
            EXPECT_EQ(std::pair(width, height), std::pair(each.width, each.height));
        }
    }
}

TEST(DriveQuery, NumbersCompareAsNumbersAndWordsOnlyForEquality) {
    struct Case {
        const char* answer;
        const char* op;
        const char* value;
        bool holds;
    };
    // As text, "12" would sort before "9" and differ from "12.0"; as numbers it does neither.
    // "building" against "built" shows that a shared beginning does not make words equal.
    for (const Case& c :
         {Case{"300", ">=", "300", true}, Case{"299.5", ">=", "300", false}, Case{"1e3", "==", "1000", true},
          Case{"12", "<", "9", false}, Case{"12", "!=", "12.0", false}, Case{"built", "==", "built", true},
          Case{"building", "!=", "built", true}})
        EXPECT_EQ(App::Compare(c.answer, c.op, c.value), c.holds)
            << c.answer << " " << c.op << " " << c.value;
    EXPECT_THROW((void)App::Compare("built", ">", "locked"), std::exception) << "words have no order";
    // A single equals sign is refused as an operator even between two numbers.
    EXPECT_THROW((void)App::Compare("3", "=", "3"), std::exception);
}

// `play NAME` stands for another script's commands; an error there names both scripts' lines.
TEST(DriveScript, APlayedScriptsCommandsComeInItsPlace) {
    const std::map<std::string, std::string> scripts = {{"start.drive", "wait 1\nplay inner.drive\n"},
                                                        {"inner.drive", "tap \"Go\"\n"},
                                                        {"loop.drive", "play loop.drive\n"},
                                                        {"open.drive", "tap \"Go\n"}};
    const auto reader = [&](const std::string& name) { return scripts.at(name); };
    const auto commands = App::ParseDriveScript("wait 2\nplay start.drive\nexpect money > 0\n", reader);
    // The two `play` lines leave no command of their own: what remains is wait 2, wait 1, tap and
    // expect.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[1].name, "wait");
    // This is the line of the `play` in the outer script; the place inside the played script is in
    // `playedFrom`, outermost script first.
    EXPECT_EQ(commands[1].line, 2);
    EXPECT_EQ(commands[1].playedFrom, "start.drive line 1");
    EXPECT_EQ(commands[2].name, "tap");
    EXPECT_EQ(commands[2].playedFrom, "start.drive line 2, inner.drive line 1");
    EXPECT_EQ(commands[3].line, 3);
    EXPECT_TRUE(commands[3].playedFrom.empty());
    struct Case {
        const char* script;
        const char* error;
    };
    for (const Case& c :
         {Case{"play loop.drive", "line 1: in loop.drive: line 1: loop.drive plays itself"},
          Case{"wait 1\nplay open.drive", "line 2: in open.drive: line 1: a quote is left open"},
          Case{"play", "line 1: play takes the name of one script"}}) {
        try {
            App::ParseDriveScript(c.script, reader);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.script;
        } catch (const Engine::FormatError& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
    }
}
