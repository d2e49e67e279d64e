/*
 * Passes the query straight to SDL, whose figure is already in MB.
 */
#include "core/DeviceSettings.h"

#include <SDL.h>

namespace Scenes {

int DeviceSettings::SystemMemorySize() { return SDL_GetSystemRAM(); }

}  // namespace Scenes
