/*
 * Writes the toast's text id to the information log.
 */
#include "ui/hud/main/HudToast.h"

#include "engine/Log.h"

namespace UIs {

void ShowHudToast(int textId) { engine::Log::Info("Toast ", textId); }

}  // namespace UIs
