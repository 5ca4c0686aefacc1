#pragma once

#include "engine/object/Ref.h"

namespace Engine {

/// An object of data that lives outside scenes: loaded from content by name, or made at run time.
/// It is enabled when loaded or made and disabled when destroyed.
class DataAsset : public Object {
    VANTREL_TYPE(DataAsset, Object)
public:
    /// A new asset of class T, made at run time and enabled at once.
    template <typename T>
    static T& Create() {
        return static_cast<T&>(Create(T::StaticType()));
    }
    static DataAsset& Create(const TypeInfo& type);

    [[nodiscard]] bool IsEnabled() const { return enabled; }

    /// After its stored fields were read from content, before it is enabled.
    virtual void OnLoaded() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

private:
    friend class Application;
    friend class Resources;
    /// Runs the enable hook once; the asset takes part in the run from here on.
    void Enable();
    void Disable();
    bool enabled = false;
};

} // namespace Engine
