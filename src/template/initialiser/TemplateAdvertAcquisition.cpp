#include "template/initialiser/TemplateAdvertAcquisition.h"

#include "core/managers/Initialiser.h"

namespace Template {

Torvane::Utilities::Adverts::AdvertManager* AcquireTemplateAdvertManager(Torvane::Initialiser& initialiser) {
    (void)initialiser;
    return nullptr;
}

} // namespace Template
