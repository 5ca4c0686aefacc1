/*
 * Runs the screenshot, keyboard and Firebase managers frame by frame against a fake screen,
 * hand-driven keyboards and a test folder. Each test starts an initialiser with the managers it
 * needs, makes requests, then advances frames with Frame or RunUntil, since most results arrive
 * through callbacks during later frames. The fakes share their state with the test through shared
 * pointers, which lets a test change a screen or keyboard that a manager is already using.
 */
#include "core/config/ApplicationContext.h"
#include "data/DataTestInitialiser.h"
#include "data/device/FirebaseManager.h"
#include "data/device/KeyboardManager.h"
#include "data/device/PngEncoder.h"
#include "data/device/ScreenCaptureManager.h"
#include "data/device/ServiceSdk.h"
#include "data/files/FileManager.h"
#include "engine/ui/input/Input.h"
#include "platform/device/DataFolders.h"

#include <fstream>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using Torvane::SystemPath;

/// A screen of one colour that counts its reads; it can be told to fail.
class PaintedScreen final : public Torvane::IScreenSource {
public:
    Engine::Image ReadScreen() override {
        // Counted before the failure check, so a read that throws counts too.
        ++reads;
        if (broken)
            throw Engine::IoError("the screen is gone");
        // Two pixels of four bytes each, with different values, so a wrong pixel or channel order
        // would show in the PNG.
        return {2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    }
    int reads = 0;
    bool broken = false;
};

class DeviceManagersTest : public DataTest::ManagerTest {
protected:
    // Registered in the constructor, so the fake is in place before a test calls Start. The screen
    // member already exists here, because member initialisers run before the constructor body.
    DeviceManagersTest() { app.GetServices().Set<Torvane::IScreenSource>(screen); }

    Torvane::ApplicationContext context{{folder.Path() / "player", folder.Path(), {}, {}}};
    std::shared_ptr<PaintedScreen> screen = std::make_shared<PaintedScreen>();
};

// Stream buffer iterators copy the raw bytes without skipping whitespace. A file that cannot be
// opened gives an empty vector, which the size check in the screenshot test catches.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The pixels of a PNG written by the encoder: one IDAT, filter 0 on every row.
std::vector<std::uint8_t> PngPixels(const std::vector<std::uint8_t>& png) {
    const auto at = std::search(png.begin(), png.end(), std::begin("IDAT"), std::begin("IDAT") + 4);
    // A PNG chunk is laid out as length, type, data and checksum. The length is the four
    // big-endian bytes before the type, and the data starts four bytes after the type's first
    // letter.
    const auto length = static_cast<uLong>(at[-4] << 24 | at[-3] << 16 | at[-2] << 8 | at[-1]);
    // Room for small test images only: the 2 by 1 picture needs 1 filter byte + 2 * 4 = 9 bytes.
    // With more than 64, uncompress reports an error instead of Z_OK.
    std::vector<std::uint8_t> raw(64);
    uLongf size = raw.size();
    EXPECT_EQ(uncompress(raw.data(), &size, &*(at + 4), length), Z_OK);
    raw.resize(size);
    return raw;
}

} // namespace

TEST_F(DeviceManagersTest, ScreenshotsAreWrittenAsPngOneAfterAnother) {
    auto& initialiser =
        Start([](DataTest::TestInitialiser& i) { i.AcquireManager<Torvane::ScreenCaptureManager>(); });
    auto& captures = *initialiser.GetManager<Torvane::ScreenCaptureManager>();
    const SystemPath shot = Torvane::ScreenCaptureManager::GetFilePath("shot");
    const SystemPath expected = SystemPath::From(folder.Path() / "player/Data/Screenshot/shot.png");
    EXPECT_TRUE(shot.Equals(&expected)) << shot.ToString();
    std::vector<std::string> order;
    for (const char* name : {"a", "b", "c"})
        captures.CaptureScreenshot(name, [&, name](const SystemPath& path) {
            order.push_back(name);
            EXPECT_EQ(path.GetFilename(), std::string(name) + ".png");
            // The name was pushed just above, so the second callback must see 2 reads and 2 names;
            // a third capture started early would make it 3 reads.
            EXPECT_EQ(screen->reads, static_cast<int>(order.size()))
                << "the next capture starts after this one ends";
        });
    EXPECT_EQ(screen->reads, 0) << "the screen is read at the end of the frame";
    ASSERT_TRUE(RunUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    const std::vector<std::uint8_t> png = ReadFile(folder.Path() / "player/Data/Screenshot/b.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 4),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
    // The leading 0 is the row's filter byte; the two pixels follow unchanged.
    EXPECT_EQ(PngPixels(png), (std::vector<std::uint8_t>{0, 255, 0, 0, 255, 0, 0, 255, 255}));
}

TEST_F(DeviceManagersTest, AFailedCaptureCallsItsErrorActionAndTheNextOneStillRuns) {
    auto& initialiser =
        Start([](DataTest::TestInitialiser& i) { i.AcquireManager<Torvane::ScreenCaptureManager>(); });
    auto& captures = *initialiser.GetManager<Torvane::ScreenCaptureManager>();
    screen->broken = true;
    int failures = 0;
    bool secondDone = false;
    captures.CaptureScreenshot(
        "broken", [](const SystemPath&) { ADD_FAILURE() << "a broken capture completed"; },
        [&] {
            ++failures;
            // The error action repairs the screen, so the second capture succeeds only if its read
            // comes after this callback.
            screen->broken = false;
        });
    captures.CaptureScreenshot("fine", [&](const SystemPath&) { secondDone = true; });
    ASSERT_TRUE(RunUntil([&] { return secondDone; }));
    EXPECT_EQ(failures, 1);
    // The failed request has left the queue as well as the finished one.
    EXPECT_EQ(captures.QueueLength(), 0u);
    // Bad requests are refused in the call itself, not through the error action: first one without
    // a completion action, then a name that climbs out of the screenshot folder.
    EXPECT_THROW(captures.CaptureScreenshot("x", {}), Engine::ArgumentError);
    EXPECT_THROW(captures.CaptureScreenshot("../../outside", [](const SystemPath&) {}),
                 Engine::ArgumentError);
}

namespace {

/// A keyboard the test finishes by hand.
class HandKeyboard final : public Torvane::IKeyboard {
public:
    [[nodiscard]] Status GetStatus() const override { return *status; }
    [[nodiscard]] std::string Text() const override { return "typed"; }
    // Shared, so the test can still change the status after the manager has taken ownership of the
    // keyboard.
    std::shared_ptr<Status> status = std::make_shared<Status>(Status::Visible);
};

} // namespace

TEST_F(DeviceManagersTest, OneKeyboardAtATimeAndItsOutcomeComesOnce) {
    auto& initialiser =
        Start([](DataTest::TestInitialiser& i) { i.AcquireManager<Torvane::KeyboardManager>(); });
    auto& keyboards = *initialiser.GetManager<Torvane::KeyboardManager>();
    auto status = std::make_shared<Torvane::IKeyboard::Status>(Torvane::IKeyboard::Status::Visible);
    const auto open = [&] {
        auto keyboard = std::make_unique<HandKeyboard>();
        keyboard->status = status;
        return keyboard;
    };
    std::vector<std::string> outcomes;
    EXPECT_TRUE(keyboards.OpenKeyboard(
        open, [&](const std::string& text) { outcomes.push_back(text); },
        [&] { outcomes.push_back("cancelled"); }));
    // The refused request hears its own cancel action before OpenKeyboard returns false, and the
    // first keyboard stays open.
    EXPECT_FALSE(keyboards.OpenKeyboard(
        open, [&](const std::string&) { outcomes.push_back("second"); },
        [&] { outcomes.push_back("second refused"); }));
    *status = Torvane::IKeyboard::Status::LostFocus;
    // Losing focus is not an outcome: after this frame the list holds just the earlier refusal.
    Frame();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"second refused"}));
    *status = Torvane::IKeyboard::Status::Canceled;
    Frame();
    // A second frame with the status still Canceled would expose an outcome reported twice.
    Frame();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"second refused", "cancelled"}));
    EXPECT_FALSE(keyboards.IsRegisteredForUpdate(Torvane::UpdateType::Update));
    *status = Torvane::IKeyboard::Status::Visible;
    // An empty cancel action is allowed, and the manager is free again after the cancelled
    // keyboard.
    EXPECT_TRUE(keyboards.OpenKeyboard(open, [&](const std::string& text) { outcomes.push_back(text); }, {}));
    *status = Torvane::IKeyboard::Status::Done;
    Frame();
    EXPECT_EQ(outcomes.back(), "typed");
}

TEST_F(DeviceManagersTest, FinishingAKeyboardAlsoStopsWatchingIt) {
    auto& initialiser =
        Start([](DataTest::TestInitialiser& i) { i.AcquireManager<Torvane::KeyboardManager>(); });
    auto& keyboards = *initialiser.GetManager<Torvane::KeyboardManager>();
    int calls = 0;
    ASSERT_TRUE(keyboards.OpenKeyboard([] { return std::make_unique<HandKeyboard>(); },
                                       [&](const std::string&) { ++calls; }, [&] { ++calls; }));
    // Closes a keyboard that is still Visible. Neither callback runs, at once or in the two frames
    // below.
    EXPECT_TRUE(keyboards.Finished());
    EXPECT_FALSE(keyboards.IsRegisteredForUpdate(Torvane::UpdateType::Update));
    Frame();
    Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(keyboards.OpenKeyboard([] { return std::make_unique<HandKeyboard>(); }, {}, {}));
}

TEST_F(DeviceManagersTest, AnOutcomeIsReportedWhileItsKeyboardIsStillOpen) {
    auto& initialiser =
        Start([](DataTest::TestInitialiser& i) { i.AcquireManager<Torvane::KeyboardManager>(); });
    auto& keyboards = *initialiser.GetManager<Torvane::KeyboardManager>();
    for (const Torvane::IKeyboard::Status outcome :
         {Torvane::IKeyboard::Status::Done, Torvane::IKeyboard::Status::Canceled}) {
        auto status = std::make_shared<Torvane::IKeyboard::Status>(Torvane::IKeyboard::Status::Visible);
        const auto open = [status] {
            auto keyboard = std::make_unique<HandKeyboard>();
            keyboard->status = status;
            return keyboard;
        };
        std::vector<std::string> heard;
        // Called from inside an outcome callback, while the first keyboard still counts as open.
        // The refusal runs the new request's cancel action first, so "second refused" is recorded
        // before "not reopened".
        const auto reopen = [&] {
            const bool opened = keyboards.OpenKeyboard(
                open, [&](const std::string&) { heard.push_back("second done"); },
                [&] { heard.push_back("second refused"); });
            heard.push_back(opened ? "reopened" : "not reopened");
        };
        ASSERT_TRUE(keyboards.OpenKeyboard(
            open,
            [&](const std::string& text) {
                heard.push_back(text);
                reopen();
            },
            [&] {
                heard.push_back("cancelled");
                reopen();
            }));
        *status = outcome;
        Frame();
        // The status has not changed, so this frame shows that the outcome is not delivered again.
        Frame();
        const std::string first = outcome == Torvane::IKeyboard::Status::Done ? "typed" : "cancelled";
        EXPECT_EQ(heard, (std::vector<std::string>{first, "second refused", "not reopened"}));
        EXPECT_FALSE(keyboards.IsRegisteredForUpdate(Torvane::UpdateType::Update));
        EXPECT_TRUE(keyboards.OpenKeyboard(open, {}, {})) << "closed once the callback returned";
        // Closes the keyboard opened just above, so the next round starts with none open.
        keyboards.Finished();
    }
}

TEST_F(DeviceManagersTest, TheDesktopKeyboardTakesTypedTextUntilReturn) {
    auto& initialiser =
        Start([](DataTest::TestInitialiser& i) { i.AcquireManager<Torvane::KeyboardManager>(); });
    auto& keyboards = *initialiser.GetManager<Torvane::KeyboardManager>();
    std::string entered = "nothing yet";
    // Starts from "Ba". Typing makes it "Basé", Backspace takes off the whole é though it is two
    // bytes in UTF-8, and "e!" completes "Base!".
    ASSERT_TRUE(keyboards.OpenKeyboard("Ba", [&](const std::string& text) { entered = text; }, {}));
    Engine::InputState& input = Engine::Input::Of(app).State();
    input.TypeText("sé");
    Frame();
    input.KeyDown(Engine::Key::Backspace);
    Frame();
    input.KeyUp(Engine::Key::Backspace);
    input.TypeText("e!");
    // Return arrives in the same frame as "e!", so text typed in that frame must be taken in
    // before the keyboard closes.
    input.KeyDown(Engine::Key::Return);
    Frame();
    Frame();
    EXPECT_EQ(entered, "Base!");
}

TEST_F(DeviceManagersTest, TheDesktopKeyboardKeepsToItsLimitAndATapElsewhereIsDone) {
    Start([](DataTest::TestInitialiser&) {});
    Engine::InputState& input = Engine::Input::Of(app).State(); // input comes first in a frame
    Torvane::IKeyboardService& service = Torvane::IKeyboardService::Current();
    EXPECT_FALSE(service.AnyVisible());
    Torvane::IKeyboard::Options options{"Ad"};
    // Counts characters, not bytes: "Ad" leaves room for two more, so "aé!x" is cut to "aé", and
    // the result has 4 characters in 5 bytes of UTF-8.
    options.characterLimit = 4;
    std::unique_ptr<Torvane::IKeyboard> keyboard = service.Open(options);
    EXPECT_TRUE(service.AnyVisible());
    // This finger goes down while the keyboard is already open, yet must not close it. Only the
    // new press after the release ends the input.
    input.FingerDown(0, {10, 10}); // the tap that opened it
    input.TypeText("aé!x");
    Frame();
    EXPECT_EQ(keyboard->Text(), "Adaé");
    EXPECT_EQ(keyboard->GetStatus(), Torvane::IKeyboard::Status::Visible);
    input.FingerUp(0, {10, 10});
    Frame();
    input.FingerDown(0, {500, 500});
    Frame();
    EXPECT_EQ(keyboard->GetStatus(), Torvane::IKeyboard::Status::Done);
    EXPECT_EQ(keyboard->Text(), "Adaé");
    // A finished keyboard stops counting as visible even though its object still exists and its
    // text can be read.
    EXPECT_FALSE(service.AnyVisible());

    keyboard = service.Open(options); // one dropped while open shows no more
    EXPECT_TRUE(service.AnyVisible());
    keyboard.reset();
    EXPECT_FALSE(service.AnyVisible());
}

TEST_F(DeviceManagersTest, TheSdkCheckRunsOnceAndListenersHearItOnce) {
    // Set before Start, so the folders are known when the managers come up. The crash log is later
    // looked for in this same folder.
    app.GetServices().Set(
        std::make_shared<Platform::DataFolders>(Platform::DataFolders{folder.Path(), folder.Path()}));
    auto& initialiser =
        Start([](DataTest::TestInitialiser& i) { i.AcquireManager<Torvane::FirebaseCrashlyticsManager>(); });
    // Only the crash manager was acquired by name; the Firebase manager is expected to have come
    // with it.
    auto& firebase = *initialiser.GetManager<Torvane::FirebaseManager>();
    auto& crashes = *initialiser.GetManager<Torvane::FirebaseCrashlyticsManager>();
    std::vector<bool> early, late;
    // Available is empty until the check has ended. The check may already be over here, in which
    // case no early listener is registered; hence "at most one" call below rather than exactly
    // one.
    if (!firebase.Available())
        firebase.RegisterActivation([&](bool available) { early.push_back(available); });
    ASSERT_TRUE(RunUntil([&] { return firebase.Available().has_value(); }));
    EXPECT_TRUE(*firebase.Available());
    // Registered after the result is known, so this listener must be given the stored result. The
    // frame that follows leaves time for a late or repeated call.
    firebase.RegisterActivation([&](bool available) { late.push_back(available); });
    Frame();
    EXPECT_LE(early.size(), 1u);
    EXPECT_EQ(late, (std::vector<bool>{true}));
    const std::filesystem::path log = folder.Path() / Torvane::LocalCrashReporter::FileName;
    EXPECT_FALSE(std::filesystem::exists(log)) << "nothing is written before consent";
    // Consent creates the log; its first line must hold the activation entry as a JSON field.
    crashes.Enable(true);
    std::ifstream file(log);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_NE(line.find("\"log\":\"FirebaseCrashlyticsManager: Activated\""), std::string::npos) << line;
}
