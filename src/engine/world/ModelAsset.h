#pragma once

#include "engine/object/Object.h"
#include "engine/render/Model.h"

namespace Engine {

/// A model of the content folder ("models/people/recruit", or "people/recruit" for short), built from
/// its parts once and shared by every renderer that shows it.
class ModelAsset final : public Object {
    VANTREL_TYPE(ModelAsset, Object)
public:
    [[nodiscard]] const Model& Get() const { return model; }
    void Set(Model value) { model = std::move(value); }

private:
    Model model;
};

} // namespace Engine
