/*
 * Registers the UI configuration asset and its component as engine types.
 */
#include "template/config/UiConfigurationDataStorage.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Template::UiConfigurationDataStorageAsset)
VANTREL_REGISTER(Template::UiConfigurationDataStorage)
