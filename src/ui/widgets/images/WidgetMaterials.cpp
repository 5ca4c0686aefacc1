/*
 * Creates transparent unlit materials on first request and hands out the same shared one
 * afterwards.
 */
#include "ui/widgets/images/WidgetMaterials.h"

#include "engine/app/Application.h"
#include "engine/render/Material.h"

namespace Torvane::Ui {

WidgetMaterials& WidgetMaterials::Of(Engine::Application& app) {
    return app.GetServices().FindOrCreate<WidgetMaterials>();
}

std::shared_ptr<Engine::Material> WidgetMaterials::Get(const std::string& name) {
    // An unknown name inserts a null slot; the reference lets the new material be stored without a
    // second lookup.
    std::shared_ptr<Engine::Material>& slot = byName[name];
    if (!slot) {
        slot = std::make_shared<Engine::Material>(name, Engine::Material::Shading::Unlit);
        slot->SetTransparent(true);
        ++made;
    }
    return slot;
}

} // namespace Torvane::Ui
