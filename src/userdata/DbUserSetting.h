#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/DbField.h"
#include "data/DbUserModel.h"
#include "engine/Event.h"
#include "userdata/SettingType.h"

namespace Data {

// The player's device settings. They live in the preferences, one key per setting named after
// its SettingType member, never in the save snapshot.
class DbUserSetting : public DbUserModel<DbUserSetting> {
public:
    // The version the stored settings are migrated to.
    static constexpr std::int32_t kVersion = 2;

    DbUserSetting() = default;

    // Sign-in flags, shown by the account screen; never stored.
    DbField<bool> IsGuest{false, Id(), this};
    DbField<bool> IsGoogle{false, Id(), this};
    DbField<bool> IsZorvik{false, Id(), this};
    DbField<bool> IsApple{false, Id(), this};

    DbField<bool> IsAutoProgress{false, Id(), this};
    DbField<bool> IsAutoSkill{false, Id(), this};
    DbField<float> BGMSound{0.f, Id(), this};
    DbField<float> SfxSound{0.f, Id(), this};
    DbField<bool> IsCameraShaking{false, Id(), this};
    DbField<bool> IsAutoPowerSaving{false, Id(), this};
    DbField<bool> IsPushAlarm{false, Id(), this};
    DbField<bool> IsNightPushAlarm{false, Id(), this};
    // Levels bought by one press: 1, 10, or -1 for as many as can be paid.
    DbField<std::int32_t> StatUpCount{0, Id(), this};
    DbField<std::int32_t> LevelUpCount{0, Id(), this};
    // Skill preset indexes, one per kind of run.
    DbField<std::int32_t> NormalSkillPreset{0, Id(), this};
    DbField<std::int32_t> BossSkillPreset{0, Id(), this};
    DbField<std::int32_t> SGSDungeonSkillPreset{0, Id(), this};
    DbField<std::int32_t> ASDungeonSkillPreset{0, Id(), this};
    DbField<std::int32_t> PetDungeonSkillPreset{0, Id(), this};
    DbField<std::int32_t> WGSDungeonSkillPreset{0, Id(), this};
    DbField<std::int32_t> AGSDungeonSkillPreset{0, Id(), this};
    DbField<std::int32_t> TrainingSkillPreset{0, Id(), this};
    DbField<std::int32_t> UnlimitedSkillPreset{0, Id(), this};
    DbField<std::int32_t> GuildDungeonSkillPreset{0, Id(), this};
    DbField<std::string> CountryCode{std::string(), Id(), this};

    // Builds the table from the preferences, migrating older stored settings first. A stored
    // value out of range (a volume outside 0..1, an unknown step count, a preset that does not
    // exist) reads as its default, so later lookups never go out of bounds.
    static void Set();
    // The table is only ever built from the preferences.
    void Set(std::optional<Rows>) override {}
    Rows AdjustDataModification(Rows rows) override { return rows; }

    // Writes the defaults through the fields, so that each change is announced and stored.
    void Reset();

    // Stores every later write of a stored setting under its key, for as long as the
    // subscriptions live.
    [[nodiscard]] std::vector<engine::Subscription> WriteBackToPreferences();

protected:
    Rows GetInitials() override { return OneRow(); }

private:
    static void VersionSetting(std::int32_t version);

    // Calls visit(key, field, defaultValue, usable) for each stored setting, in declaration order.
    template <class Visit>
    void ForEachStored(Visit visit);
};

}  // namespace Data
