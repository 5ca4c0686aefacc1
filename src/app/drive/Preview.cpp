#include "app/drive/Preview.h"

#include "engine/base/Errors.h"
#include "engine/content/Resources.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/ModelPose.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace App {

namespace {

constexpr int ViewSize = 480; // pixels of each of the four views
constexpr int Views = 4;

/// A plain disc of concrete to stand the model on, so that its shadow shows.
std::shared_ptr<const Engine::Mesh> Plinth(float radius) {
    Engine::MeshBuilder builder;
    builder.SetColour(*Engine::ParseColour("concrete"));
    builder.SetTransform(glm::translate(glm::mat4(1), glm::vec3(0, -0.05f, 0)));
    builder.Cylinder(radius, 0.1f, 32);
    return std::make_shared<Engine::Mesh>(builder.Build());
}

const Engine::Content::Node& FindModel(Engine::Resources& resources, const std::string& name) {
    for (const std::string& candidate : {name, "models/" + name})
        if (const Engine::Content::Node* node = resources.ReadYaml(candidate))
            return *node;
    throw Engine::KeyNotFoundError(fmt::format("there is no model '{}'", name));
}

/// Copies one view into its quarter of the sheet.
void Blit(const Engine::Image& view, Engine::Image& sheet, int index) {
    const int left = (index % 2) * ViewSize, top = (index / 2) * ViewSize;
    for (int y = 0; y < ViewSize; ++y)
        std::copy_n(&view.rgba[static_cast<std::size_t>(y * ViewSize) * 4], ViewSize * 4,
                    &sheet.rgba[(static_cast<std::size_t>(top + y) * (ViewSize * 2) + left) * 4]);
}

} // namespace

void PreviewModel(Engine::Resources& resources, Engine::GraphicsDevice& device, const std::string& name,
                  const std::filesystem::path& file, const std::string& clipName) {
    const Engine::Model model = Engine::LoadModel(FindModel(resources, name));
    const Engine::ModelClip* clip = clipName.empty() ? nullptr : model.FindClip(clipName);
    if (!clipName.empty() && !clip)
        throw Engine::KeyNotFoundError(fmt::format("model '{}' has no clip '{}'", name, clipName));
    const glm::vec3 size = model.bounds.Size();
    const float radius = std::max(0.5f, glm::length(size) * 0.5f);
    // The long lens of the game: far enough back that the whole model fits with a margin.
    const float distance = radius / std::sin(glm::radians(10.0f)) * 1.15f;
    Engine::Renderer renderer(device);
    Engine::RenderTarget target({ViewSize, ViewSize}, 4);
    Engine::Image sheet{ViewSize * 2, ViewSize * 2, {}};
    sheet.rgba.resize(static_cast<std::size_t>(sheet.width * sheet.height) * 4);
    const auto plinth = Plinth(radius * 1.2f);
    for (int view = 0; view < Views; ++view) {
        const float time =
            clip ? clip->length * static_cast<float>(view) / (clip->loop ? Views : Views - 1) : 0.0f;
        const float yaw = clip ? 45.0f : 45.0f + 90.0f * static_cast<float>(view);
        Engine::Camera camera = Engine::Camera::Diorama(model.bounds.Centre(), distance, 35.0f, yaw);
        camera.target = &target;
        Engine::RenderList list;
        list.items.push_back({plinth, glm::mat4(1), nullptr, 0, {}, Engine::ShadowMode::None, false});
        Engine::AddModel(list, model, glm::mat4(1), Engine::ShadowMode::Cast, clip, time);
        device.Bind(&target);
        renderer.Render(camera, list);
        Blit(device.ReadPixels(&target), sheet, view);
    }
    device.Bind(nullptr);
    Engine::SavePng(sheet, file);
}

} // namespace App
