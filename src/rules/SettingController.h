#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "userdata/DbUserSetting.h"

namespace Controller {

// What the settings ask of the stage ladder when automatic progress is switched on.
class IAutoProgressLadder {
public:
    virtual ~IAutoProgressLadder() = default;
    // The run in progress is a stage of the ladder that the player has already cleared.
    virtual bool IsOnClearedLadderStage() const = 0;
    // LevelController.MoveStage(GetNextStage()).
    virtual void MoveToNextStage() = 0;
};

// The player's device settings: every change is written to the preferences at once.
class SettingController : public Utils::Singleton<SettingController> {
public:
    // The backend account id and the nickname, filled by the login.
    static inline std::string Id;
    static inline std::string Nickname;

    static Data::DbUserSetting& Data();

    // Builds the settings row from the preferences and stores every later change under its key.
    void Init();

    // Stage and Promotion have no preset: Exceptions::NotDefinedFieldException.
    void ChangeSkillPresetFor(Data::FieldType type, std::int32_t preset);
    std::int32_t GetSkillPresetFor(Data::FieldType type) const;
    void SetSfxSound(float volume);
    void SetBGMSound(float volume);
    // A failed run of the ladder stops automatic progress.
    void OnStageFailed();
    // Switching it on over a cleared ladder stage moves on to the next stage at once.
    void SetAutoProgress(bool on);
    void ChangeAutoSkill();
    void ChangeLevelUpCount(std::int32_t count);
    void ChangeStatUpCount(std::int32_t count);
    // Without a code, the device's code is taken once and kept afterwards.
    void ChangeCountryCode(const std::string* code);
    // The region of the device's culture.
    std::string GetCountryCode() const;

    // The device's culture name, such as "ko-KR"; empty when the device names none.
    static std::string DeviceCulture();
    // The last two characters of a culture name such as "ko-KR"; empty for a shorter name.
    static std::string CountryOf(std::string_view culture);

    // Installed by the start-up; the ladder is asked only when automatic progress is switched on.
    static inline IAutoProgressLadder* ladder = nullptr;
    // The device's culture name; by default from the process environment.
    static inline std::function<std::string()> cultureName;

private:
    static Data::DbField<std::int32_t>& PresetField(Data::FieldType type);

    std::vector<engine::Subscription> writes_;
};

}  // namespace Controller
