#pragma once

#include "ui/binding/core/UiDataStorageNodeValue.h"

namespace Torvane::Ui {

/// A text of a screen.
class UiDataStorageNodeText : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeText, UiDataStorageNode)
public:
    StringValue text;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeText>& type);
};

} // namespace Torvane::Ui
