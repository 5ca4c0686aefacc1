#include "ui/binding/nodes/UiDataStorageNodeText.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeText)
