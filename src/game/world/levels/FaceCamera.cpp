/*
 * Copies the first camera's rotation once per call; with no camera the board keeps its own.
 */
#include "game/world/levels/FaceCamera.h"

#include "engine/app/Application.h"
#include "engine/world/ViewCamera.h"

namespace Game {

void FaceCamera(Engine::Application& app, Engine::Transform& board) {
    const auto cameras = app.FindAll<Engine::ViewCamera>();
    if (!cameras.empty())
        board.SetRotation(cameras.front()->GetTransform().Rotation());
}

} // namespace Game
