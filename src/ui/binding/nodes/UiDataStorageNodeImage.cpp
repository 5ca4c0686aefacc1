/*
 * Registers the canvas and image nodes and the shared sprite, material and texture values,
 * describes the fields of the first two, and refuses materials and textures written as constants
 * in content. Those refusals are explicit specializations, so code that reads such a value must
 * see their declarations in the header first.
 */
#include "ui/binding/nodes/UiDataStorageNodeImage.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeCanvas)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeImage)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSpriteValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeMaterialValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTextureValue)

namespace Torvane::Ui {

// Reports the error on the content node and assigns nothing, which is why the value parameter has
// no name.
template <>
void ReadConstant(std::shared_ptr<Engine::Material>&, const Engine::Content::Node& node,
                  Engine::ReadContext&) {
    node.Fail("a material is made by the game: refer to a shared material node with $Name");
}

template <>
void ReadConstant(std::shared_ptr<Engine::UiTexture>&, const Engine::Content::Node& node,
                  Engine::ReadContext&) {
    node.Fail("a texture is made by the game: refer to a shared texture node with $Name");
}

void UiDataStorageNodeCanvas::Describe(Engine::TypeBuilder<UiDataStorageNodeCanvas>& type) {
    type.Field("disabled", &UiDataStorageNodeCanvas::disabled)
        .Field("enableSorting", &UiDataStorageNodeCanvas::enableSorting)
        .Field("sortOrder", &UiDataStorageNodeCanvas::sortOrder);
}

void UiDataStorageNodeImage::Describe(Engine::TypeBuilder<UiDataStorageNodeImage>& type) {
    type.Field("sprite", &UiDataStorageNodeImage::sprite)
        .Field("colour", &UiDataStorageNodeImage::colour)
        .Field("disabled", &UiDataStorageNodeImage::disabled)
        .Field("material", &UiDataStorageNodeImage::material)
        .Field("fillAmount", &UiDataStorageNodeImage::fillAmount);
}

} // namespace Torvane::Ui
