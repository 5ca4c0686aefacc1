// Timers: their texts in both forms, counting to an end time through real frames, and a copy that
// stops when its screen closes.

#include "engine/app/Clock.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/text/UiDataStorageNodeTimer.h"

namespace BindingTest {

namespace {

using Torvane::Ui::UiDataStorageNodeTimer;
using Torvane::Ui::UiManager;
using Mode = UiDataStorageNodeTimer::Mode;

// Only Colons is shown on a label; the other nodes are read directly. Letters and Colons differ
// only in shortDisplay, so the same times can be compared in both forms.
constexpr const char* TimerPanel = R"(nodes:
  Letters: { class: UiDataStorageNodeTimer, shortDisplay: true }
  Colons: UiDataStorageNodeTimer
  Limited: { class: UiDataStorageNodeTimer, shortDisplay: true, unitLimit: 2 }
  Ready: { class: UiDataStorageNodeTimer, disableAtZero: true, text: "Ready", prefix: "[", suffix: "]" }
  Lap: { class: UiDataStorageNodeTimeSpanText, prefix: "<", suffix: ">" }
  Stamp: { class: UiDataStorageNodeDateTime, format: "yyyy-MM-dd HH:mm", text: "never" }
  Day: UiDataStorageNodeShortDate
objects:
  - name: Clock
    components:
      RectTransform: { sizeDelta: [600, 120] }
      TextLabel: { text: "" }
      UiTextPopulator: { textData: Colons }
)";

class Timers : public PanelFixture<UiDataStorageNodeTimer> {
protected:
    // The manager is kept because Set needs its wall-clock time and one test closes the screen
    // through it.
    Timers() {
        folder.Write("panels/timers.yaml", TimerPanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_timers");
        Frames(2);
    }
    // An end time is a point on the wall clock, so for Epoch the seconds are added to the present
    // time. The text has to be read before the clock moves on if it is to show exactly these
    // seconds.
    void Set(UiDataStorageNodeTimer& timer, Mode mode, int seconds) const {
        if (mode == Mode::Epoch)
            timer.SetEndTime(manager->RealEpochSeconds() + seconds);
        else if (mode == Mode::Duration)
            timer.SetDuration(seconds);
        else
            timer.SetTimeRemaining(seconds);
    }
    std::string Shown() const {
        const Engine::Transform* clock =
            panel->Scene().RootSceneObjectList().front()->GetTransform().Find("Clock");
        return clock->GetSceneObject().GetComponent<Engine::TextLabel>()->Text();
    }
    /// Frames of 1/60 s, on the wall clock too.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame, so that a timer counting to an end time already
            // sees the new time in that frame. Frames alone would not bring it closer to its end.
            static_cast<Engine::ManualClock&>(app.GetClock()).Advance(1.0 / 60);
            Frame();
        }
    }
};

constexpr int Minute = 60, Hour = 3600, Day = 86400;

} // namespace

TEST_F(Timers, TextsCarryALoneLargestUnitDownAndFillTheUnitsBetween) {
    struct Case {
        int seconds;
        Mode mode;
        const char* letters;
        const char* colons;
    };
    // A largest unit of exactly one is carried down when the unit below it is zero: a minute shows
    // as 60s and a day and a half hour as "24h 30m 0s", but 61 seconds stay "1m 1s". Zero units
    // between others are written out. Only a duration drops the zeros at its end, so two hours are
    // "2h ". Days, hours and minutes bring a space with them, which remains when nothing follows.
    // A negative time gives no text.
    for (const Case& each : {
             Case{0, Mode::Relative, "0s", "00:00"},
             Case{5, Mode::Relative, "5s", "00:05"},
             Case{Minute, Mode::Relative, "60s", "00:60"},
             Case{Minute + 1, Mode::Relative, "1m 1s", "00:01:01"},
             Case{Minute + 30, Mode::Relative, "1m 30s", "00:01:30"},
             Case{Hour, Mode::Epoch, "60m 0s", "00:60:00"},
             Case{Hour + 30, Mode::Epoch, "60m 30s", "00:60:30"},
             Case{Hour + 2 * Minute + 5, Mode::Epoch, "1h 2m 5s", "01:02:05"},
             Case{Day, Mode::Epoch, "24h 0m 0s", "24:00:00"},
             Case{Day + 30 * Minute, Mode::Epoch, "24h 30m 0s", "24:30:00"},
             Case{Day + Hour + Minute + 1, Mode::Epoch, "1d 1h 1m 1s", "1d 01:01:01"},
             Case{2 * Day, Mode::Epoch, "2d 0h 0m 0s", "2d 00:00:00"},
             Case{2 * Hour, Mode::Duration, "2h ", "02:00"},
             Case{2 * Day + 5, Mode::Duration, "2d 0h 0m 5s", "2d 00:00:05"},
             Case{-5, Mode::Relative, "", ""},
         }) {
        // The same two nodes go through all the cases, so each call also has to replace the mode
        // and time of the one before.
        Set(Node("Letters"), each.mode, each.seconds);
        Set(Node("Colons"), each.mode, each.seconds);
        EXPECT_EQ(Node("Letters").TimerText(), each.letters) << each.seconds;
        EXPECT_EQ(Node("Colons").TimerText(), each.colons) << each.seconds;
    }
    // The limit of 2 keeps the two largest units and drops the seconds without rounding.
    Node("Limited").SetTimeRemaining(Hour + 2 * Minute + 5);
    EXPECT_EQ(Node("Limited").TimerText(), "1h 2m ");
    Node("Limited").SetTimeRemaining(2 * Day + 3 * Hour);
    EXPECT_EQ(Node("Limited").TimerText(), "2d 3h ");
}

TEST_F(Timers, ACountDownTicksEachSecondAndEndsOnceAtZero) {
    auto& timer = Node("Colons");
    Strings heard;
    timer.OnChanged.Subscribe([&] { heard.push_back(std::to_string(timer.TimeRemaining())); });
    timer.OnEndTimeReached.Subscribe([&] { heard.push_back("end"); });
    Set(timer, Mode::Epoch, 10);
    Set(timer, Mode::Epoch, 10); // again: one handler still
    Run(1);
    EXPECT_EQ(heard, (Strings{"10"}));
    // Part of a second counts as a whole one: after one frame about 9.98 seconds remain and show
    // as 10.
    EXPECT_EQ(Shown(), "00:10");
    Run(60 * 3);
    EXPECT_EQ(Shown(), "00:07");
    // Eleven seconds in all, one past the end. The last change reports 0 before the end is
    // announced, and nothing may follow it.
    Run(60 * 8);
    EXPECT_EQ(heard, (Strings{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0", "end"}));
    EXPECT_EQ(timer.GetMode(), Mode::Relative);
    EXPECT_EQ(Shown(), "00:00");

    // A duration set while counting stops the ticking at once.
    heard.clear();
    Set(timer, Mode::Epoch, 5);
    Run(1);
    timer.SetDuration(90);
    // Longer than the five seconds first set, so a count still running would have added its ticks
    // and its end to the list.
    Run(60 * 6);
    EXPECT_EQ(heard, (Strings{"5"}));
    EXPECT_EQ(Shown(), "00:01:30");
}

TEST_F(Timers, AtZeroATimerCanShowItsOwnTextWithPrefixAndSuffix) {
    auto& ready = Node("Ready");
    ready.SetTimeRemaining(5);
    EXPECT_EQ(ready.Format(""), "[00:05]");
    // At zero this timer gives back the text passed to Format, still between its prefix and
    // suffix, instead of "00:00".
    ready.ClearEndTime();
    EXPECT_EQ(ready.Format("Ready"), "[Ready]");
    EXPECT_EQ(Node("Colons").Format(""), "00:00") << "a fresh timer shows zero time";
}

TEST_F(Timers, ACountingTimerStopsWhenItsScreenCloses) {
    auto& timer = Node("Colons");
    int changes = 0;
    timer.OnChanged.Subscribe([&] { ++changes; });
    Set(timer, Mode::Epoch, 10);
    Run(2);
    manager->Close(*panel);
    panel.reset();
    Run(60 * 12); // its end passes with no screen and no manager behind it
    // The one change came in the two frames before closing. The timer belongs to the panel, so it
    // is not touched after the reset; only the counter outside is read.
    EXPECT_EQ(changes, 1);
}

TEST_F(Timers, TimeSpansShowTheirMaskedPartsAndDatesTheirPatternOrTheEarliestDay) {
    using Torvane::Ui::UiDataStorageNodeTimeSpanText;
    auto& lap = Node<UiDataStorageNodeTimeSpanText>("Lap");
    lap.SetDuration(65.25);
    // 65.25 seconds are 1 minute, 5 seconds and 250 milliseconds, the last written with three
    // digits.
    EXPECT_EQ(lap.Format(""), "<01:05:250>");
    lap.ClearMask();
    // With no part selected only the prefix and suffix remain.
    EXPECT_EQ(lap.Format(""), "<>");
    lap.AddMask(UiDataStorageNodeTimeSpanText::Minutes);
    lap.AddMask(UiDataStorageNodeTimeSpanText::Milliseconds);
    EXPECT_EQ(lap.Format(""), "<01250>") << "no colon without the seconds between";

    auto& stamp = Node<Torvane::Ui::UiDataStorageNodeDateTime>("Stamp");
    EXPECT_EQ(stamp.Format("never"), "never") << "neither a time nor relative: its own text";
    stamp.time.SetValue(0);
    EXPECT_EQ(stamp.Format(""), "1970-01-01 00:00");
    stamp.relativeLocalTime.SetValue(true);
    // With the relative option on, this is an hour from now rather than an hour after the start of
    // 1970.
    stamp.time.SetValue(3600);
    const Engine::Clock& clock = app.GetClock();
    const Engine::LocalDateTime later =
        Engine::DateTimeAt(clock.UtcSeconds() + 3600, clock.LocalTime().utcOffsetSeconds);
    // The first 11 characters, the date and the space after it, are skipped, leaving the hour and
    // minute in local time.
    EXPECT_EQ(stamp.Format("").substr(11), fmt::format("{:02}:{:02}", later.hour, later.minute));

    auto& day = Node<Torvane::Ui::UiDataStorageNodeShortDate>("Day");
    const Torvane::CultureInfo& culture = Torvane::Locale::GetCultureInfo();
    EXPECT_EQ(Torvane::FormatDate(Torvane::EarliestDateSeconds, culture, Torvane::DateStyle::ShortDate,
                                  "yyyy-MM-dd"),
              "0001-01-01");
    // A day that was never set falls back to the earliest date, written in the culture's short
    // form.
    EXPECT_EQ(day.DateText(),
              Torvane::FormatDate(Torvane::EarliestDateSeconds, culture, Torvane::DateStyle::ShortDate));
    // Thirty-one days after 1 January 1970 is 1 February. The written form depends on the culture
    // of the machine, so the literal is compared only under en-US.
    day.SetDate(86400 * 31);
    if (culture.name == "en-US") {
        EXPECT_EQ(day.Format(""), "2/1/70");
    }
}

} // namespace BindingTest
