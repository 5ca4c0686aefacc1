#pragma once

#include "core/execution/EngineBehaviour.h"

namespace Torvane {

/// A component whose fields an editor may store with its object template in its own way. The marks
/// below tell the editor how; at run time they change nothing.
class ExtendedSerialisationBehaviour : public EngineBehaviour {
    VANTREL_TYPE(ExtendedSerialisationBehaviour, EngineBehaviour)
public:
    /// A field that the editor stores by the rules of its subclass.
    struct ExtendedAttribute {};

    /// What a component implements to take part in how the editor stores it.
    class ISerialisationControl {
    public:
        virtual ~ISerialisationControl() = default;
    };
};

/// The field is left out when its object template is stored.
struct IgnorePrefabSerialisationAttribute : ExtendedSerialisationBehaviour::ExtendedAttribute {};

/// The field is stored as empty with its object template.
struct NullPrefabSerialisationAttribute : ExtendedSerialisationBehaviour::ExtendedAttribute {};

} // namespace Torvane
