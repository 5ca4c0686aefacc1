/*
 * Resolves the concrete TemplateAdvertManager through the initialiser, so that callers holding
 * only forward declarations need not include it.
 */
#include "template/initialiser/TemplateAdvertAcquisition.h"

#include "core/managers/Initialiser.h"
#include "template/adverts/TemplateAdvertManager.h"

namespace Template {

Torvane::Utilities::Adverts::AdvertManager* AcquireTemplateAdvertManager(Torvane::Initialiser& initialiser) {
    return &initialiser.AcquireManager<TemplateAdvertManager>();
}

} // namespace Template
