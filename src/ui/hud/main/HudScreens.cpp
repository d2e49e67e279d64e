/*
 * Hands out one shared seam, built on the first call.
 */
#include "ui/hud/main/HudScreens.h"

namespace UIs {

Utils::Seam<IHudScreens>& HudScreens() {
    static Utils::Seam<IHudScreens> seam("UIs::HudScreens");
    return seam;
}

}  // namespace UIs
