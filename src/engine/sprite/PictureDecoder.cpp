/*
 * Decodes an encoded picture held in memory with SDL_image and copies it into a four-channel
 * Bitmap, turning failures into FormatError.
 */
#include "engine/sprite/PictureDecoder.h"

#include "engine/base/Errors.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <string>

namespace Engine {

Bitmap DecodePicture(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        throw FormatError("picture: no data");
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands source over: SDL_image closes it whether or not decoding succeeds.
    SDL_Surface* surface = IMG_Load_RW(source, 1);
    if (!surface)
        throw FormatError(std::string("picture: ") + SDL_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba)
        throw FormatError(std::string("picture: ") + SDL_GetError());
    Bitmap picture(rgba->w, rgba->h, 4);
    // Surface rows may carry padding, so pitch steps through the source while the Bitmap's rows
    // are tightly packed.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(picture.At(0, row), static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return picture;
}

} // namespace Engine
