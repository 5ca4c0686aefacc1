// Solids built in code, drawn by the lit renderer as the world draws its models: a cylinder and a
// cone side by side, shaded by the sun on their normals. The picture is kept in the temporary folder
// (or where VANTREL_MESH_PNG says) to be looked at.

#include "engine/base/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "support/HeadlessDevice.h"
#include "ui/widgets/meshes/MeshHelper.h"

#include <cstdlib>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using Torvane::Helper::MeshHelper;

TEST(MeshPicture, ACylinderAndAConeAreDrawnLitAndSolid) {
    const std::unique_ptr<Engine::GraphicsDevice> device = TestSupport::HeadlessDevice(256, 256);
    if (!device)
        GTEST_SKIP() << "this machine cannot draw";
    const auto solid = [](Torvane::Helper::ProceduralMesh built) {
        return std::make_shared<const Engine::Mesh>(std::move(built.mesh));
    };
    Engine::RenderList list;
    const Engine::Rgba8 orange{240, 140, 40, 255};
    list.items.push_back({solid(MeshHelper::GenerateCylinder(2.0f, 0.8f, 16, {0, 0, 0},
                                                             MeshHelper::defaultGenerationAxis, "Drum")),
                          glm::translate(glm::mat4(1), {-1.2f, 0, 0}), nullptr, 0, orange,
                          Engine::ShadowMode::None, false});
    list.items.push_back({solid(MeshHelper::GenerateCone(0.0f, 0.9f, 2.0f, 0.1f, 16, {0, 0, 0},
                                                         MeshHelper::defaultGenerationAxis, "Cone")),
                          glm::translate(glm::mat4(1), {1.2f, 0, 0}), nullptr, 0, orange,
                          Engine::ShadowMode::None, false});

    Engine::RenderTarget target(glm::ivec2(256, 256), 4);
    device->Bind(&target);
    Engine::Camera camera = Engine::Camera::Diorama({0, 1.0f, 0}, 13.0f, 30.0f, 45.0f);
    camera.target = &target;
    Engine::Renderer(*device).Render(camera, list);
    const Engine::Image shot = device->ReadPixels(&target);
    device->Bind(nullptr);
    const char* keep = std::getenv("VANTREL_MESH_PNG");
    Engine::SavePng(shot, keep ? keep : (std::filesystem::temp_directory_path() / "meshes.png").string());

    // Both solids show in their colour, shaded: the lit and the turned-away sides differ.
    int orangeLeft = 0, orangeRight = 0, brightest = 0, darkest = 255;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const Engine::Rgba8 p = shot.Pixel(x, y);
            if (p.r > p.b + 60 && p.g > p.b + 20) {
                (x < 128 ? orangeLeft : orangeRight) += 1;
                brightest = std::max<int>(brightest, p.r);
                darkest = std::min<int>(darkest, p.r);
            }
        }
    EXPECT_GT(orangeLeft, 800) << "the cylinder";
    EXPECT_GT(orangeRight, 400) << "the cone";
    EXPECT_GT(brightest - darkest, 30) << "shaded by the light, not flat";
}

} // namespace
