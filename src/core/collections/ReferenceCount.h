#pragma once

namespace Torvane {

/// Something that readers hold while they walk it: changes wait until the last reader lets go.
class IReferenceCount {
public:
    virtual ~IReferenceCount() = default;
    [[nodiscard]] virtual int ReferenceCount() const = 0;
    virtual void Acquire() = 0;
    virtual void Release() = 0;
};

} // namespace Torvane
