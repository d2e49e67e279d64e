/*
 * Scales by 100 and rounds, with halves going away from zero.
 */
#include "ui/hud/main/HudText.h"

#include <cmath>

namespace UIs {

std::string PercentText(double fraction) { return std::to_string(std::llround(fraction * 100)) + "%"; }

}  // namespace UIs
