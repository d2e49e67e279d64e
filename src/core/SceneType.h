#pragma once

#include "core/EnumNames.h"

namespace Scenes {

// Scenes are loaded by the member's name.
#define IDLE_MEMBERS_(X) X(Unknown, 0) X(Field, 1) X(Login, 2) X(Prologue, 3) X(Terms, 4)
IDLE_ENUM(SceneType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// The kind of story a story popup tells.
#define IDLE_MEMBERS_(X) X(PromotionStart, 0) X(NicknameStart, 1) X(NicknameDone, 2) X(Replay, 3) X(PromotionSuccess, 4)
IDLE_ENUM(StoryType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

}  // namespace Scenes
