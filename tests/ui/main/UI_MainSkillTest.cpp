#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Seam.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbLock.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/SkillFixture.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/SettingController.h"
#include "ui/hud/main/UI_MainSkill.h"
#include "ui/hud/main/UI_MainSkillPreset_Item.h"
#include "ui/hud/main/UI_MainSkill_Item.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"
#include "userdata/QuestRules.h"

namespace {

using Controller::EquipController;
using UIs::UI_MainSkill;
using UIs::UI_MainSkill_Item;
using UIs::UI_MainSkillPreset_Item;

constexpr int kFiveSeconds = 1;   // skill 1 cools down for 5 s
constexpr int kThreeSeconds = 2;  // skill 2 for 3 s

std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::filesystem::path(IDLE_ASSET_DIR) / (path + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts what the bar reports to the quests.
struct QuestLog final : Data::IQuestRules {
    std::vector<std::pair<Data::QuestType, int>> done;
    void DoQuests(Data::QuestType quest, std::int32_t amount) override { done.emplace_back(quest, amount); }
    void SetQuest(Data::QuestType, std::int32_t) override {}
};

// The skill bar from the game's templates on a running field with the hub's skill manager; a
// monster can stand within the skills' reach of the hero.
class UI_MainSkillTest : public Fight::Testing::SkillFixture {
protected:
    UI_MainSkillTest() : SkillFixture(true) {
        for (const char* path : {"Prefabs/UI/Scene/UI_MainSkill", "Prefabs/UI/SubItem/UI_MainSkill_Item",
                                 "Prefabs/UI/SubItem/UI_MainSkillPreset_Item", "Prefabs/UI/Scene/UI_Toast"}) {
            folder_.Write(std::string(path) + ".json", ReadAsset(path));
        }
        Data::DbUserEquip().Set(std::nullopt);
        Data::DbUserSetting::Set();
        std::vector<Data::DbCurrency> flags;
        for (Data::CurrencyType type :
             {Data::CurrencyType::SkillPreset3, Data::CurrencyType::SkillPreset4, Data::CurrencyType::SkillPreset5}) {
            Data::DbCurrency row;
            row.Id = type;
            row.Category = Data::CurrencyCategoryType::Have;
            flags.push_back(row);
        }
        UserDataTest::LoadTable(flags);
        Data::DbUserCurrency().Set(std::nullopt);
        // Slots 2 to 4 open at stages 20, 60 and 150.
        std::vector<Data::DbLock> locks;
        for (const auto& [lock, goal] :
             {std::pair{Data::LockType::SkillSlot2, 20}, std::pair{Data::LockType::SkillSlot3, 60},
              std::pair{Data::LockType::SkillSlot4, 150}}) {
            Data::DbLock row;
            row.Id = lock;
            row.Condition = Data::LockConditionType::Stage;
            row.Goal = goal;
            row.NameId = 300014;
            locks.push_back(row);
        }
        UserDataTest::LoadTable(locks);
        Data::DbUserLevel().Set(std::nullopt);
        OpenSlots(150);
        LoadSkills({{.id = kFiveSeconds, .delay = 1, .coolTime = 5}, {.id = kThreeSeconds, .delay = 1, .coolTime = 3}});
        SetPreset(0, false);
    }

    ~UI_MainSkillTest() override { engine::PlayerPrefs::SetStore(nullptr); }

    static void OpenSlots(int maxStage) { Controller::LevelController::Data().MaxStage.SetValue(maxStage); }

    // Shows the bar and lets its slots take their first refresh.
    void ShowBar() {
        bar = Managers::Manager::UI()->ShowSceneUI<UI_MainSkill>();
        ASSERT_NE(bar, nullptr);
        engine_.RunFrame();
        engine_.RunFrame();
    }
    static void Equip(int slot, int skill, int preset = 0) {
        EquipController::Data()
            .Skills.at(static_cast<std::size_t>(preset))
            ->Value()
            .at(static_cast<std::size_t>(slot))
            ->SetValue(skill);
    }
    // byPlayer false: as a run start sets the run's preset.
    void SetPreset(int preset, bool byPlayer) {
        if (byPlayer) {
            EquipController::I().SetCurSkillPreset(preset);
        } else {
            EquipController::curSkillPreset.check = false;
            EquipController::curSkillPreset.SetValue(preset);
        }
        engine_.RunFrame();
    }
    static void AutoSkill(bool on) { Controller::SettingController::Data().IsAutoSkill.SetValue(on); }
    void RunUntil(double time) {
        // The sum of the steps may fall just short of the moment.
        while (engine::Time::time() < time - 1e-6) engine_.Step(0.05f);
    }
    void MonsterInReach() { SpawnOne({kHeroAt.x + 1, kHeroAt.y, 0}); }

    UI_MainSkill_Item& Slot(int slot) const { return *bar->Item(slot); }
    std::string Counter(int slot) const {
        return Slot(slot).Get<engine::ui::Text>(UI_MainSkill_Item::Texts::T_SkillCoolTime)->text;
    }
    float Shade(int slot) const {
        return Slot(slot).Get<engine::ui::Image>(UI_MainSkill_Item::Images::IMG_SkillCoolTime)->fillAmount();
    }
    void Tap(engine::GameObject& go) {
        engine::ui::PointerEventData data;
        go.GetComponent<UIBases::UI_EventHandler>()->OnPointerClick(data);
    }
    void TapSlot(int slot) { Tap(Slot(slot).gameObject()); }
    // The line of the toast on screen, empty when none is; a released toast waits inactive.
    static std::string ToastLine() {
        engine::GameObject* found = engine::GameObject::Find("UI_Toast");
        UIs::UI_Toast* toast = found ? found->GetComponent<UIs::UI_Toast>() : nullptr;
        return toast ? toast->Get<engine::ui::Text>(UIs::UI_Toast::Texts::T_Toast)->text : std::string();
    }
    // Whether the toast of the text shows, which then goes.
    static bool Toasted(int textId) {
        const bool shown = ToastLine() == Utils::LocalString::Get(textId);
        if (engine::GameObject* found = engine::GameObject::Find("UI_Toast")) {
            found->GetComponent<UIs::UI_Toast>()->WhenAnimationDone();
        }
        return shown;
    }
    // The delay of the skill in play ends, as the skill manager then tells the bar.
    void SkillDelayEnds() {
        Seconds(1.05);
        bar->ASkillUseDone();
    }

    engine::MemoryPreferenceStore preferences_;
    engine::Localization localization_{std::filesystem::path(IDLE_ASSET_DIR) / "strings"};
    bool prefsSet_ = [this] {
        engine::PlayerPrefs::SetStore(&preferences_);
        return true;
    }();
    QuestLog quests;
    Utils::SeamInstall<Data::IQuestRules> questSeam{Data::QuestRules(), quests};
    UI_MainSkill* bar = nullptr;
};

TEST_F(UI_MainSkillTest, ACoolDownCountsTheWholeSecondsDownWhileTheShadeShrinksToReady) {
    Equip(0, kFiveSeconds);
    ShowBar();
    MonsterInReach();
    ASSERT_TRUE(Slot(0).CanUse());
    const double tapped = engine::Time::time();
    TapSlot(0);
    EXPECT_FALSE(Slot(0).CanUse());
    EXPECT_EQ(Counter(0), "5");
    EXPECT_NEAR(Shade(0), 0.98f, 1e-4f);
    // Seconds after the tap: the counter, the shade, whether the slot is ready.
    struct Moment {
        double at;
        std::string counter;
        float shade;
        bool ready;
    };
    for (const Moment& m : std::vector<Moment>{{0.55, "5", 0.88f, false},
                                               {1.55, "4", 0.68f, false},
                                               {2.55, "3", 0.48f, false},
                                               {3.55, "2", 0.28f, false},
                                               {4.55, "1", 0.08f, false},
                                               {4.95, "1", 0.f, false},
                                               {5.1, "", 0.f, true}}) {
        RunUntil(tapped + m.at);
        EXPECT_EQ(Counter(0), m.counter) << m.at;
        EXPECT_NEAR(Shade(0), m.shade, 1e-4f) << m.at;
        EXPECT_EQ(Slot(0).CanUse(), m.ready) << m.at;
    }
    EXPECT_EQ(quests.done, (std::vector<std::pair<Data::QuestType, int>>{{Data::QuestType::UseSkill, 1}}));
}

// A tap that cannot fire: with no monster in reach a toast and nothing else; while another
// skill plays, nothing at all.
TEST_F(UI_MainSkillTest, ATapThatCannotFireStartsNoCoolDownAndCountsNoQuest) {
    Equip(0, kFiveSeconds);
    Equip(1, kThreeSeconds);
    ShowBar();
    TapSlot(0);
    EXPECT_TRUE(Toasted(UI_MainSkill_Item::kNoMonsterToast));
    EXPECT_TRUE(Slot(0).CanUse());
    EXPECT_EQ(Counter(0), "");
    EXPECT_TRUE(quests.done.empty());

    MonsterInReach();
    TapSlot(0);
    ASSERT_FALSE(Slot(0).CanUse());
    TapSlot(1);
    EXPECT_EQ(ToastLine(), "");
    EXPECT_TRUE(Slot(1).CanUse());
    EXPECT_EQ(Counter(1), "");
    // Dimmed while the first skill plays, lit again once it is over.
    EXPECT_FLOAT_EQ(Shade(1), 1.f);
    SkillDelayEnds();
    EXPECT_FLOAT_EQ(Shade(1), 0.f);
    EXPECT_EQ(quests.done.size(), 1u);
}

// With auto skill on the first ready slot fires; after each skill the next ready slot in slot
// order fires, and a slot cooling down is passed over.
TEST_F(UI_MainSkillTest, AutoSkillFiresTheReadySlotsInSlotOrderOneSkillAtATime) {
    Equip(0, kFiveSeconds);
    Equip(2, kThreeSeconds);
    MonsterInReach();
    AutoSkill(true);
    ShowBar();
    EXPECT_FALSE(Slot(0).CanUse());
    EXPECT_EQ(Counter(0), "5");
    EXPECT_TRUE(Slot(2).CanUse());
    SkillDelayEnds();
    EXPECT_FALSE(Slot(2).CanUse());
    EXPECT_EQ(Counter(2), "3");
    // The empty slots never fire.
    EXPECT_EQ(Slot(1).SkillId(), Data::DbUserEquip::kEmptySlot);
    EXPECT_FALSE(Slot(1).CanUse());
    EXPECT_FALSE(Slot(3).CanUse());
}

// A ready slot with no monster in reach tries again every 0.1 s, with one retry at a time
// however often it is told to try, and fires once a monster comes.
TEST_F(UI_MainSkillTest, AnAutoSlotWithNoMonsterRetriesUntilOneComes) {
    Equip(0, kFiveSeconds);
    AutoSkill(true);
    ShowBar();
    ASSERT_TRUE(Slot(0).CanUse());
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    const int retries = scheduler.CountTag(Define::KillWhenPlayerDieTag);
    for (int i = 0; i < 3; ++i) bar->ASkillUseDone();
    EXPECT_EQ(scheduler.CountTag(Define::KillWhenPlayerDieTag), retries);
    Seconds(1);
    EXPECT_TRUE(Slot(0).CanUse());
    EXPECT_EQ(ToastLine(), "");
    MonsterInReach();
    Seconds(0.2);
    EXPECT_FALSE(Slot(0).CanUse());
    EXPECT_EQ(Counter(0), "5");
}

// A game over stops every slot until the next run sets its preset, which leaves them all ready
// at once; a preset the player picks restarts the full cool-down.
TEST_F(UI_MainSkillTest, AGameOverStopsTheSlotsUntilTheNextRunAndThePlayersPresetRestartsThem) {
    Equip(0, kFiveSeconds);
    Equip(1, kThreeSeconds);
    Equip(0, kThreeSeconds, 1);
    ShowBar();
    MonsterInReach();
    TapSlot(0);
    bar->StopSkillTimers();
    for (int slot = 0; slot < UI_MainSkill::kSlots; ++slot) {
        EXPECT_FALSE(Slot(slot).CanUse()) << slot;
        EXPECT_EQ(Counter(slot), "") << slot;
        EXPECT_FLOAT_EQ(Shade(slot), 1.f) << slot;
    }
    Seconds(6);
    EXPECT_FALSE(Slot(0).CanUse());
    EXPECT_FALSE(Slot(1).CanUse());

    SetPreset(0, false);
    engine_.RunFrame();
    EXPECT_TRUE(Slot(0).CanUse());
    EXPECT_TRUE(Slot(1).CanUse());

    SetPreset(1, true);
    engine_.RunFrame();
    EXPECT_EQ(Slot(0).SkillId(), kThreeSeconds);
    EXPECT_FALSE(Slot(0).CanUse());
    EXPECT_EQ(Counter(0), "3");
    EXPECT_EQ(Slot(1).SkillId(), Data::DbUserEquip::kEmptySlot);
}

// A skill newly equipped into a slot starts with its full cool-down; a slot emptied is unusable.
TEST_F(UI_MainSkillTest, ASkillEquippedIntoASlotStartsCoolingAndAnEmptiedSlotIsUnusable) {
    Equip(0, kFiveSeconds);
    ShowBar();
    Equip(1, kThreeSeconds);
    engine_.RunFrame();
    EXPECT_EQ(Counter(1), "3");
    EXPECT_FALSE(Slot(1).CanUse());
    Equip(0, Data::DbUserEquip::kEmptySlot);
    engine_.RunFrame();
    EXPECT_FALSE(Slot(0).CanUse());
    EXPECT_FALSE(Slot(0).Get<engine::ui::Image>(UI_MainSkill_Item::Images::IMG_Skill)->enabled());
}

// Slots 2 to 4 wait for their stage: a tap tells how to open them and fires nothing; once the
// stage is cleared the slot works like the first.
TEST_F(UI_MainSkillTest, ALockedSlotTellsHowToOpenItUntilItsStageIsCleared) {
    OpenSlots(19);
    Equip(1, kThreeSeconds);
    ShowBar();
    MonsterInReach();
    engine::GameObject* mark = Slot(1).gameObject().FindChild(UI_MainSkill::kLockName);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    TapSlot(1);
    EXPECT_NE(ToastLine().find("20"), std::string::npos) << ToastLine();
    Toasted(0);
    EXPECT_TRUE(Slot(1).CanUse());
    EXPECT_TRUE(quests.done.empty());

    OpenSlots(20);
    engine_.RunFrame();
    engine_.RunFrame();
    EXPECT_FALSE(mark->activeSelf());
    Toasted(0);
    TapSlot(1);
    EXPECT_FALSE(Slot(1).CanUse());
    EXPECT_EQ(quests.done.size(), 1u);
    // The later slots stay closed.
    EXPECT_TRUE(Slot(2).gameObject().FindChild(UI_MainSkill::kLockName)->activeSelf());
}

class UI_MainSkillPresetTest : public UI_MainSkillTest {
protected:
    UI_MainSkillPreset_Item& Button(int idx) const {
        return *bar->Get<engine::GameObject>(static_cast<int>(UI_MainSkill::Objects::B_SkillPreset1) + idx)
                    ->GetComponent<UI_MainSkillPreset_Item>();
    }
    bool Shows(int idx, UI_MainSkillPreset_Item::Objects member) const {
        return Button(idx).Get<engine::GameObject>(member)->activeSelf();
    }
    static Data::DbUserSetting& Settings() { return Controller::SettingController::Data(); }
};

// Which presets a tap changes: the owned ones, on the stage ladder only; the boss preset on a
// boss stage, the normal one elsewhere.
TEST_F(UI_MainSkillPresetTest, ATapChangesTheStoredPresetOfTheStageKindAndMakesItCurrent) {
    struct Case {
        const char* name;
        int idx;
        Data::StageType stage;
        bool toasted;
        int current, normal, boss;
    };
    for (const Case& c : std::vector<Case>{
             {"owned, ordinary stage", 1, Data::StageType::Normal, false, 1, 1, 0},
             {"owned, boss stage", 1, Data::StageType::Boss, false, 1, 0, 1},
             {"not bought", 2, Data::StageType::Normal, true, 0, 0, 0},
         }) {
        SCOPED_TRACE(c.name);
        Settings().NormalSkillPreset.SetValue(0);
        Settings().BossSkillPreset.SetValue(0);
        if (!bar) ShowBar();
        SetPreset(0, false);
        parts.type = c.stage;
        Tap(Button(c.idx).gameObject());
        EXPECT_EQ(Toasted(UI_MainSkillPreset_Item::kLockedToast), c.toasted);
        EXPECT_EQ(EquipController::curSkillPreset.Value(), c.current);
        EXPECT_EQ(Settings().NormalSkillPreset.Value(), c.normal);
        EXPECT_EQ(Settings().BossSkillPreset.Value(), c.boss);
        // The boss mark follows the boss preset; the selection the preset in use.
        for (int idx = 0; idx < UI_MainSkill::kPresets; ++idx) {
            EXPECT_EQ(Shows(idx, UI_MainSkillPreset_Item::Objects::IMG_BossSkillPreset), idx == c.boss) << idx;
            EXPECT_EQ(Shows(idx, UI_MainSkillPreset_Item::Objects::IMG_SkillPreset), idx != c.boss) << idx;
            EXPECT_EQ(Shows(idx, UI_MainSkillPreset_Item::Objects::IMG_ActiveSkillPreset), idx == c.current) << idx;
        }
    }
}

// Presets 3 to 5 show their lock until their slot item is owned, however it came.
TEST_F(UI_MainSkillPresetTest, TheBoughtPresetsShowTheirLockUntilOwned) {
    ShowBar();
    for (int idx = 0; idx < UI_MainSkill::kPresets; ++idx) {
        EXPECT_EQ(Shows(idx, UI_MainSkillPreset_Item::Objects::IMG_Lock), idx >= 2) << idx;
    }
    Data::LiveRow<Data::DbUserCurrency>("DbUserCurrency").Have.at(Data::CurrencyType::SkillPreset4).SetValue(true);
    EXPECT_FALSE(Shows(3, UI_MainSkillPreset_Item::Objects::IMG_Lock));
    EXPECT_TRUE(Shows(2, UI_MainSkillPreset_Item::Objects::IMG_Lock));
    Tap(Button(3).gameObject());
    EXPECT_EQ(EquipController::curSkillPreset.Value(), 3);
}

// Outside the stage ladder the preset row hides and a tap on an owned preset changes nothing.
TEST_F(UI_MainSkillPresetTest, InADungeonThePresetRowHidesAndItsButtonsDoNothing) {
    ShowBar();
    engine::GameObject* row = bar->Get<engine::GameObject>(UI_MainSkill::Objects::G_SkillPreset);
    EXPECT_TRUE(row->activeSelf());
    field.EnterDungeon(Data::FieldType::Pet, 1);
    Tap(Button(1).gameObject());
    EXPECT_EQ(EquipController::curSkillPreset.Value(), 0);
    EXPECT_EQ(Settings().NormalSkillPreset.Value(), 0);
    EXPECT_EQ(Settings().BossSkillPreset.Value(), 0);
    Seconds(3);
    EXPECT_FALSE(row->activeSelf());
    field.GiveUpDungeon();
    Seconds(3);
    EXPECT_TRUE(row->activeSelf());
}

}  // namespace
