#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Object;

/// An index into the object table with the generation it was made in. Index 0 is never used, so a
/// default handle is null.
struct ObjectHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(ObjectHandle, ObjectHandle) = default;
    [[nodiscard]] bool IsNull() const { return index == 0; }
};

/// Owns every engine object. A released object's handle stops resolving at once, but its memory is
/// freed only between frames, so `this` stays valid through any call that released it.
class ObjectTable {
public:
    ObjectTable();
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    /// Takes ownership and gives the object its handle.
    Object* Adopt(std::unique_ptr<Object> object);

    [[nodiscard]] Object* Find(ObjectHandle handle) const {
        if (handle.index >= slots.size())
            return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.object.get() : nullptr;
    }

    /// Makes the handle stale now; the memory waits for FreeReleased.
    void Release(ObjectHandle handle);
    /// Frees what was released; called between frames.
    void FreeReleased();
    /// At the end of a run: frees every object, released or not, making every handle stale first.
    void FreeAll();

    [[nodiscard]] std::size_t LiveCount() const { return liveCount; }

    /// The table of the running application, through which references resolve.
    static ObjectTable* Current() { return current; }
    static void SetCurrent(ObjectTable* table) { current = table; }

private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeIndices;
    std::vector<std::uint32_t> releasedIndices;
    std::vector<std::unique_ptr<Object>> released;
    std::size_t liveCount = 0;

    static inline ObjectTable* current = nullptr;
};

} // namespace Engine
