#pragma once

#include "core/managers/Initialiser.h"
#include "core/managers/Manager.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace LifecycleTest {

/// Where the test managers write the hooks they receive, as "Class:hook".
std::vector<std::string>& Journal();

class Recording;

/// What a test wants a manager class to do inside its OnInitialise and OnRegister, by class name.
struct Plans {
    std::map<std::string, std::function<void(Recording&)>> onInitialise;
    std::map<std::string, std::function<void(Recording&)>> onRegister;
};
Plans& Plan();

/// A manager that writes every lifecycle hook into the journal and follows the test's plan.
class Recording : public Torvane::Manager {
    VANTREL_TYPE(Recording, Torvane::Manager)
public:
    int level = 0; // a stored field, to tell a template's copy from a new object

    void OnInitialise() override;
    void OnRegister() override;
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;

protected:
    void Note(const std::string& hook) const;

private:
    static void Describe(Engine::TypeBuilder<Recording>& type);
};

class First final : public Recording {
    VANTREL_TYPE(First, Recording)
};
class Second final : public Recording {
    VANTREL_TYPE(Second, Recording)
};
class Third final : public Recording {
    VANTREL_TYPE(Third, Recording)
};

/// An initialiser that acquires what the test lists, after the base managers.
class TestInitialiser final : public Torvane::Initialiser {
    VANTREL_TYPE(TestInitialiser, Torvane::Initialiser)
public:
    std::function<void(TestInitialiser&)> acquire;
    std::vector<std::string> handled; // errors given to the exception handler, with the marker

protected:
    void OnInitialise() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnPause(bool paused) override;
    void OnInitialisationException(std::exception_ptr error, const std::string& marker) override;
};

} // namespace LifecycleTest
