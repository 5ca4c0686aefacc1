#pragma once

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/graphics/TextLabel.h"

#include <memory>

namespace Torvane::Ui {

/// The framework's text: a replaceable rendering material, an event after every layout mark, an
/// optional mirror of another text, and its preferred height at a given width.
class TorvaneMeshText : public Engine::TextLabel {
    VANTREL_TYPE(TorvaneMeshText, Engine::TextLabel)
public:
    /// Raised after each layout mark of the text.
    Engine::Event<> OnLayoutDirty;

    /// Renders with `material` (none: the text's own) from now on.
    void SetOverrideMaterial(std::shared_ptr<Engine::Material> material);
    [[nodiscard]] const Engine::Material* MaterialForRendering() const override;
    /// The text's own material, whatever the override.
    [[nodiscard]] const Engine::Material* OriginalMaterial() const {
        return TextLabel::MaterialForRendering();
    }
    /// Copies the mirrored text.
    void Mirror();
    /// Mirrors `text` from now on (none: stops).
    void SetMirrorText(TorvaneMeshText* text);

    void SetLayoutDirty() override;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void Describe(Engine::TypeBuilder<TorvaneMeshText>& type);
    void Follow();

    Engine::Ref<TorvaneMeshText> mirrorText;
    std::shared_ptr<Engine::Material> overrideMaterial;
    Engine::SubscriptionId mirroring = 0;
};

} // namespace Torvane::Ui
