/*
 * Serves the settings popup on a desktop through SDL's clipboard, the browser and the version
 * built in as IDLE_APP_VERSION.
 */
#include "SettingWiring.h"

#include <SDL.h>

#include "MakerKit.h"
#include "engine/Log.h"

#ifndef IDLE_APP_VERSION
#error "IDLE_APP_VERSION, the game's version, is a setting of the build"
#endif

namespace Game {

bool DesktopSettingServices::CopyText(const std::string& text) {
    // SDL's clipboard belongs to its video subsystem, so a run without video is turned away before
    // the call.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        engine::Log::Warning("UI_Setting: no display, so no clipboard to copy the id to");
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::Log::Warning("UI_Setting: the clipboard did not take the id: ", SDL_GetError());
        return false;
    }
    return true;
}

void DesktopSettingServices::OpenPrivacyPolicy() { browser_.Open(MakerPages().PrivacyPolicy()); }

std::string DesktopSettingServices::AppVersion() const { return IDLE_APP_VERSION; }

}  // namespace Game
