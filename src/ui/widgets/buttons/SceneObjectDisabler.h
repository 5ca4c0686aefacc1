#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Torvane::Ui {

/// Keeps its object inactive while any handle from `Disable` is alive (not yet disposed), so that
/// several callers can hide one object independently.
class SceneObjectDisabler : public Engine::Component {
    VANTREL_TYPE(SceneObjectDisabler, Engine::Component)
public:
    /// A hold on the disabler (the class name Handle is taken by every engine object's own handle). Dispose
    /// it exactly once; a second time throws.
    class HidingHandle {
    public:
        explicit HidingHandle(std::function<void(HidingHandle&)> disposedAction)
            : DisposedAction(std::move(disposedAction)) {}
        void Dispose() { DisposedAction(*this); }

    private:
        std::function<void(HidingHandle&)> DisposedAction;
    };

    /// Deactivates the object until every handle given out has been disposed.
    [[nodiscard]] std::shared_ptr<HidingHandle> Disable();
    [[nodiscard]] bool Disabled() const { return !handleSet.empty(); }
    [[nodiscard]] const std::string& Id() const { return id; }

private:
    static void Describe(Engine::TypeBuilder<SceneObjectDisabler>& type);
    void Disposed(HidingHandle& handle);

    std::string id;
    std::vector<const HidingHandle*> handleSet; // compared only, never followed
};

} // namespace Torvane::Ui
