/*
 * Reads and changes the player's settings in one live row and passes on those that affect play.
 * Init sets up the row and keeps the result of the write-back call in writes_; most setters then
 * write a single field. Switching auto progress on can move the stage through the installed
 * ladder, and toggling auto skill reports to QuestController. The country code comes from a
 * culture name, supplied by the cultureName hook or else by the environment.
 */
#include "rules/SettingController.h"

#include <cstdlib>
#include <stdexcept>

#include "data/NotDefinedExceptions.h"
#include "engine/Log.h"
#include "rules/QuestController.h"
#include "userdata/LiveRow.h"

namespace Controller {

using Data::FieldType;

namespace {

// "ko_KR.UTF-8" from the environment reads as the culture name "ko-KR".
std::string EnvironmentCulture() {
    const char* lang = std::getenv("LANG");
    std::string name = lang ? lang : "";
    // Without a suffix find_first_of returns npos, and substr then keeps the whole name.
    name = name.substr(0, name.find_first_of(".@"));
    // These name the neutral locale, not a country; "POSIX" would otherwise come out of CountryOf
    // as "IX".
    if (name == "C" || name == "POSIX") return {};
    for (char& c : name) {
        if (c == '_') c = '-';
    }
    return name;
}

}  // namespace

Data::DbUserSetting& SettingController::Data() { return Data::LiveRow<Data::DbUserSetting>("DbUserSetting"); }

void SettingController::Init() {
    Data::DbUserSetting::Set();
    writes_ = Data().WriteBackToPreferences();
}

// Returns the live field itself, so the setter and the getter share one mapping. A field type
// without a case here throws for both.
Data::DbField<std::int32_t>& SettingController::PresetField(FieldType type) {
    Data::DbUserSetting& row = Data();
    switch (type) {
        case FieldType::Awakening: return row.ASDungeonSkillPreset;
        case FieldType::SkillGrowth: return row.SGSDungeonSkillPreset;
        case FieldType::Pet: return row.PetDungeonSkillPreset;
        case FieldType::WeaponGrowth: return row.WGSDungeonSkillPreset;
        case FieldType::AccessoryGrowth: return row.AGSDungeonSkillPreset;
        case FieldType::TrainingDungeon: return row.TrainingSkillPreset;
        case FieldType::UnlimitedDungeon: return row.UnlimitedSkillPreset;
        case FieldType::RaidDungeon: return row.GuildDungeonSkillPreset;
        default: throw Exceptions::NotDefinedFieldException(type);
    }
}

void SettingController::ChangeSkillPresetFor(FieldType type, std::int32_t preset) { PresetField(type).SetValue(preset); }

std::int32_t SettingController::GetSkillPresetFor(FieldType type) const { return PresetField(type).Value(); }

void SettingController::SetSfxSound(float volume) { Data().SfxSound.SetValue(volume); }

void SettingController::SetBGMSound(float volume) { Data().BGMSound.SetValue(volume); }

void SettingController::OnStageFailed() {
    if (Data().IsAutoProgress.Value()) Data().IsAutoProgress.SetValue(false);
}

void SettingController::SetAutoProgress(bool on) {
    Data::DbUserSetting& row = Data();
    // Setting the same value again stops here, so a repeated "on" cannot move the stage a second
    // time.
    if (row.IsAutoProgress.Value() == on) return;
    row.IsAutoProgress.SetValue(on);
    if (!on) return;
    // The ladder is needed only for switching on; switching off has already returned.
    if (!ladder) throw std::logic_error("SettingController's stage ladder is not installed");
    if (ladder->IsOnClearedLadderStage()) ladder->MoveToNextStage();
}

void SettingController::ChangeAutoSkill() {
    Data::DbUserSetting& row = Data();
    row.IsAutoSkill.SetValue(!row.IsAutoSkill.Value());
    // The value is read after the toggle, and SetQuest takes it as absolute, so switching off
    // brings the quest count back to 0.
    QuestController::I().SetQuest(Data::QuestType::CheckAutoSkillOn, row.IsAutoSkill.Value() ? 1 : 0);
}

void SettingController::ChangeLevelUpCount(std::int32_t count) { Data().LevelUpCount.SetValue(count); }

void SettingController::ChangeStatUpCount(std::int32_t count) { Data().StatUpCount.SetValue(count); }

// A given code always replaces the stored one. Null asks for a default, which is looked up only
// while nothing is stored.
void SettingController::ChangeCountryCode(const std::string* code) {
    Data::DbUserSetting& row = Data();
    if (code) {
        row.CountryCode.SetValue(*code);
    } else if (row.CountryCode.Value().empty()) {
        row.CountryCode.SetValue(GetCountryCode());
    }
}

std::string SettingController::GetCountryCode() const {
    const std::string code = CountryOf(DeviceCulture());
    engine::Log::Info("Country Code: ", code);
    return code;
}

std::string SettingController::DeviceCulture() { return cultureName ? cultureName() : EnvironmentCulture(); }

std::string SettingController::CountryOf(std::string_view culture) {
    // "ko-KR" gives "KR". The size test comes first because size() - 2 is unsigned and would wrap
    // around for shorter names, such as the empty one when LANG is unset.
    return culture.size() < 2 ? std::string() : std::string(culture.substr(culture.size() - 2));
}

}  // namespace Controller
