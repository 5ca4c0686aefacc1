#include "engine/object/ObjectTable.h"

#include "engine/object/Object.h"

namespace Engine {

ObjectTable::ObjectTable() { slots.emplace_back(); }

ObjectTable::~ObjectTable() { FreeAll(); }

void ObjectTable::FreeAll() {
    FreeReleased();
    // Objects may look each other up while they are destroyed: make every handle stale first.
    for (Slot& slot : slots)
        ++slot.generation;
    for (Slot& slot : slots)
        slot.object.reset();
}

Object* ObjectTable::Adopt(std::unique_ptr<Object> object) {
    std::uint32_t index = 0;
    if (freeIndices.empty()) {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        index = freeIndices.back();
        freeIndices.pop_back();
    }
    Slot& slot = slots[index];
    slot.object = std::move(object);
    slot.object->handle = ObjectHandle{index, slot.generation};
    ++liveCount;
    return slot.object.get();
}

void ObjectTable::Release(ObjectHandle handle) {
    if (!Find(handle))
        return;
    Slot& slot = slots[handle.index];
    ++slot.generation;
    released.push_back(std::move(slot.object));
    releasedIndices.push_back(handle.index);
    --liveCount;
}

void ObjectTable::FreeReleased() {
    // Destructors may release further objects; keep going until nothing is left.
    while (!released.empty()) {
        auto batch = std::move(released);
        released.clear();
        batch.clear();
    }
    freeIndices.insert(freeIndices.end(), releasedIndices.begin(), releasedIndices.end());
    releasedIndices.clear();
}

} // namespace Engine
