/*
 * Hands out the application's shared roster, which the first call creates.
 */
#include "game/world/characters/CharacterRoster.h"

#include "engine/app/Application.h"

namespace Game {

CharacterRoster& CharacterRoster::Of(Engine::Application& app) {
    return app.GetServices().FindOrCreate<CharacterRoster>();
}

} // namespace Game
