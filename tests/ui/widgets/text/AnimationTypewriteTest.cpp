/*
 * Steps a typewriter effect by hand with chosen time steps and checks how much of its text shows.
 * An update compares the time counted so far with the pause, shows one more character if it is
 * greater, and counts its own step for the next update. The first character therefore comes late,
 * and a long step does not reveal several at once. Stopping, rewinding and restarting are checked
 * on the same footing.
 */
#include "ui/widgets/text/AnimationTypewrite.h"

#include <gtest/gtest.h>
#include <vector>

namespace Torvane {

namespace {

/// The updates (counted from 1) at which a new character appeared.
std::vector<int> RevealUpdates(AnimationTypewrite& typewriter, float step, int updates) {
    std::vector<int> at;
    // Starts from what already shows, so text revealed earlier is not counted. The size is in
    // bytes, but it is used just to notice a change.
    std::size_t shown = typewriter.Text().size();
    for (int i = 1; i <= updates; ++i) {
        typewriter.Update(step);
        if (typewriter.Text().size() != shown)
            at.push_back(i);
        shown = typewriter.Text().size();
    }
    return at;
}

} // namespace

TEST(AnimationTypewrite, FirstCharacterWaitsForMoreThanOnePauseThenOneEveryFewUpdates) {
    AnimationTypewrite typewriter("Hello", 0.05f);
    typewriter.Play();
    const std::vector<int> at = RevealUpdates(typewriter, 0.016f, 20);
    ASSERT_GE(at.size(), 4u);
    EXPECT_EQ(at[0], 5) << "0.064 s counted before the fifth update";
    for (std::size_t i = 1; i < at.size(); ++i) {
        // 0.05 / 0.016 is 3.125, so a gap is usually 3 updates and now and then 4.
        EXPECT_GE(at[i] - at[i - 1], 3);
        EXPECT_LE(at[i] - at[i - 1], 4);
    }
    EXPECT_EQ(typewriter.Text(), std::string("Hello").substr(0, at.size()));
}

TEST(AnimationTypewrite, ZeroPauseRevealsOneCharacterPerUpdateAfterTheFirst) {
    AnimationTypewrite typewriter("abc", 0);
    typewriter.Play();
    // The comparison is strict: on the first update 0 is not more than 0, and from the second on
    // the counted time is.
    EXPECT_EQ(RevealUpdates(typewriter, 0.016f, 5), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(typewriter.Complete());
}

TEST(AnimationTypewrite, ALongFrameRevealsOnlyOneCharacter) {
    AnimationTypewrite typewriter("abcdef", 0.05f);
    typewriter.Play();
    typewriter.Update(1.0f);
    typewriter.Update(1.0f);
    EXPECT_EQ(typewriter.Text(), "a");
    // A step of 0 still reveals one, paid for by time counted earlier.
    typewriter.Update(0);
    EXPECT_EQ(typewriter.Text(), "ab") << "the remainder carries over";
}

TEST(AnimationTypewrite, NegativePauseAndEmptyTextAreCompleteAtOnceAndCountNoTime) {
    AnimationTypewrite unanimated("All at once", -1);
    EXPECT_TRUE(unanimated.Complete());
    EXPECT_EQ(unanimated.Text(), "All at once");
    AnimationTypewrite empty("", 0.05f);
    EXPECT_TRUE(empty.Complete());
    for (AnimationTypewrite* typewriter : {&unanimated, &empty}) {
        typewriter->Play();
        typewriter->Update(0.5f);
        EXPECT_EQ(typewriter->TotalDuration(), 0);
    }
    unanimated.Rewind();
    EXPECT_EQ(unanimated.Text(), "All at once") << "rewinding shows the whole text again";
}

TEST(AnimationTypewrite, StopFreezesTextAndTimeAndPlayContinues) {
    AnimationTypewrite typewriter("abcdef", 0.05f);
    typewriter.Play();
    RevealUpdates(typewriter, 0.03f, 6);
    const std::string shown = typewriter.Text();
    const float played = typewriter.TotalDuration();
    typewriter.Stop();
    RevealUpdates(typewriter, 0.03f, 10);
    EXPECT_EQ(typewriter.Text(), shown);
    EXPECT_EQ(typewriter.TotalDuration(), played);
    typewriter.Play();
    RevealUpdates(typewriter, 0.03f, 3);
    EXPECT_GT(typewriter.Text().size(), shown.size());
    // Matching the start of the full text shows that playing resumed without skipping or repeating
    // a character.
    EXPECT_EQ(typewriter.Text(), std::string("abcdef").substr(0, typewriter.Text().size()));
}

TEST(AnimationTypewrite, RestartReplaysFromTheStartWithOnePauseAlreadyCounted) {
    AnimationTypewrite typewriter("abc", 0.05f);
    typewriter.Play();
    // 0.6 s of updates, well over what three characters at 0.05 s need.
    RevealUpdates(typewriter, 0.02f, 30);
    ASSERT_TRUE(typewriter.Complete());
    const float played = typewriter.TotalDuration();
    typewriter.Restart();
    EXPECT_EQ(typewriter.Text(), "");
    EXPECT_EQ(typewriter.FullText(), "abc") << "no text keeps the present one";
    EXPECT_EQ(typewriter.TotalDuration(), played) << "the played time is kept";
    // The counter holds exactly one pause, so the first character needs one more update.
    EXPECT_EQ(RevealUpdates(typewriter, 0.02f, 2), (std::vector<int>{2}));
    typewriter.Restart("xy");
    EXPECT_EQ(typewriter.FullText(), "xy");
    RevealUpdates(typewriter, 0.02f, 20);
    EXPECT_EQ(typewriter.Text(), "xy");
}

TEST(AnimationTypewrite, RevealsWholeCodePoints) {
    // The é takes two bytes in UTF-8. With no pause the first update shows nothing, and the second
    // must show both bytes, since one alone would be invalid.
    AnimationTypewrite typewriter("\xC3\xA9t\xC3\xA9", 0);
    typewriter.Play();
    typewriter.Update(0.1f);
    typewriter.Update(0.1f);
    EXPECT_EQ(typewriter.Text(), "\xC3\xA9");
}

} // namespace Torvane
