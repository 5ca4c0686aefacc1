/*
 * Gives scene tests a small content folder, a scene with an initialiser, and helpers that step
 * frames and record outcomes. A test calls Create or Start first, since the manager accessors go
 * through the initialiser stored there. It then runs frames until a journal line appears, or hands
 * one of the recording operations to a manager and compares the log it fills.
 */
#pragma once

#include "core/CoreTestApp.h"
#include "core/scenes/SceneTestTypes.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

/// A content folder with a data asset, a template and a few scenes, and a scene whose test initialiser
/// is started on demand.
class SceneFixture : public CoreTest {
protected:
    using Strings = std::vector<std::string>;

    SceneFixture() {
        // The journal is shared between tests, so it is emptied before anything here can write to
        // it.
        SceneTest::Journal().clear();
        folder.Write("tuning/Fast.yaml", "class: Tuning\nspeed: 4.5\n");
        folder.Write("templates/Crate.yaml", "name: Crate\ncomponents:\n  Crate: { size: 3 }\n");
        // Each scene gets one root named after it, such as PanelRoot, so tests can tell which
        // scene an object came from.
        for (const char* name : {"Panel", "Other", "Third"})
            folder.Write(std::string("scenes/") + name + ".yaml",
                         std::string("objects:\n  - name: ") + name + "Root\n");
        // Unlike the others, this scene has an initialiser of its own and can therefore take over
        // from Main.
        folder.Write("scenes/Next.yaml", "objects:\n  - name: Initialiser\n    components:\n"
                                         "      TestSceneInitialiser: {}\n");
        // Comes after the writes, so the content is complete when the application is pointed at
        // it.
        app.UseContent(folder.root);
    }

    /// A scene "Main" made active, with an initialiser; its managers come on the next frame.
    SceneTest::TestSceneInitialiser&
    Create(std::function<void(SceneTest::TestSceneInitialiser&)> acquire = {}) {
        Engine::Scene& scene = app.CreateScene("Main");
        // The object below is created without naming a scene, so Main has to be the active one
        // first.
        app.SetActiveScene(scene);
        auto& made =
            Engine::SceneObject::Create("Initialiser").AddComponent<SceneTest::TestSceneInitialiser>();
        // Set after the component is added, which is early enough because no frame has run yet.
        made.acquire = std::move(acquire);
        initialiser = made;
        return made;
    }
    /// Creates the scene and runs frames until its first asset phase has ended.
    SceneTest::TestSceneInitialiser&
    Start(std::function<void(SceneTest::TestSceneInitialiser&)> acquire = {}) {
        SceneTest::TestSceneInitialiser& made = Create(std::move(acquire));
        // If the line never comes, the helper records a failure but does not stop the test.
        RunUntilJournal("Main:loading complete");
        // Drops the start-up lines, so a test sees only what it causes itself.
        SceneTest::Journal().clear();
        return made;
    }
    // Looks before each frame, so a line already written returns at once without running one.
    bool RunUntilJournal(const std::string& line, int limit = 20) {
        for (int frame = 0; frame < limit; ++frame) {
            const Strings& journal = SceneTest::Journal();
            if (std::find(journal.begin(), journal.end(), line) != journal.end())
                return true;
            Frame();
        }
        // A non-fatal failure that names the missing line; a test that cannot go on must check the
        // returned value.
        ADD_FAILURE() << "no '" << line << "' after " << limit << " frames";
        return false;
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            Frame();
    }
    [[nodiscard]] bool IsLoaded(const std::string& sceneName) const {
        const auto& scenes = app.Scenes();
        return std::any_of(scenes.begin(), scenes.end(),
                           [&](Engine::Scene* scene) { return scene->Name() == sceneName; });
    }
    // Needs an initialiser from Create or Start whose managers already exist, because both
    // pointers are used unchecked.
    Torvane::SceneManager& Scenes() { return *initialiser->GetSceneManager(); }
    Torvane::AssetManagement::AssetManager& Assets() { return *initialiser->GetAssetManager(); }

    /// An operation that writes each outcome into `log` as "tag: outcome".
    template <typename TData>
    static Torvane::DefaultAsynchronousOperationOf<TData>
    Recording(Strings& log, const std::string& tag, std::function<std::string(TData)> describe) {
        // The log is captured by reference and must outlive the operation and all its callbacks;
        // the tag and the describing function are copied.
        Torvane::DefaultAsynchronousOperationOf<TData> operation(
            [&log, tag, describe](TData data) { log.push_back(tag + ": complete " + describe(data)); });
        AddFailures(operation, log, tag);
        return operation;
    }
    // The variant for operations that deliver no data, so only the word "complete" is logged.
    static Torvane::DefaultAsynchronousOperation Recording(Strings& log, const std::string& tag) {
        Torvane::DefaultAsynchronousOperation operation([&log, tag] { log.push_back(tag + ": complete"); });
        AddFailures(operation, log, tag);
        return operation;
    }
    static Torvane::DefaultAsynchronousOperationOf<SceneTest::Tuning*> TuningLog(Strings& log,
                                                                                 const std::string& tag) {
        // The speed is logged as a whole number of tenths, 4.5 as 45, because std::to_string on a
        // double would write 4.500000. A null asset is logged as "none".
        return Recording<SceneTest::Tuning*>(log, tag, [](SceneTest::Tuning* tuning) {
            return tuning ? tuning->Name() + " " + std::to_string(static_cast<int>(tuning->speed * 10))
                          : "none";
        });
    }
    static Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<Torvane::IScene>>
    SceneLog(Strings& log, const std::string& tag) {
        return Recording<std::shared_ptr<Torvane::IScene>>(
            log, tag, [](std::shared_ptr<Torvane::IScene> scene) { return scene ? scene->Name() : "none"; });
    }
    // Returns a bare callback, for calls that take a finaliser beside the operation, so tests can
    // check when it runs relative to the other outcomes.
    static std::function<void()> FinaliseLog(Strings& log, const std::string& tag) {
        return [&log, tag] { log.push_back(tag + ": finalised"); };
    }

    // Filled in by Create and empty until then.
    Engine::Ref<SceneTest::TestSceneInitialiser> initialiser;

private:
    // Takes the part that both kinds of operation share, so one function serves those with data
    // and those without.
    static void AddFailures(Torvane::AsynchronousFailureLists& operation, Strings& log,
                            const std::string& tag) {
        operation.failedAction.Add([&log, tag](const Torvane::IError& error) {
            // The pointer form of dynamic_cast gives null for any other kind of error, which is
            // then logged as "?" instead of throwing.
            const auto* logged = dynamic_cast<const Torvane::LogError*>(&error);
            log.push_back(tag + ": failed " + (logged ? logged->message : std::string("?")));
        });
        // Only the fact is logged; the exception itself is neither rethrown nor examined.
        operation.exceptionAction.Add(
            [&log, tag](std::exception_ptr) { log.push_back(tag + ": exception"); });
        operation.cancelAction.Add([&log, tag] { log.push_back(tag + ": cancelled"); });
    }
};
