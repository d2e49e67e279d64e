#pragma once

#include "core/EnumNames.h"

namespace Managers::Base {

// Music tracks, loaded from "Sounds/BGM_" followed by the member name.
#define IDLE_MEMBERS_(X) X(Title) X(Field) X(Prologue) X(Boss) X(Dungeon1) X(Dungeon2) X(Dungeon3) X(None)
IDLE_ENUM(BGMType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// Sound effects, loaded from "Sounds/SFX_" followed by the member name.
#define IDLE_MEMBERS_(X)                                                                       \
    X(Skill1) X(Skill2) X(Skill3) X(Skill6) X(Skill7) X(Skill9) X(Attack) X(Attacked) X(Reward) \
    X(Skill4) X(Skill5) X(Skill8) X(Skill10) X(Skill11) X(Skill12) X(Skill13) X(Skill14)         \
    X(Skill15) X(Skill16) X(Skill17) X(Skill18) X(Skill19) X(Skill20) X(Skill21) X(Skill13_2)    \
    X(Skill21_2) X(Boss) X(Crow_voice3) X(EnterStory) X(Failed) X(Mon_Frog) X(Mon_Mushroom)     \
    X(Mon_Pig) X(Mon_Radish) X(Mon_Slime) X(StoryChat) X(SummonItem) X(SummonItem_Special)      \
    X(TouchToStart) X(UI_Button) X(UI_Close) X(UI_LevelUp) X(UI_MainQuest) X(UI_Reward)         \
    X(UI_Tab) X(UI_Upgrade) X(StoryMirelChat) X(None)
IDLE_ENUM(SFXType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

}  // namespace Managers::Base
