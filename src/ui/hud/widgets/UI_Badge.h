#pragma once

#include "ui/hud/widgets/BadgeWidget.h"

namespace UIs {

// The red dot over fields of the live user tables (DbField).
class UI_Badge : public BadgeWidget<Utils::WatchKind::Field> {};

// The red dot over values that a controller owns (ControllerField).
class UI_ControllerBadge : public BadgeWidget<Utils::WatchKind::Controller> {};

}  // namespace UIs
