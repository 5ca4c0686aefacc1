#pragma once

namespace Torvane {
class Initialiser;
}
namespace Torvane::Utilities::Adverts {
class AdvertManager;
}

namespace Template {

/// Acquires the template's advert manager for `initialiser` (inside its initialise step); null while
/// the game has none, in which case the start goes on without adverts or consent.
Torvane::Utilities::Adverts::AdvertManager* AcquireTemplateAdvertManager(Torvane::Initialiser& initialiser);

} // namespace Template
