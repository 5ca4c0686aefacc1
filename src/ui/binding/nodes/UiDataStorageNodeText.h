#pragma once

#include "ui/binding/text/UiDataStorageNodeRawText.h"

namespace Torvane::Ui {

/// A text of a screen that its authors write in the screen's language.
class UiDataStorageNodeText : public UiDataStorageNodeRawText {
    VANTREL_TYPE(UiDataStorageNodeText, UiDataStorageNodeRawText)
};

} // namespace Torvane::Ui
