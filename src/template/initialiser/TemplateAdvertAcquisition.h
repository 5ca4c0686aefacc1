#pragma once

namespace Torvane {
class Initialiser;
}
namespace Torvane::Utilities::Adverts {
class AdvertManager;
}

namespace Template {

/// Acquires the template's advert manager for `initialiser` (inside its initialise step). The
/// initialisers of the first scene and of the restart hop both keep it, so that it outlives a restart.
Torvane::Utilities::Adverts::AdvertManager* AcquireTemplateAdvertManager(Torvane::Initialiser& initialiser);

} // namespace Template
