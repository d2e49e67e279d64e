#pragma once

// The widget tests' fixture: the hub with its screen managers over the game's own templates,
// atlases and texts, a new player's level and quest rows, and a few feature locks.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ScreenFixture.h"
#include "core/UI_EventHandler.h"
#include "data/DbLock.h"
#include "data/DbPromotion.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/anim/Animated.h"
#include "engine/localization/Localization.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "rules/LevelController.h"
#include "rules/QuestController.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/UserDataTest.h"

namespace WidgetTest {

using Data::LockConditionType;
using Data::LockType;

// The guild level the locks read; nothing else of the ladder is asked.
class GuildLevelOnly final : public Controller::ILadderNeighbours {
public:
    void CheckEventPackage(std::int32_t) override {}
    void GetReward(Data::CurrencyType, std::int64_t) override {}
    void SetDiaLog(std::int64_t) override {}
    void ShowReview() override {}
    void SetDisplayInfo() override {}
    void ShowStageClear(Data::CurrencyType, std::int64_t) override {}
    void ShowStageFailed(Data::FieldType) override {}
    void OpenDungeonEntrance(Data::FieldType) override {}
    void EndRunForMove() override {}
    Data::FieldType CurField() const override { return Data::FieldType::Stage; }
    std::int32_t CurStage() const override { return 0; }
    std::int32_t GuildLevel() const override { return guildLevel; }
    bool TryUse(Data::CurrencyType, std::int64_t) override { return false; }
    void GetRewards(const std::vector<Data::DbReward>&) override {}
    void VVipAddDungeonReward(std::vector<Data::DbReward>&) override {}
    void ShowRewardToast(std::int32_t, const std::vector<Data::DbReward>&, bool) override {}
    void RemoveTrainingStage() override {}
    void ShowTrainingResult(const std::vector<Data::DbReward>&, std::int32_t, std::int32_t, const platform::BigInteger&,
                            const platform::BigInteger&) override {}
    void ShowUnlimitedResult(const std::vector<Data::DbReward>&, std::int32_t, std::int32_t) override {}
    std::int64_t Stat(Data::StatType) const override { return 0; }
    void RefreshRun() override {}
    void AddCostume(std::int32_t) override {}
    void ShowStory(std::int32_t, std::int32_t, Data::StoryType, std::int32_t) override {}

    std::int32_t guildLevel = 1;
};

inline Data::DbLock Lock(LockType id, LockConditionType condition, std::int32_t goal, std::int32_t nameId) {
    Data::DbLock row;
    row.Id = id;
    row.Condition = condition;
    row.Goal = goal;
    row.NameId = nameId;
    return row;
}

class WidgetFixture : public Managers::test::ScreenFixture {
protected:
    // Feature names of the locks below, shipped texts of the item names.
    static constexpr std::int32_t kPetName = 300000;
    static constexpr std::int32_t kSkillName = 300001;

    static constexpr bool kWithSound = true;

    // withSound makes "@Sound" with the button and close effects before the hub.
    explicit WidgetFixture(bool withSound = false) {
        engine::Animated::Install(engine_);
        engine::PlayerPrefs::SetStore(&preferences_);
        engine::Assets::SetRoot(kAssets);
        ResetLibraries();
        localization_ = std::make_unique<engine::Localization>(kAssets / "strings");
        Controller::LevelController::neighbours = &ladder_;
        UserDataTest::LoadTable(std::vector{
            Lock(LockType::Pet, LockConditionType::Stage, 20, kPetName),
            Lock(LockType::Skill, LockConditionType::Promotion, 2, kSkillName),
            Lock(LockType::Summon, LockConditionType::GuideQuest, 10005, kSkillName),
            Lock(LockType::Relic, LockConditionType::BibleLevel, 3, kSkillName),
            Lock(LockType::Guild, LockConditionType::GuildLevel, 5, kSkillName),
            Lock(LockType::PetBattle, LockConditionType::Update, 0, kSkillName),
            Lock(LockType::Wisdom, static_cast<LockConditionType>(42), 0, kSkillName),
        });
        Data::DbPromotion promotion;
        promotion.Id = 2;
        promotion.NameId = 300002;
        UserDataTest::LoadTable(std::vector{promotion});
        Data::DbUserLevel().Set(std::nullopt);
        Data::DbUserMainQuest().Set(std::nullopt);
        // Past the guide, so its locks are open unless a test puts the player back on it.
        Controller::QuestController::Data().IsOnGuide.SetValue(false);
        if (withSound) StartSound();
        // The hub first, as in the game: Define's materials exist before any screen.
        UI().Root();
        engine_.RunFrame();
    }
    ~WidgetFixture() override {
        Controller::LevelController::neighbours = nullptr;
        localization_.reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    static Data::DbUserLevel& Level() { return Controller::LevelController::Data(); }

    // The toast on screen, if one is: a released one waits in its pool, inactive.
    static UIs::UI_Toast* ShownToast() {
        engine::GameObject* found = engine::GameObject::Find("UI_Toast");
        return found ? found->GetComponent<UIs::UI_Toast>() : nullptr;
    }
    // Its line; empty when no toast is on screen.
    static std::string ToastLine() {
        UIs::UI_Toast* toast = ShownToast();
        if (!toast) return {};
        return toast->Get<engine::ui::Text>(UIs::UI_Toast::Texts::T_Toast)->text;
    }
    // A click on the control, as its touch handler takes it.
    static void Click(engine::GameObject* control) {
        engine::ui::PointerEventData data;
        control->GetComponent<UIBases::UI_EventHandler>()->OnClickHandler.Invoke(data);
    }

    static void HideToast() {
        if (UIs::UI_Toast* toast = ShownToast()) toast->WhenAnimationDone();
    }

    inline static const std::filesystem::path kAssets = IDLE_ASSET_DIR;

    engine::MemoryPreferenceStore preferences_;
    std::unique_ptr<engine::Localization> localization_;
    GuildLevelOnly ladder_;
};

}  // namespace WidgetTest
