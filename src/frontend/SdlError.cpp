/*
 * Joins the caller's message and SDL's latest error text into one exception message.
 */
#include "frontend/SdlError.hpp"

#include <SDL.h>

namespace frontend {

SdlError::SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}

}  // namespace frontend
