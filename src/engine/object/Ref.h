#pragma once

#include "engine/base/Errors.h"
#include "engine/object/Object.h"

#include <concepts>
#include <string>

namespace Engine {

/// A reference to an engine object: an index with a generation. It reads as null once the object is
/// destroyed, and using a null reference throws.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle(object ? object->Handle() : ObjectHandle{}) {}
    Ref(T& object) : handle(object.Handle()) {}
    template <typename U>
    requires std::derived_from<U, T> Ref(const Ref<U>& other) : handle(other.Handle()) {}

    /// The object, or null when it is gone.
    [[nodiscard]] T* Get() const {
        if (handle.IsNull())
            return nullptr;
        const ObjectTable* table = ObjectTable::Current();
        return table ? static_cast<T*>(table->Find(handle)) : nullptr;
    }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    [[nodiscard]] ObjectHandle Handle() const { return handle; }

    template <typename U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        const bool aNull = !a, bNull = !b;
        return aNull || bNull ? aNull == bNull : a.Handle() == b.Handle();
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    /// Makes a reference from a handle, trusting that it names a T (or nothing).
    static Ref FromHandle(ObjectHandle value) {
        Ref ref;
        ref.handle = value;
        return ref;
    }

private:
    T& Checked() const {
        T* object = Get();
        if (!object)
            throw NullReferenceError("The object of this reference has been destroyed or was never set");
        return *object;
    }

    ObjectHandle handle;
};

/// The object as a T when it is one, else a null reference.
template <typename T, typename U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

} // namespace Engine
