#pragma once

#include "core/collections/ReferenceCount.h"
#include "engine/base/Errors.h"

namespace Torvane {

/// The reader count shared by the deferred collections: while it is above 0, changes are recorded
/// and applied when the last reader releases. `Apply` brings the stored contents up to date.
class DeferredCollection : public IReferenceCount {
public:
    [[nodiscard]] int ReferenceCount() const override { return referenceCount; }
    void Acquire() override {
        ApplyIfFree();
        ++referenceCount;
    }
    void Release() override {
        if (referenceCount == 0)
            throw Engine::InvalidOperationError("More release calls than acquisitions.");
        --referenceCount;
        ApplyIfFree();
    }

protected:
    virtual void Apply() = 0;
    void ApplyIfFree() {
        if (referenceCount == 0)
            Apply();
    }
    void RequireFreeToClear() const {
        if (referenceCount > 0)
            throw Engine::InvalidOperationError(
                "Cannot clear a deferred list whilst it is being referenced.");
    }

private:
    int referenceCount = 0;
};

} // namespace Torvane
