/*
 * Checks that each setting lives in two places that must agree: the controller's live row and a
 * preference store kept in memory. SetUp installs the store and a fake ladder before Init builds
 * the row; tests then call setters and read both sides. Running Init again over the same store
 * plays a restart, so a value that was never written is lost there. The store, the ladder and the
 * culture name source are static hooks, which TearDown clears again for the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestFixture.h"
#include "data/NotDefinedExceptions.h"
#include "engine/Preferences.h"
#include "rules/SettingController.h"

namespace {

using Controller::SettingController;
using Data::FieldType;
using engine::PlayerPrefs;

// Answers the controller's question with whatever the test put in cleared, and counts the
// requested moves instead of making them.
class FakeLadder final : public Controller::IAutoProgressLadder {
public:
    bool IsOnClearedLadderStage() const override { return cleared; }
    void MoveToNextStage() override { ++moves; }

    bool cleared = false;
    int moves = 0;
};

// The settings over a preference store of the test's own, as the login scene leaves them.
class SettingTest : public QuestTest::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        // Both hooks must be in place before Init, which reads the preferences and, on an empty
        // store, writes the starting values.
        PlayerPrefs::SetStore(&store_);
        SettingController::ladder = &ladder_;
        SettingController::I().Init();
    }
    // The hooks point at members of this fixture object, which is destroyed after the test, so
    // leaving them set would give later tests dangling pointers. The culture name is cleared here
    // too, as one test sets it.
    void TearDown() override {
        SettingController::ladder = nullptr;
        SettingController::cultureName = nullptr;
        PlayerPrefs::SetStore(nullptr);
        QuestFixture::TearDown();
    }

    static SettingController& Settings() { return SettingController::I(); }
    static Data::DbUserSetting& Row() { return SettingController::Data(); }
    // Builds the row again from the store, as the next start does.
    static void Restart() { SettingController::I().Init(); }

    // GoogleTest makes a new fixture object for each test, so every test starts from an empty
    // store.
    engine::MemoryPreferenceStore store_;
    FakeLadder ladder_;
};

// Makes no call of its own before the checks: the Init in SetUp already met an empty store, and
// these are the values it left.
TEST_F(SettingTest, AFreshInstallStoresTheStartingValues) {
    EXPECT_EQ(PlayerPrefs::GetInt("Setting"), 2);
    EXPECT_FALSE(Row().IsAutoProgress.Value());
    EXPECT_FALSE(Row().IsAutoSkill.Value());
    EXPECT_FLOAT_EQ(Row().BGMSound.Value(), 0.8f);
    EXPECT_FLOAT_EQ(Row().SfxSound.Value(), 0.8f);
    EXPECT_TRUE(Row().IsCameraShaking.Value());
    EXPECT_TRUE(Row().IsAutoPowerSaving.Value());
    EXPECT_TRUE(Row().IsPushAlarm.Value());
    EXPECT_FALSE(Row().IsNightPushAlarm.Value());
    EXPECT_EQ(Row().StatUpCount.Value(), 1);
    EXPECT_EQ(Row().LevelUpCount.Value(), 1);
    for (FieldType type : {FieldType::Awakening, FieldType::SkillGrowth, FieldType::Pet, FieldType::WeaponGrowth,
                           FieldType::AccessoryGrowth, FieldType::TrainingDungeon, FieldType::UnlimitedDungeon,
                           FieldType::RaidDungeon}) {
        EXPECT_EQ(Settings().GetSkillPresetFor(type), 0);
    }
    EXPECT_EQ(Row().CountryCode.Value(), "");
}

// Pairs a field type with the preference key its preset is stored under.
struct PresetCase {
    FieldType type;
    const char* key;
};

class SettingPresetTest : public SettingTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(SettingPresetTest, ADungeonPresetIsStoredUnderItsOwnKeyAndSurvivesARestart) {
    // Awakening gets 1 before the tested type gets 2. If the two shared a key, Awakening would
    // read 2 after the restart.
    Settings().ChangeSkillPresetFor(FieldType::Awakening, 1);
    Settings().ChangeSkillPresetFor(GetParam().type, 2);
    EXPECT_EQ(PlayerPrefs::GetInt(GetParam().key), 2);
    // Rebuilds the row, so the values read below have to come from the store.
    Restart();
    EXPECT_EQ(Settings().GetSkillPresetFor(GetParam().type), 2);
    // In the Awakening case the second call has just replaced its own 1 with 2, so there is no
    // other preset to compare.
    if (GetParam().type != FieldType::Awakening) {
        EXPECT_EQ(Settings().GetSkillPresetFor(FieldType::Awakening), 1);
    }
}

// The key texts are written out because they are what an installed game has on disk: under a
// changed key, a preset stored earlier would no longer be found.
INSTANTIATE_TEST_SUITE_P(Cases, SettingPresetTest,
                         ::testing::Values(PresetCase{FieldType::Pet, "PetDungeonSkillPreset"},
                                           PresetCase{FieldType::WeaponGrowth, "WGSDungeonSkillPreset"},
                                           PresetCase{FieldType::AccessoryGrowth, "AGSDungeonSkillPreset"},
                                           PresetCase{FieldType::SkillGrowth, "SGSDungeonSkillPreset"},
                                           PresetCase{FieldType::TrainingDungeon, "TrainingSkillPreset"},
                                           PresetCase{FieldType::UnlimitedDungeon, "UnlimitedSkillPreset"},
                                           PresetCase{FieldType::RaidDungeon, "GuildDungeonSkillPreset"},
                                           PresetCase{FieldType::Awakening, "ASDungeonSkillPreset"}));

TEST_F(SettingTest, TheLadderAndPromotionHaveNoPreset) {
    for (FieldType type : {FieldType::Stage, FieldType::Promotion}) {
        const std::string name = type == FieldType::Stage ? "Stage" : "Promotion";
        // Caught by hand because the message is checked as well: it has to start with the name of
        // the field type. The failure line runs only if nothing was thrown.
        try {
            Settings().GetSkillPresetFor(type);
            ADD_FAILURE() << name;
        } catch (const Exceptions::NotDefinedFieldException& error) {
            EXPECT_EQ(error.what(), name + " is not defined in this function");
        }
        // Writing is refused in the same way as reading, so no preset can be stored for these two
        // types.
        EXPECT_THROW(Settings().ChangeSkillPresetFor(type, 1), Exceptions::NotDefinedFieldException);
    }
}

// Nothing is saved or restarted between the setters and the reads, so each setter must have
// written its key itself.
TEST_F(SettingTest, EverySetterWritesThePreferenceAtOnce) {
    Settings().SetSfxSound(0.f);
    Settings().SetBGMSound(1.f);
    Settings().ChangeLevelUpCount(10);
    // A negative count is stored as given and not raised to 0 or 1.
    Settings().ChangeStatUpCount(-1);
    // Takes no value but flips the current one: off at the start, so 1 after this call and 0 after
    // the next. Each flip also reports the new state to the quests, which is what the last entry
    // of states shows.
    Settings().ChangeAutoSkill();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SfxSound"), 0.f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGMSound"), 1.f);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelUpCount"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("StatUpCount"), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsAutoSkill"), 1);
    EXPECT_EQ(around_.states.back(), (std::pair{Data::QuestType::CheckAutoSkillOn, 1}));
    Settings().ChangeAutoSkill();
    EXPECT_EQ(PlayerPrefs::GetInt("IsAutoSkill"), 0);
    EXPECT_EQ(around_.states.back(), (std::pair{Data::QuestType::CheckAutoSkillOn, 0}));
}

// One switch of automatic progress: the state before, whether the ladder stands on a cleared
// stage, the state asked for and the moves that must follow.
struct AutoProgressCase {
    const char* name;
    bool wasOn;
    bool cleared;
    bool on;
    int expectedMoves;
};

class SettingAutoProgressTest : public SettingTest, public ::testing::WithParamInterface<AutoProgressCase> {};

TEST_P(SettingAutoProgressTest, SwitchingOnOverAClearedStageMovesOn) {
    const AutoProgressCase& c = GetParam();
    // Set directly on the row, so preparing the old state cannot cause a move that would be
    // counted below.
    Row().IsAutoProgress.SetValue(c.wasOn);
    ladder_.cleared = c.cleared;
    Settings().SetAutoProgress(c.on);
    EXPECT_EQ(Row().IsAutoProgress.Value(), c.on);
    EXPECT_EQ(PlayerPrefs::GetInt("IsAutoProgress"), c.on ? 1 : 0);
    EXPECT_EQ(ladder_.moves, c.expectedMoves);
}

// A move needs all three: off before, on now, and a cleared stage. AlreadyOn has the cleared stage
// but no change of state, so it expects 0 moves, as does Off.
INSTANTIATE_TEST_SUITE_P(Cases, SettingAutoProgressTest,
                         ::testing::Values(AutoProgressCase{"AlreadyOn", true, true, true, 0},
                                           AutoProgressCase{"OnOverClearedStage", false, true, true, 1},
                                           AutoProgressCase{"OnOverOpenStageOrDungeon", false, false, true, 0},
                                           AutoProgressCase{"Off", true, true, false, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SettingTest, AFailedLadderRunStopsAutomaticProgress) {
    // Automatic progress is off on a fresh install, so it has to be switched on first or the
    // failure would have nothing to stop.
    Settings().SetAutoProgress(true);
    Settings().OnStageFailed();
    EXPECT_FALSE(Row().IsAutoProgress.Value());
    EXPECT_EQ(PlayerPrefs::GetInt("IsAutoProgress"), 0);
}

TEST_F(SettingTest, TheCountryCodeIsTakenFromTheDeviceOnce) {
    SettingController::cultureName = [] { return std::string("ko-KR"); };
    // Null means no code was given, so it is taken from the culture name: "ko-KR" gives "KR".
    Settings().ChangeCountryCode(nullptr);
    EXPECT_EQ(PlayerPrefs::GetString("CountryCode"), "KR");
    SettingController::cultureName = [] { return std::string("en-US"); };
    // The device now says "en-US", but a code is already stored, so the call changes nothing.
    Settings().ChangeCountryCode(nullptr);
    EXPECT_EQ(Row().CountryCode.Value(), "KR");
    const std::string given = "JP";
    // A code passed in replaces the stored one, unlike one read from the device.
    Settings().ChangeCountryCode(&given);
    EXPECT_EQ(PlayerPrefs::GetString("CountryCode"), "JP");
}

// Needs no fixture, since CountryOf is static and works on its argument alone. A name shorter than
// two characters, such as "K", gives an empty code.
TEST(SettingCountry, TheLastTwoCharactersOfTheCultureName) {
    EXPECT_EQ(SettingController::CountryOf("ko-KR"), "KR");
    EXPECT_EQ(SettingController::CountryOf("en-US"), "US");
    EXPECT_EQ(SettingController::CountryOf("K"), "");
    EXPECT_EQ(SettingController::CountryOf(""), "");
}

}  // namespace
