/*
 * Adds a replaceable material to the label and lets one text copy another. A follower subscribes
 * to its source's layout event and pulls the source's text each time it fires, so the event itself
 * carries no text.
 */
#include "ui/widgets/text/TorvaneMeshText.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::TorvaneMeshText)

namespace Torvane::Ui {

void TorvaneMeshText::Describe(Engine::TypeBuilder<TorvaneMeshText>& type) {
    type.Field("mirrorText", &TorvaneMeshText::mirrorText);
}

void TorvaneMeshText::SetOverrideMaterial(std::shared_ptr<Engine::Material> material) {
    if (material == overrideMaterial)
        return;
    overrideMaterial = std::move(material);
    SetMaterialDirty();
}

// Without an override the label's own material is used, so setting null restores it.
const Engine::Material* TorvaneMeshText::MaterialForRendering() const {
    return overrideMaterial ? overrideMaterial.get() : TextLabel::MaterialForRendering();
}

void TorvaneMeshText::SetLayoutDirty() {
    TextLabel::SetLayoutDirty();
    OnLayoutDirty.Invoke();
}

void TorvaneMeshText::Mirror() {
    if (TorvaneMeshText* source = mirrorText.Get())
        SetText(source->Text());
}

void TorvaneMeshText::Follow() {
    TorvaneMeshText* source = mirrorText.Get();
    if (!source)
        return;
    // Copies the present text at once, as the event reports only later changes.
    Mirror();
    mirroring = source->OnLayoutDirty.Subscribe(Token(), [this] { Mirror(); });
}

void TorvaneMeshText::SetMirrorText(TorvaneMeshText* text) {
    // Must precede Follow, which overwrites the subscription handle. Passing null ends the
    // mirroring and keeps the last text.
    if (TorvaneMeshText* old = mirrorText.Get())
        old->OnLayoutDirty.Unsubscribe(mirroring);
    mirrorText = text;
    Follow();
}

void TorvaneMeshText::OnCreated() {
    TextLabel::OnCreated();
    // Starts mirroring for a source that came from the described field.
    Follow();
}

void TorvaneMeshText::OnDestroyed() {
    // The subscribed callback holds `this`, so it must be removed before the object goes.
    if (TorvaneMeshText* source = mirrorText.Get())
        source->OnLayoutDirty.Unsubscribe(mirroring);
    TextLabel::OnDestroyed();
}

} // namespace Torvane::Ui
