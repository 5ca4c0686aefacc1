/*
 * Registers the template's row, asset and storage classes with the engine's type system and holds
 * no other logic, so a row class added to the header needs its own line here too.
 */
#include "template/data/TemplateDataRows.h"

#include "engine/types/Register.h"

// The names are fully qualified because these lines stand outside the `Template` namespace.
VANTREL_REGISTER(Template::MetaDataStorageNodeTemplate)
VANTREL_REGISTER(Template::MetaDataStorageTemplateAsset)
VANTREL_REGISTER(Template::MetaDataStorageTemplate)
VANTREL_REGISTER(Template::LocalisationAchievements)
VANTREL_REGISTER(Template::LocalisationBuildings)
VANTREL_REGISTER(Template::LocalisationChangelog)
VANTREL_REGISTER(Template::LocalisationClasses)
VANTREL_REGISTER(Template::LocalisationFTUE)
VANTREL_REGISTER(Template::LocalisationGdpr)
VANTREL_REGISTER(Template::LocalisationIdle)
VANTREL_REGISTER(Template::LocalisationLoading)
VANTREL_REGISTER(Template::LocalisationLocalNotifications)
VANTREL_REGISTER(Template::LocalisationModifiers)
VANTREL_REGISTER(Template::LocalisationNotifications)
VANTREL_REGISTER(Template::LocalisationShared)
VANTREL_REGISTER(Template::LocalisationTemplate)
VANTREL_REGISTER(Template::LocalisationVideoRewards)
VANTREL_REGISTER(Template::LocalisationWorlds)
VANTREL_REGISTER(Template::LocalisationZones)
