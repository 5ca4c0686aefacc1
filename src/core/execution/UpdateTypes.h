#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Torvane {

/// The per-frame phases a handler can run in.
enum class UpdateType : std::int32_t {
    Update = 0,      // the engine's per-frame update
    LateUpdate = 1,  // after every update of the frame
    FixedUpdate = 2, // each physics step
};

/// What a handler answers after each call.
enum class UpdateState : std::int32_t {
    Updating = 0, // keep calling it
    Finished = 1, // drop it
};

/// Fails with "Unexpected update-type N" for a value outside the three phases.
void CheckUpdateType(UpdateType type);
[[nodiscard]] std::string UpdateTypeName(UpdateType type);

/// A per-frame handler bound to a target and one of its methods. Two delegates are equal when they
/// name the same target and method, so a freshly bound one finds a registered one.
class UpdateDelegate {
public:
    UpdateDelegate() = default;

    /// Binds `Method` of `target`, which stays alive while any copy of the delegate does.
    template <auto Method, typename T>
    static UpdateDelegate Bind(std::shared_ptr<T> target) {
        UpdateDelegate bound;
        bound.target = target.get();
        bound.method = &methodTag<Method>;
        bound.call = [held = std::move(target)] { return ((*held).*Method)(); };
        return bound;
    }
    /// Binds `Method` of `target`, which the caller keeps alive while the delegate is registered.
    template <auto Method, typename T>
    static UpdateDelegate Bind(T& target) {
        UpdateDelegate bound;
        bound.target = &target;
        bound.method = &methodTag<Method>;
        bound.call = [&target] { return (target.*Method)(); };
        return bound;
    }

    UpdateState operator()() const { return call(); }
    bool operator==(const UpdateDelegate& other) const {
        return target == other.target && method == other.method;
    }
    [[nodiscard]] std::size_t Hash() const {
        return std::hash<const void*>()(target) * 31 + std::hash<const void*>()(method);
    }

private:
    template <auto Method>
    static constexpr char methodTag = 0;

    const void* target = nullptr;
    const void* method = nullptr;
    std::function<UpdateState()> call;
};

} // namespace Torvane

template <>
struct std::hash<Torvane::UpdateDelegate> {
    std::size_t operator()(const Torvane::UpdateDelegate& value) const { return value.Hash(); }
};
