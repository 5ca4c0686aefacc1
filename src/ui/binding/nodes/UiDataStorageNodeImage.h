#pragma once

#include "ui/binding/core/UiDataStorageNodeValue.h"

#include <memory>

namespace Engine {
class Material;
class UiTexture;
} // namespace Engine

namespace Torvane::Ui {

// Materials and textures are made by the game at run time, never authored: a shared node of either
// kind has no authored value, starts unused, and game code gives it one with `Override`.
template <>
void ReadConstant(std::shared_ptr<Engine::Material>& value, const Engine::Content::Node& node,
                  Engine::ReadContext& context);
template <>
void ReadConstant(std::shared_ptr<Engine::UiTexture>& value, const Engine::Content::Node& node,
                  Engine::ReadContext& context);

/// A material shared by many graphics.
class UiDataStorageNodeMaterialValue : public UiDataStorageNodeValue<std::shared_ptr<Engine::Material>> {
    VANTREL_TYPE(UiDataStorageNodeMaterialValue, UiDataStorageNode)
public:
    UiDataStorageNodeMaterialValue() { used = false; }

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeMaterialValue>& type) {
        type.Field("used", &UiDataStorageNodeMaterialValue::used);
    }
};
using MaterialValue = ValueOf<std::shared_ptr<Engine::Material>, UiDataStorageNodeMaterialValue>;

/// A texture shared by many raw images.
class UiDataStorageNodeTextureValue : public UiDataStorageNodeValue<std::shared_ptr<Engine::UiTexture>> {
    VANTREL_TYPE(UiDataStorageNodeTextureValue, UiDataStorageNode)
public:
    UiDataStorageNodeTextureValue() { used = false; }

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeTextureValue>& type) {
        type.Field("used", &UiDataStorageNodeTextureValue::used);
    }
};
using TextureValue = ValueOf<std::shared_ptr<Engine::UiTexture>, UiDataStorageNodeTextureValue>;

/// A whole canvas of a screen: `disabled` hides it and everything drawn on it; `enableSorting` makes
/// a canvas nested in another draw, and take presses, in its own `sortOrder` among its root's.
class UiDataStorageNodeCanvas : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeCanvas, UiDataStorageNode)
public:
    BooleanValue disabled;
    BooleanValue enableSorting;
    IntegerValue sortOrder;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeCanvas>& type);
};

/// A picture of a screen: its sprite (by name), its colour, `disabled`, which hides it, its
/// material, and the fill amount of a filled image.
class UiDataStorageNodeImage : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeImage, UiDataStorageNode)
public:
    StringValue sprite;
    ColourValue colour;
    BooleanValue disabled;
    MaterialValue material;
    FloatValue fillAmount;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeImage>& type);
};

/// A sprite shared by many values, by its name in the content's sprites.
class UiDataStorageNodeSpriteValue : public UiDataStorageNodeValue<std::string> {
    VANTREL_TYPE(UiDataStorageNodeSpriteValue, UiDataStorageNode)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSpriteValue>& type) { DescribeValue(type); }
};

} // namespace Torvane::Ui
