/*
 * Keeps the single seam that all callers of HudPopups share.
 */
#include "ui/hud/main/HudPopups.h"

namespace UIs {

namespace {
Utils::Seam<IHudPopups> g_hudPopups("UIs::HudPopups");
}  // namespace

Utils::Seam<IHudPopups>& HudPopups() { return g_hudPopups; }

}  // namespace UIs
