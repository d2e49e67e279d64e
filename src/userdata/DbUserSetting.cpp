/*
 * Loads the device settings from PlayerPrefs, swaps unusable values for defaults and writes later
 * changes back. ForEachStored is the one list that pairs each stored key with its field, default
 * and check; loading, resetting and writing back each walk it with their own visitor. Set migrates
 * the stored keys before it reads them and puts the filled row into the table last. Reset only
 * writes fields, so its defaults reach the preferences through the subscriptions of
 * WriteBackToPreferences, which must still be alive.
 */
#include "userdata/DbUserSetting.h"

#include <string_view>

#include "engine/Preferences.h"
#include "userdata/DbUserEquip.h"

namespace Data {
namespace {

using engine::PlayerPrefs;

constexpr float kDefaultVolume = 0.8f;
constexpr std::int32_t kDefaultUpCount = 1;

// The enum member's name is the storage key, so renaming a member cuts it off from the value
// already stored.
std::string Key(SettingType key) { return Utils::EnumToString(key); }

// The check for settings whose whole range is usable.
template <class T>
bool AnyValue(const T&) {
    return true;
}

// NaN fails both comparisons and so falls back to the default too.
bool IsVolume(const float& volume) { return volume >= 0.f && volume <= 1.f; }

// The step counts the level-up screens offer; -1 buys as many as can be paid for.
bool IsUpCount(const std::int32_t& count) { return count == 1 || count == 10 || count == -1; }

// Indexes start at 0, so a value equal to kSkillPresetCount is already refused.
bool IsPreset(const std::int32_t& preset) { return preset >= 0 && preset < DbUserEquip::kSkillPresetCount; }

// A flag is on only when stored as exactly 1.
bool Read(const std::string& key, bool) { return PlayerPrefs::GetInt(key) == 1; }
// In the Read overloads the second argument only selects the type; its value is ignored.
float Read(const std::string& key, float) { return PlayerPrefs::GetFloat(key); }
std::int32_t Read(const std::string& key, std::int32_t) { return PlayerPrefs::GetInt(key); }
std::string Read(const std::string& key, const std::string&) { return PlayerPrefs::GetString(key); }

// Stores the exact 1 that the bool overload of Read looks for.
void Write(const std::string& key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }
void Write(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
void Write(const std::string& key, std::int32_t value) { PlayerPrefs::SetInt(key, value); }
void Write(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }

}  // namespace

// A setting missing from this list is neither loaded, reset nor written back.
template <class Visit>
void DbUserSetting::ForEachStored(Visit visit) {
    using S = SettingType;
    // The type of the default picks the Read overload, so it has to agree with the field's type.
    visit(S::IsAutoProgress, IsAutoProgress, false, AnyValue<bool>);
    visit(S::IsAutoSkill, IsAutoSkill, false, AnyValue<bool>);
    visit(S::BGMSound, BGMSound, kDefaultVolume, IsVolume);
    visit(S::SfxSound, SfxSound, kDefaultVolume, IsVolume);
    visit(S::IsCameraShaking, IsCameraShaking, true, AnyValue<bool>);
    visit(S::IsAutoPowerSaving, IsAutoPowerSaving, true, AnyValue<bool>);
    visit(S::IsPushAlarm, IsPushAlarm, true, AnyValue<bool>);
    visit(S::IsNightPushAlarm, IsNightPushAlarm, true, AnyValue<bool>);
    visit(S::StatUpCount, StatUpCount, kDefaultUpCount, IsUpCount);
    visit(S::LevelUpCount, LevelUpCount, kDefaultUpCount, IsUpCount);
    visit(S::NormalSkillPreset, NormalSkillPreset, 0, IsPreset);
    visit(S::BossSkillPreset, BossSkillPreset, 0, IsPreset);
    visit(S::SGSDungeonSkillPreset, SGSDungeonSkillPreset, 0, IsPreset);
    visit(S::ASDungeonSkillPreset, ASDungeonSkillPreset, 0, IsPreset);
    visit(S::PetDungeonSkillPreset, PetDungeonSkillPreset, 0, IsPreset);
    visit(S::WGSDungeonSkillPreset, WGSDungeonSkillPreset, 0, IsPreset);
    visit(S::AGSDungeonSkillPreset, AGSDungeonSkillPreset, 0, IsPreset);
    visit(S::TrainingSkillPreset, TrainingSkillPreset, 0, IsPreset);
    visit(S::UnlimitedSkillPreset, UnlimitedSkillPreset, 0, IsPreset);
    visit(S::GuildDungeonSkillPreset, GuildDungeonSkillPreset, 0, IsPreset);
    // The default is spelled as a std::string because a bare literal would convert to bool first
    // and pick the flag overload of Read.
    visit(S::CountryCode, CountryCode, std::string(), AnyValue<std::string>);
}

void DbUserSetting::Set() {
    const std::string versionKey = Key(SettingType::Setting);
    // Without a version key the settings count as version 0 and go through every migration step.
    // This runs before the reads below, so that they see the migrated values.
    VersionSetting(PlayerPrefs::HasKey(versionKey) ? PlayerPrefs::GetInt(versionKey) : 0);

    auto row = std::make_unique<DbUserSetting>();
    row->ForEachStored([](SettingType key, auto& field, const auto& defaultValue, auto usable) {
        auto value = Read(Key(key), defaultValue);
        // A stored volume of 1.5 fails IsVolume, so the field gets 0.8.
        field.SetValue(usable(value) ? std::move(value) : defaultValue);
    });
    Rows rows;
    rows.push_back(std::move(row));
    Init(std::move(rows));
}

void DbUserSetting::VersionSetting(std::int32_t version) {
    using S = SettingType;
    const auto setInt = [](S key, std::int32_t value) { PlayerPrefs::SetInt(Key(key), value); };
    // The steps add up: version 0 runs both blocks, version 1 only this one, and version 2
    // neither.
    if (version <= 1) {
        setInt(S::TrainingSkillPreset, 0);
        setInt(S::UnlimitedSkillPreset, 0);
    }
    // Overwrites whatever these keys held.
    if (version <= 0) {
        setInt(S::IsAutoSkill, 0);
        setInt(S::PetDungeonSkillPreset, 0);
        setInt(S::WGSDungeonSkillPreset, 0);
        setInt(S::AGSDungeonSkillPreset, 0);
        setInt(S::NormalSkillPreset, 0);
        setInt(S::BossSkillPreset, 0);
        setInt(S::SGSDungeonSkillPreset, 0);
        setInt(S::GuildDungeonSkillPreset, 0);
        setInt(S::ASDungeonSkillPreset, 0);
        setInt(S::IsAutoPowerSaving, 1);
        setInt(S::IsPushAlarm, 1);
        setInt(S::IsCameraShaking, 1);
        setInt(S::IsGuest, 1);
        setInt(S::StatUpCount, kDefaultUpCount);
        setInt(S::LevelUpCount, kDefaultUpCount);
        setInt(S::IsAutoProgress, 0);
        setInt(S::IsAutoSkill, 0);
        PlayerPrefs::SetFloat(Key(S::BGMSound), kDefaultVolume);
        PlayerPrefs::SetFloat(Key(S::SfxSound), kDefaultVolume);
    }
    // Written last, so a migration cut short before this point runs again at the next load.
    setInt(S::Setting, kVersion);
}

// Sign-in flags are not in the list and keep their values.
void DbUserSetting::Reset() {
    ForEachStored([](SettingType, auto& field, const auto& defaultValue, auto) { field.SetValue(defaultValue); });
}

std::vector<engine::Subscription> DbUserSetting::WriteBackToPreferences() {
    std::vector<engine::Subscription> subscriptions;
    ForEachStored([&subscriptions](SettingType key, auto& field, const auto&, auto) {
        // The handler refers to the field itself, so the row must outlive the subscriptions. The
        // key text is captured by value, since Key returns a temporary.
        subscriptions.push_back(field.ValueChanged.Subscribe(
            [&field, name = Key(key)](DbFieldBase&, const DbEventArgs&) { Write(name, field.Value()); }));
    });
    return subscriptions;
}

}  // namespace Data
