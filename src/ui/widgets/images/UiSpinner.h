#pragma once

#include "engine/object/Component.h"

namespace Torvane::Ui {

/// Turns its object about its own forward axis, on scaled time: a loading spinner.
class UiSpinner : public Engine::Component {
    VANTREL_TYPE(UiSpinner, Engine::Component)
public:
    /// Degrees a second.
    void SetSpeed(float value) { speed = value; }
    void Update() override;

private:
    static void Describe(Engine::TypeBuilder<UiSpinner>& type);

    float speed = 1;
};

} // namespace Torvane::Ui
