#pragma once

#include "core/EnumNames.h"

namespace Data {

// The preference keys of the settings: a key's text is the member's name. Values are fixed.
#define IDLE_MEMBERS_(X) X(IsGuest, 0) X(Setting, 1) X(IsAutoProgress, 2) X(IsAutoSkill, 3) X(SfxSound, 4) \
    X(BGMSound, 5) X(Language, 6) X(StatUpCount, 7) X(LevelUpCount, 8) X(IsCameraShaking, 9) \
    X(IsAutoPowerSaving, 10) X(IsPushAlarm, 11) X(IsNightPushAlarm, 12) X(NormalSkillPreset, 13) \
    X(BossSkillPreset, 14) X(SGSDungeonSkillPreset, 15) X(ASDungeonSkillPreset, 16) X(DoPrologue1, 17) \
    X(PetDungeonSkillPreset, 18) X(WGSDungeonSkillPreset, 19) X(AGSDungeonSkillPreset, 20) \
    X(TrainingSkillPreset, 21) X(UnlimitedSkillPreset, 22) X(GuildDungeonSkillPreset, 23) X(CountryCode, 24)
IDLE_ENUM(SettingType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

}  // namespace Data
