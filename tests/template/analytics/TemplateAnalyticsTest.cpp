/*
 * Runs the analytics manager in an application stepped by hand and turns what it sends into text
 * that tests can compare. Launch creates an AnalyticsHost, whose initialisation acquires the save
 * game and the analytics manager, and the manager passes its events to a RecordingController.
 * EventNames, EventLines, LastEvent and Count read from that controller. Close destroys the host
 * but keeps the application, clock and preferences, so a second Launch behaves like a later start
 * of the same installation.
 */
#include "template/analytics/TemplateAnalyticsTest.h"

#include "core/reflection/TypeHelper.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(TemplateTest::AnalyticsHost)
TORVANE_IMPLEMENTATION(Torvane::Analytics::IAnalyticsController, TemplateTest::RecordingController)

namespace TemplateTest {

namespace {

// Gives the application ownership of the clock while the fixture keeps a plain pointer to move it
// with.
std::unique_ptr<Engine::ManualClock> MakeClock(Engine::ManualClock*& kept) {
    auto made = std::make_unique<Engine::ManualClock>();
    kept = made.get();
    return made;
}

} // namespace

void AnalyticsHost::OnInitialise() {
    Initialiser::OnInitialise();
    AcquireManager<Torvane::SaveGameManager>();
    AcquireManager<Template::TemplateAnalyticsManager>();
    // Calling an empty std::function throws, and Launch passes an empty one by default.
    if (acquire)
        acquire(*this);
}

void AnalyticsHost::RegisterDeepLink(const std::string& deepLink) {
    links.push_back(deepLink);
    // Iterates over a copy, so an action may register or unregister actions while it runs. An
    // action added during the loop gets this link from the stored list and not a second time from
    // here.
    for (const auto& [id, action] : std::vector(actions))
        action(deepLink, true);
}

AnalyticsHost::DeepLinkActionId AnalyticsHost::RegisterDeepLinkAction(DeepLinkAction action) {
    // Replays the links that arrived earlier, so a listener that registers late misses none of
    // them.
    for (const std::string& link : links)
        action(link, true);
    actions.emplace_back(nextAction, std::move(action));
    return nextAction++;
}

void AnalyticsHost::UnregisterDeepLinkAction(DeepLinkActionId action) {
    std::erase_if(actions, [&](const auto& entry) { return entry.first == action; });
}

void RecordingController::LogAdvert(Torvane::Analytics::AdvertType type, Torvane::Analytics::AdvertMode mode,
                                    const std::string&, const std::string& placement) {
    adverts.push_back(Torvane::Analytics::EnumerationValue::Of(type).Name() + " " +
                      Torvane::Analytics::EnumerationValue::Of(mode).Name() + " " + placement);
}

// MakeClock writes to the member clock while app is being built. That works because clock is
// declared before app; declared after it, its nullptr initialiser would wipe the pointer again.
AnalyticsTest::AnalyticsTest() : app(MakeClock(clock)) {
    app.GetServices().Set(preferences);
    app.UseContent(folder.Path());
}

void AnalyticsTest::TearDown() {
    for (const Engine::RecordedError& error : app.Errors())
        ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
}

void AnalyticsTest::Pass(double seconds) {
    // The clock moves before the frame runs, so that frame already sees the new time.
    clock->Advance(seconds);
    Frame();
}

Template::TemplateAnalyticsManager& AnalyticsTest::Launch(std::function<void(AnalyticsHost&)> extra) {
    host = &Engine::SceneObject::Create("Initialiser").AddComponent<AnalyticsHost>();
    host->acquire = std::move(extra);
    // Activation may take several frames; the limit of ten keeps a host that does not activate
    // from hanging the test.
    for (int frame = 0; frame < 10 && !host->Activated(); ++frame)
        Frame();
    EXPECT_TRUE(host->Activated());
    manager = host->GetManager<Template::TemplateAnalyticsManager>();
    save = host->GetManager<Torvane::SaveGameManager>();
    manager->Activate();
    return *manager;
}

void AnalyticsTest::Close() {
    // The pause comes while the manager still exists, so the stretch of play is ended before the
    // host is destroyed. The three pointers are cleared afterwards, and a new Launch must set them
    // before they are used again.
    manager->OnPause(true);
    app.DestroyImmediate(host->GetSceneObject());
    Frame();
    host = nullptr;
    manager = nullptr;
    save = nullptr;
}

void AnalyticsTest::PauseAndResume(double foreground, double away) {
    Pass(foreground);
    manager->OnPause(true);
    Pass(away);
    manager->OnPause(false);
}

// The returned reference belongs to a controller held by the manager, so it must not be kept
// across Close.
RecordingController& AnalyticsTest::Recorder() const {
    for (const auto& controller : manager->Controllers())
        if (auto* recorder = dynamic_cast<RecordingController*>(controller.get()))
            return *recorder;
    throw Engine::InvalidOperationError("no recording back end");
}

// Three kinds of event get a detail added to the name: a Design event whose field 0 is Session
// becomes "Design:Session". Such an event must carry the field that is looked up, since the result
// is dereferenced directly.
std::vector<std::string> AnalyticsTest::EventNames() const {
    std::vector<std::string> names;
    for (const RecordingController::Event& event : Recorder().events)
        names.push_back(
            event.name == "Design" || event.name == "Monetisation" || event.name == "Debug"
                ? event.name + ":" +
                      Torvane::Analytics::EventValueText(*event.data.Find(event.name == "Design"  ? "0"
                                                                          : event.name == "Debug" ? "Value"
                                                                                                  : "First"))
                : event.name);
    return names;
}

std::vector<std::string> AnalyticsTest::EventLines() const {
    std::vector<std::string> lines;
    for (const RecordingController::Event& event : Recorder().events) {
        std::string line = event.name;
        for (const auto& [key, value] : event.data)
            line += " " + key + "=" + Torvane::Analytics::EventValueText(value);
        lines.push_back(line);
    }
    return lines;
}

// Searches from the newest event backwards. The pointer leads into the recorder's vector, so a
// further event or ClearEvents can invalidate it. The failure recorded here does not stop the
// test; callers check for null before they use the result.
const RecordingController::Event* AnalyticsTest::LastEvent(const std::string& name) const {
    const std::vector<RecordingController::Event>& events = Recorder().events;
    for (auto each = events.rbegin(); each != events.rend(); ++each)
        if (each->name == name)
            return &*each;
    ADD_FAILURE() << "no event " << name;
    return nullptr;
}

// Compares with the labels from EventNames, so a session event counts as "Design:Session" and not
// as "Design", unlike in LastEvent.
int AnalyticsTest::Count(const std::string& name) const {
    const std::vector<std::string> names = EventNames();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

} // namespace TemplateTest
