#pragma once

#include "ui/binding/core/UiDataStorageNodeValue.h"

namespace Torvane::Ui {

/// Shows or hides one element of a screen.
class UiDataStorageNodeEnable : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeEnable, UiDataStorageNode)
public:
    BooleanValue enabledSelf;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeEnable>& type);
};

/// A whole canvas of a screen: `disabled` hides it and everything drawn on it.
class UiDataStorageNodeCanvas : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeCanvas, UiDataStorageNode)
public:
    BooleanValue disabled;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeCanvas>& type);
};

/// A picture of a screen: its sprite (by name), its colour, and `disabled`, which hides it.
class UiDataStorageNodeImage : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeImage, UiDataStorageNode)
public:
    StringValue sprite;
    ColourValue colour;
    BooleanValue disabled;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeImage>& type);
};

} // namespace Torvane::Ui

namespace Torvane::Ui {

/// A sprite shared by many values, by its name in the content's sprites.
class UiDataStorageNodeSpriteValue : public UiDataStorageNodeValue<std::string> {
    VANTREL_TYPE(UiDataStorageNodeSpriteValue, UiDataStorageNode)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSpriteValue>& type) { DescribeValue(type); }
};

} // namespace Torvane::Ui
