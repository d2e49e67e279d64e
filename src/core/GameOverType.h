#pragma once

#include "core/EnumNames.h"

namespace Utils {

// Why a run on the field ends.
#define IDLE_MEMBERS_(X) X(StageFail) X(StageMove) X(DungeonFail) X(Success) X(GiveUp)
IDLE_ENUM(GameOverType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

}  // namespace Utils
