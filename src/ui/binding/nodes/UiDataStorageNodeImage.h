#pragma once

#include "ui/binding/core/UiDataStorageNodeValue.h"

namespace Torvane::Ui {

/// A whole canvas of a screen: `disabled` hides it and everything drawn on it.
class UiDataStorageNodeCanvas : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeCanvas, UiDataStorageNode)
public:
    BooleanValue disabled;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeCanvas>& type);
};

/// A picture of a screen: its sprite (by name), its colour, `disabled`, which hides it, and the
/// fill amount of a filled image.
class UiDataStorageNodeImage : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeImage, UiDataStorageNode)
public:
    StringValue sprite;
    ColourValue colour;
    BooleanValue disabled;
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
