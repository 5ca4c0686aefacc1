/*
 * Keeps one shared slot for each of the world's controllers and notable objects, so that code
 * holding the manager can reach them. The game classes are only declared here; DeclaredRef stores
 * each object as an Engine::Object and casts it back on reading. The accessors are templates whose
 * default argument is the real class, so the cast is compiled at the call. A source file that
 * calls one must therefore include the header of that class first. The camera is the exception,
 * with a complete type and plain accessors.
 */
#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/world/ViewCamera.h"

namespace Game {
// Declarations are enough for the default template arguments and members below, and they spare
// users of this header the headers of all these classes.
class AchievementsManager;
class AdsController;
class BuffUIController;
class Building;
class BuildingsController;
class Character;
class DragCameraController;
class GameMenuController;
class RVCrate;
class RVFerry;
class RVHelicopter;
namespace Tutorial {
class TutorialController;
}
} // namespace Game

namespace Template {

/// A reference to an engine object of a class that a header only declares: the accessors are made
/// where the class is complete.
template <typename T>
class DeclaredRef {
public:
    // U repeats T so that the body depends on a template parameter of its own and is compiled only
    // when called. The cast from Engine::Object needs the complete class to know its base.
    template <typename U = T>
    [[nodiscard]] U* Get() const {
        // The cast is not checked at run time: it relies on Set having been given an object of
        // this class or of one derived from it.
        return static_cast<U*>(ref.Get());
    }
    // Needs the complete class as well, because the pointer is converted to its Engine::Object
    // base.
    template <typename U = T>
    void Set(U* object) {
        ref = Engine::Ref<Engine::Object>(object);
    }

private:
    // Held by the common base type, so the size of DeclaredRef does not depend on T and it can be
    // a member while T is only declared.
    Engine::Ref<Engine::Object> ref;
};

/// The world's objects and controllers that the idle manager keeps for everyone. The accessors are
/// templates, so that this header needs only their declarations: each is made where its class is
/// complete.
class IdleWorldObjects {
public:
    // The accessor has the same name as the class, so the default argument is written in full from
    // the global namespace. The accessors below follow the same pattern.
    template <typename T = ::Game::Tutorial::TutorialController>
    [[nodiscard]] T* TutorialController() const {
        // Passing on the accessor's own T delays the cast until a caller uses it; naming the class
        // here would demand its full definition in this header.
        return tutorialController.template Get<T>();
    }
    // T is deduced from the argument, so a pointer to a derived class is accepted too. A bare
    // nullptr has no type to deduce from; clearing the slot takes a typed null pointer.
    template <typename T = ::Game::Tutorial::TutorialController>
    void SetTutorialController(T* value) {
        tutorialController.Set(value);
    }
    template <typename T = ::Game::GameMenuController>
    [[nodiscard]] T* GameMenuController() const {
        return gameMenuController.template Get<T>();
    }
    template <typename T = ::Game::GameMenuController>
    void SetGameMenuController(T* value) {
        gameMenuController.Set(value);
    }
    template <typename T = ::Game::BuildingsController>
    [[nodiscard]] T* BuildingsController() const {
        return buildingsController.template Get<T>();
    }
    template <typename T = ::Game::BuildingsController>
    void SetBuildingsController(T* value) {
        buildingsController.Set(value);
    }
    template <typename T = ::Game::DragCameraController>
    [[nodiscard]] T* CameraController() const {
        return cameraController.template Get<T>();
    }
    template <typename T = ::Game::DragCameraController>
    void SetCameraController(T* value) {
        cameraController.Set(value);
    }
    template <typename T = ::Game::AdsController>
    [[nodiscard]] T* AdsController() const {
        return adsController.template Get<T>();
    }
    template <typename T = ::Game::AdsController>
    void SetAdsController(T* value) {
        adsController.Set(value);
    }
    template <typename T = ::Game::AchievementsManager>
    [[nodiscard]] T* AchievementsManager() const {
        return achievementsManager.template Get<T>();
    }
    template <typename T = ::Game::AchievementsManager>
    void SetAchievementsManager(T* value) {
        achievementsManager.Set(value);
    }
    template <typename T = ::Game::Character>
    [[nodiscard]] T* FirstCharacter() const {
        return firstCharacter.template Get<T>();
    }
    template <typename T = ::Game::Character>
    void SetFirstCharacter(T* value) {
        firstCharacter.Set(value);
    }
    // There is a single slot, which each SetCurrentBuilding call overwrites without an event, so
    // code that needs the previous building must read it first.
    template <typename T = ::Game::Building>
    [[nodiscard]] T* CurrentBuilding() const {
        return currentBuilding.template Get<T>();
    }
    template <typename T = ::Game::Building>
    void SetCurrentBuilding(T* value) {
        currentBuilding.Set(value);
    }
    template <typename T = ::Game::BuffUIController>
    [[nodiscard]] T* BuffUIController() const {
        return buffUIController.template Get<T>();
    }
    template <typename T = ::Game::BuffUIController>
    void SetBuffUIController(T* value) {
        buffUIController.Set(value);
    }
    template <typename T = ::Game::RVHelicopter>
    [[nodiscard]] T* Helicopter() const {
        return helicopter.template Get<T>();
    }
    template <typename T = ::Game::RVHelicopter>
    void SetHelicopter(T* value) {
        helicopter.Set(value);
    }
    template <typename T = ::Game::RVFerry>
    [[nodiscard]] T* Ferry() const {
        return ferry.template Get<T>();
    }
    template <typename T = ::Game::RVFerry>
    void SetFerry(T* value) {
        ferry.Set(value);
    }
    template <typename T = ::Game::RVCrate>
    [[nodiscard]] T* Crate() const {
        return crate.template Get<T>();
    }
    template <typename T = ::Game::RVCrate>
    void SetCrate(T* value) {
        crate.Set(value);
    }
    // No template is needed, because the header of ViewCamera is included above and the type is
    // complete.
    [[nodiscard]] Engine::ViewCamera* MainCam() const { return mainCam.Get(); }
    void SetMainCam(Engine::ViewCamera* value) { mainCam = value; }

protected:
    // Protected, so a derived class can use the slots directly while other code goes through the
    // accessors.
    DeclaredRef<::Game::RVHelicopter> helicopter;
    DeclaredRef<::Game::RVFerry> ferry;
    DeclaredRef<::Game::RVCrate> crate;
    DeclaredRef<::Game::AchievementsManager> achievementsManager;
    Engine::Ref<Engine::ViewCamera> mainCam;
    DeclaredRef<::Game::Tutorial::TutorialController> tutorialController;
    DeclaredRef<::Game::GameMenuController> gameMenuController;
    DeclaredRef<::Game::BuildingsController> buildingsController;
    DeclaredRef<::Game::DragCameraController> cameraController;
    DeclaredRef<::Game::AdsController> adsController;
    DeclaredRef<::Game::Character> firstCharacter;
    DeclaredRef<::Game::Building> currentBuilding;
    DeclaredRef<::Game::BuffUIController> buffUIController;
};

} // namespace Template
