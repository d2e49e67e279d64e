/*
 * Checks the settings row that is built from the stored preferences: migration of older versions,
 * replacement of values out of range, and writing changes back. Set first migrates the preferences
 * if the number stored under Setting is below 2, then reads them into the single row. From then on
 * a change reaches the preferences just while the subscriptions returned by WriteBackToPreferences
 * are held. The account flags, such as IsGuest and IsGoogle, stand apart: the row neither reads
 * them from the preferences nor stores them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UserDataTest.h"
#include "data/DbLoadChecker.h"
#include "userdata/DbUserSetting.h"

namespace {

using Data::DbUserSetting;
using Data::SettingType;
using engine::PlayerPrefs;

// A preference key is the name of the enum value, so renaming one would lose what players have
// stored. Several tests spell the names out as text and would notice.
std::string Key(SettingType key) { return Utils::EnumToString(key); }

// The settings are one row under id 0, which exists once Set has run.
DbUserSetting& Row() { return *DbUserSetting::Get(0); }

// Every stored setting as the row holds it, for comparing two builds.
struct Snapshot {
    // Tests fill this by position, so the order of the fields matters: six flags, two volumes, two
    // counts, the presets and the country. Account flags are left out, as they are not stored
    // settings.
    bool autoProgress, autoSkill, cameraShaking, autoPowerSaving, push, nightPush;
    float bgm, sfx;
    int statUp, levelUp;
    std::vector<int> presets;
    std::string country;

    static Snapshot Of(const DbUserSetting& row) {
        return {row.IsAutoProgress.Value(),
                row.IsAutoSkill.Value(),
                row.IsCameraShaking.Value(),
                row.IsAutoPowerSaving.Value(),
                row.IsPushAlarm.Value(),
                row.IsNightPushAlarm.Value(),
                row.BGMSound.Value(),
                row.SfxSound.Value(),
                row.StatUpCount.Value(),
                row.LevelUpCount.Value(),
                {row.NormalSkillPreset.Value(), row.BossSkillPreset.Value(), row.SGSDungeonSkillPreset.Value(),
                 row.ASDungeonSkillPreset.Value(), row.PetDungeonSkillPreset.Value(),
                 row.WGSDungeonSkillPreset.Value(), row.AGSDungeonSkillPreset.Value(),
                 row.TrainingSkillPreset.Value(), row.UnlimitedSkillPreset.Value(),
                 row.GuildDungeonSkillPreset.Value()},
                row.CountryCode.Value()};
    }
    // The comparison is exact, floats included. That works because the volumes are stored and read
    // back without arithmetic.
    bool operator==(const Snapshot&) const = default;
};

class DbUserSettingTest : public UserDataTest::PreferencesTest {
protected:
    void StoreInt(SettingType key, int value) { PlayerPrefs::SetInt(Key(key), value); }

    // A player of an older version with every stored setting away from its default.
    void StoreCustomSettings(int version) {
        // Setting holds the version number that decides which migration steps run.
        StoreInt(SettingType::Setting, version);
        StoreInt(SettingType::IsAutoProgress, 1);
        StoreInt(SettingType::IsAutoSkill, 1);
        PlayerPrefs::SetFloat(Key(SettingType::BGMSound), 0.25f);
        PlayerPrefs::SetFloat(Key(SettingType::SfxSound), 0.5f);
        StoreInt(SettingType::StatUpCount, 10);
        StoreInt(SettingType::LevelUpCount, -1);
        StoreInt(SettingType::IsCameraShaking, 0);
        StoreInt(SettingType::IsAutoPowerSaving, 0);
        StoreInt(SettingType::IsPushAlarm, 0);
        StoreInt(SettingType::IsNightPushAlarm, 1);
        for (SettingType preset : kPresets) StoreInt(preset, 3);
        PlayerPrefs::SetString(Key(SettingType::CountryCode), "KR");
    }

    // The order matches the presets in Snapshot, where index 7 is training and index 8 is
    // unlimited.
    static constexpr SettingType kPresets[] = {
        SettingType::NormalSkillPreset,     SettingType::BossSkillPreset,       SettingType::SGSDungeonSkillPreset,
        SettingType::ASDungeonSkillPreset,  SettingType::PetDungeonSkillPreset, SettingType::WGSDungeonSkillPreset,
        SettingType::AGSDungeonSkillPreset, SettingType::TrainingSkillPreset,   SettingType::UnlimitedSkillPreset,
        SettingType::GuildDungeonSkillPreset};
};

// Migration writes most keys, but not IsNightPushAlarm, CountryCode or DoPrologue1. The row still
// has to give a value for the first two: false and an empty text.
TEST_F(DbUserSettingTest, FirstStartWritesTheMigrationAndReadsTheDefaults) {
    // The counter is shared by the whole process, so the test compares it with its earlier value
    // instead of a fixed number.
    const int before = Data::DbLoadChecker::I().check();
    DbUserSetting::Set();
    EXPECT_EQ(Data::DbLoadChecker::I().check(), before - 1);

    EXPECT_EQ(PlayerPrefs::GetInt("Setting"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("IsGuest"), 1);
    for (const char* key : {"IsAutoPowerSaving", "IsPushAlarm", "IsCameraShaking", "StatUpCount", "LevelUpCount"}) {
        // The fallback -5 is a value no setting here uses, so a missing key cannot pass for a
        // stored one.
        EXPECT_EQ(PlayerPrefs::GetInt(key, -5), 1) << key;
    }
    for (const char* key : {"IsAutoProgress", "IsAutoSkill", "TrainingSkillPreset", "GuildDungeonSkillPreset"}) {
        EXPECT_EQ(PlayerPrefs::GetInt(key, -5), 0) << key;
    }
    EXPECT_EQ(PlayerPrefs::GetFloat("BGMSound"), 0.8f);
    EXPECT_EQ(PlayerPrefs::GetFloat("SfxSound"), 0.8f);
    EXPECT_FALSE(PlayerPrefs::HasKey("IsNightPushAlarm"));
    EXPECT_FALSE(PlayerPrefs::HasKey("CountryCode"));
    EXPECT_FALSE(PlayerPrefs::HasKey("DoPrologue1"));

    const DbUserSetting& row = Row();
    EXPECT_EQ(Snapshot::Of(row), (Snapshot{false, false, true, true, true, false, 0.8f, 0.8f, 1, 1,
                                           std::vector<int>(10, 0), ""}));
    // The preference IsGuest was just written as 1, yet the row says false, because account flags
    // are not read from there.
    EXPECT_FALSE(row.IsGuest.Value());
    EXPECT_FALSE(row.IsGoogle.Value());
    EXPECT_FALSE(row.IsZorvik.Value());
    EXPECT_FALSE(row.IsApple.Value());
}

// Versions below 1 get the full migration, version 1 resets just the training and unlimited
// presets, and 2 or above keeps everything. Even a stored 7 ends up as 2.
TEST_F(DbUserSettingTest, EachOlderVersionMigratesOnlyItsOwnKeys) {
    struct Case {
        int version;
        bool fullMigration;
        bool presetsReset;
    };
    for (const Case& c : {Case{0, true, true}, Case{-3, true, true}, Case{1, false, true}, Case{2, false, false},
                          Case{7, false, false}}) {
        SCOPED_TRACE(c.version);
        // Without this, keys from the previous case would still be there when the next one starts.
        PlayerPrefs::DeleteAll();
        StoreCustomSettings(c.version);
        DbUserSetting::Set();

        EXPECT_EQ(PlayerPrefs::GetInt("Setting"), 2);
        const Snapshot got = Snapshot::Of(Row());
        const int trainingPreset = c.presetsReset ? 0 : 3;
        EXPECT_EQ(got.presets[7], trainingPreset);
        EXPECT_EQ(got.presets[8], trainingPreset);
        if (c.fullMigration) {
            // The night alarm and country keep the player's values, true and KR, because the full
            // migration does not write those keys.
            EXPECT_EQ(got, (Snapshot{false, false, true, true, true, true, 0.8f, 0.8f, 1, 1,
                                     std::vector<int>(10, 0), "KR"}));
        } else {
            // From version 1 on, the other eight presets keep the stored 3.
            std::vector<int> presets(10, 3);
            presets[7] = presets[8] = trainingPreset;
            EXPECT_EQ(got, (Snapshot{true, true, false, false, false, true, 0.25f, 0.5f, 10, -1, presets, "KR"}));
        }
    }
}

// Counts of 10 and -1 are accepted, while 0, 100 and -2 fall back to 1. Presets 0 and 4 pass, and
// -1 and 5 become 0. Volumes may be 0 and 1 themselves; anything outside, or NaN, reads as 0.8.
// NaN needs its own care, since comparing it with a bound is false either way.
TEST_F(DbUserSettingTest, StoredValuesOutOfRangeReadAsTheirDefaults) {
    struct Case {
        int upCount, preset;
        float volume;
        int wantUpCount, wantPreset;
        float wantVolume;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {Case{10, 4, 1.f, 10, 4, 1.f}, Case{-1, 0, 0.f, -1, 0, 0.f}, Case{0, 5, 1.5f, 1, 0, 0.8f},
                          Case{100, -1, -0.1f, 1, 0, 0.8f}, Case{-2, 99999, nan, 1, 0, 0.8f}}) {
        SCOPED_TRACE(std::to_string(c.upCount) + " " + std::to_string(c.preset) + " " + std::to_string(c.volume));
        // Storing the current version keeps the migration from overwriting the values under test.
        StoreInt(SettingType::Setting, 2);
        StoreInt(SettingType::StatUpCount, c.upCount);
        StoreInt(SettingType::LevelUpCount, c.upCount);
        for (SettingType preset : kPresets) StoreInt(preset, c.preset);
        PlayerPrefs::SetFloat(Key(SettingType::BGMSound), c.volume);
        PlayerPrefs::SetFloat(Key(SettingType::SfxSound), c.volume);
        DbUserSetting::Set();

        const Snapshot got = Snapshot::Of(Row());
        EXPECT_EQ(got.statUp, c.wantUpCount);
        EXPECT_EQ(got.levelUp, c.wantUpCount);
        EXPECT_EQ(got.presets, std::vector<int>(10, c.wantPreset));
        EXPECT_EQ(got.bgm, c.wantVolume);
        EXPECT_EQ(got.sfx, c.wantVolume);
    }
}

// Any integer other than 1 means off, including 2 and -1. A 1 stored as a float does not count
// either, because the flag is read as an integer.
TEST_F(DbUserSettingTest, AFlagIsOnOnlyWhenStoredAsOne) {
    StoreInt(SettingType::Setting, 2);
    for (int stored : {1, 2, -1, 0}) {
        StoreInt(SettingType::IsCameraShaking, stored);
        PlayerPrefs::SetFloat(Key(SettingType::IsPushAlarm), 1.f);
        DbUserSetting::Set();
        EXPECT_EQ(Row().IsCameraShaking.Value(), stored == 1) << stored;
        EXPECT_FALSE(Row().IsPushAlarm.Value()) << "a flag stored as a float";
    }
}

TEST_F(DbUserSettingTest, WriteBackStoresEachKindUnderItsKey) {
    DbUserSetting::Set();
    // Keep this value alive: the changes below are stored because the subscriptions still exist.
    const auto subscriptions = Row().WriteBackToPreferences();
    Row().IsAutoSkill.SetValue(true);
    Row().BGMSound.SetValue(0.3f);
    Row().StatUpCount.SetValue(10);
    Row().BossSkillPreset.SetValue(2);
    Row().CountryCode.SetValue("JP");
    Row().IsGoogle.SetValue(true);
    Row().IsGuest.SetValue(false);

    EXPECT_EQ(PlayerPrefs::GetInt("IsAutoSkill"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("BGMSound"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetInt("StatUpCount"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("BossSkillPreset"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("CountryCode"), "JP");
    // IsGoogle gets no key at all, and IsGuest keeps the 1 that the migration wrote in Set.
    EXPECT_FALSE(PlayerPrefs::HasKey("IsGoogle"));
    EXPECT_EQ(PlayerPrefs::GetInt("IsGuest"), 1) << "the account flags are never stored";

    Row().IsAutoSkill.SetValue(false);
    // Switching a flag off stores 0 and does not delete the key; with the key gone, this would
    // read -5.
    EXPECT_EQ(PlayerPrefs::GetInt("IsAutoSkill", -5), 0);
}

// Version 2 lets the custom values through unmigrated, so Reset has something to undo. Its new
// values go to the preferences through the subscriptions, and the second Set must read back the
// same row. The night alarm is still on after Reset, while the country is empty.
TEST_F(DbUserSettingTest, ResetRoundTripsThroughThePreferences) {
    StoreCustomSettings(2);
    DbUserSetting::Set();
    {
        // The block ends the subscriptions before the row is rebuilt, so the second Set works from
        // what Reset stored.
        const auto subscriptions = Row().WriteBackToPreferences();
        Row().IsGoogle.SetValue(true);
        Row().Reset();
        EXPECT_TRUE(Row().IsGoogle.Value()) << "Reset leaves the account flags";
    }
    const Snapshot reset = Snapshot::Of(Row());
    EXPECT_EQ(reset, (Snapshot{false, false, true, true, true, true, 0.8f, 0.8f, 1, 1, std::vector<int>(10, 0), ""}));

    DbUserSetting::Set();
    EXPECT_EQ(Snapshot::Of(Row()), reset);
    // The Google flag survived Reset but was not stored, so rebuilding the row loses it.
    EXPECT_FALSE(Row().IsGoogle.Value());
}

// Clearing the returned list ends the write-back at once. The row changes to 10 while the
// preference keeps the 1 from the migration.
TEST_F(DbUserSettingTest, WriteBackEndsWithItsSubscriptions) {
    DbUserSetting::Set();
    Row().WriteBackToPreferences().clear();
    Row().LevelUpCount.SetValue(10);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelUpCount"), 1);
}

}  // namespace
