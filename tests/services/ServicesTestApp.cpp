/*
 * Steps an application by hand on a manual clock, so tests decide how much time passes in each
 * frame. Start runs frames until an initialiser is active, and TearDown turns errors still
 * recorded into failures, so a test that expects errors must call TakeErrors first.
 */
#include "services/ServicesTestApp.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(ServicesTest::TestInitialiser)

namespace ServicesTest {

namespace {

std::unique_ptr<Engine::ManualClock> MakeClock(Engine::ManualClock*& kept) {
    auto made = std::make_unique<Engine::ManualClock>();
    kept = made.get();
    return made;
}

} // namespace

void TestInitialiser::OnInitialise() {
    Initialiser::OnInitialise();
    if (acquire)
        acquire(*this);
}

// `clock` is declared before `app`, so its null default is already in place when MakeClock writes
// the real pointer.
AppTest::AppTest() : app(MakeClock(clock)) {
    app.GetServices().Set(preferences);
    app.UseContent(folder.Path());
}

void AppTest::TearDown() {
    for (const Engine::RecordedError& error : app.Errors())
        ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
}

void AppTest::RunFor(double seconds) {
    const double end = app.GetTime().unscaledTime + seconds;
    while (app.GetTime().unscaledTime < end)
        Frame();
}

bool AppTest::RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = app.GetTime().unscaledTime + seconds;
    // The condition is tested before the time limit, so one met by the last frame still counts.
    while (!done()) {
        if (app.GetTime().unscaledTime > end)
            return false;
        Frame();
    }
    return true;
}

TestInitialiser& AppTest::Start(std::function<void(TestInitialiser&)> acquire) {
    auto& initialiser = Engine::SceneObject::Create("Initialiser").AddComponent<TestInitialiser>();
    // Set after AddComponent, so OnInitialise has to run in a later frame to see it.
    initialiser.acquire = std::move(acquire);
    EXPECT_TRUE(RunUntil([&] { return initialiser.Activated(); }, 1));
    return initialiser;
}

std::vector<std::string> AppTest::TakeErrors() {
    std::vector<std::string> messages;
    for (const Engine::RecordedError& error : app.Errors())
        messages.push_back(error.message);
    app.ClearErrors();
    return messages;
}

} // namespace ServicesTest
