/*
 * Implements the managers and the initialiser that the lifecycle tests observe. A hook first
 * appends a line to one shared journal; the initialise and register hooks then run the action the
 * test planned for that class, which may acquire further managers. The initialiser logs under its
 * scene object's name, so two scenes can be told apart, while managers log under their class name.
 */
#include "core/managers/LifecycleTestTypes.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(LifecycleTest::Recording)
VANTREL_REGISTER(LifecycleTest::First)
VANTREL_REGISTER(LifecycleTest::Second)
VANTREL_REGISTER(LifecycleTest::Third)
VANTREL_REGISTER(LifecycleTest::TestInitialiser)

namespace LifecycleTest {

// Created on the first call and shared by all callers, so tests have to reset it between runs.
Plans& Plan() {
    static Plans plans;
    return plans;
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Recording::Describe(Engine::TypeBuilder<Recording>& type) { type.Field("level", &Recording::level); }

// Type() yields the concrete class, so this one body logs as First, Second or Third.
void Recording::Note(const std::string& hook) const { Journal().push_back(Type().Name() + ":" + hook); }

void Recording::OnInitialise() {
    Note("initialise");
    // The line is logged before the plan runs, so hooks of managers acquired by the plan come
    // after it. Using find() adds no empty entry for a class without a plan.
    if (auto found = Plan().onInitialise.find(Type().Name()); found != Plan().onInitialise.end())
        found->second(*this);
}

void Recording::OnRegister() {
    Note("register");
    if (auto found = Plan().onRegister.find(Type().Name()); found != Plan().onRegister.end())
        found->second(*this);
}

void Recording::OnActivate(bool firstActivation) {
    Note(firstActivation ? "activate first" : "activate again");
    Manager::OnActivate(firstActivation);
}

void Recording::OnDeactivate() {
    Note("deactivate");
    Manager::OnDeactivate();
}

void Recording::OnShutdown() {
    Note("shutdown");
    Manager::OnShutdown();
}

void Recording::OnPause(bool paused) { Note(paused ? "paused" : "resumed"); }

void TestInitialiser::OnInitialise() {
    Initialiser::OnInitialise();
    if (acquire)
        acquire(*this);
}

void TestInitialiser::OnActivate() {
    Journal().push_back(GetSceneObject().Name() + ":activate");
    Initialiser::OnActivate();
}

void TestInitialiser::OnDeactivate() {
    Journal().push_back(GetSceneObject().Name() + ":deactivate");
    Initialiser::OnDeactivate();
}

void TestInitialiser::OnShutdown() {
    Journal().push_back(GetSceneObject().Name() + ":shutdown");
    Initialiser::OnShutdown();
}

void TestInitialiser::OnPause(bool paused) {
    Journal().push_back(GetSceneObject().Name() + (paused ? ":paused" : ":resumed"));
}

void TestInitialiser::OnInitialisationException(std::exception_ptr error, const std::string& marker) {
    try {
        // Rethrowing is the way to reach the message held by an exception_ptr.
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        handled.push_back(marker + ": " + caught.what());
    }
}

} // namespace LifecycleTest
