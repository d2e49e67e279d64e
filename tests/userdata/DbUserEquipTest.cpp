/*
 * Checks how the equipment row looks for a new player, what loading does to saved values, and how
 * slot writes are announced. Set is called on a throwaway instance but its result is read through
 * the static Get, so the rows are shared by the tests and each one loads its own state first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "userdata/DbUserEquip.h"

namespace {

using Data::DbUserEquip;

DbUserEquip& Row() { return *DbUserEquip::Get(0); }

std::vector<std::vector<int>> Presets(const DbUserEquip& row) {
    std::vector<std::vector<int>> presets;
    for (const auto& preset : row.Skills) presets.push_back(preset->ToList());
    return presets;
}

void LoadSaved(int profile, std::vector<std::vector<int>> skills, std::vector<int> necklaces, std::vector<int> pets) {
    DbUserEquip::Rows saved;
    saved.push_back(std::make_unique<DbUserEquip>(0, 101, 202, skills, necklaces, pets, 7, 8, 9, profile));
    DbUserEquip().Set(std::move(saved));
}

TEST(DbUserEquip, NewPlayerWearsNothing) {
    DbUserEquip().Set(std::nullopt);
    const DbUserEquip& row = Row();
    for (const auto* none : {&row.Weapon, &row.Accessory, &row.Title, &row.BodyCostume, &row.WeaponCostume}) {
        EXPECT_EQ(none->Value(), 0);
    }
    EXPECT_EQ(Presets(row), std::vector<std::vector<int>>(5, std::vector<int>(4, -1)));
    EXPECT_EQ(row.Necklaces.ToList(), std::vector<int>(7, -1));
    EXPECT_EQ(row.Pets.ToList(), std::vector<int>(4, -1));
    EXPECT_EQ(row.Profile.Value(), 1);
}

TEST(DbUserEquip, ASavedProfileOfZeroLoadsAsTheFirstPicture) {
    // A saved 0 becomes 1, while 1 and 4 stay as they were.
    for (const auto& [saved, loaded] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{4, 4}}) {
        LoadSaved(saved, std::vector<std::vector<int>>(5, {1, 2, 3, 4}), std::vector<int>(7, 5), {6, 6, 6, 6});
        EXPECT_EQ(Row().Profile.Value(), loaded) << saved;
        EXPECT_EQ(Row().Weapon.Value(), 101);
        EXPECT_EQ(Row().WeaponCostume.Value(), 9);
    }
}

TEST(DbUserEquip, SavedSlotListsKeepTheirValuesAndGainMissingSlots) {
    LoadSaved(2, {{11, 12}, {21, 22, 23, 24, 25}}, {3}, {});
    // A two-skill preset is padded with -1 to four slots, a five-skill one is not cut, and absent
    // presets are added up to five.
    EXPECT_EQ(Presets(Row()), (std::vector<std::vector<int>>{
                                  {11, 12, -1, -1}, {21, 22, 23, 24, 25}, {-1, -1, -1, -1}, {-1, -1, -1, -1},
                                  {-1, -1, -1, -1}}));
    EXPECT_EQ(Row().Necklaces.ToList(), (std::vector<int>{3, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(Row().Pets.ToList(), std::vector<int>(4, -1));

    // Every slot, added or saved, announces as the row's.
    int announced = 0;
    auto subscription = Row().AnyValueChanged.Subscribe([&](auto&, const Data::DbEventArgs& e) {
        EXPECT_EQ(e.Id, 0);
        ++announced;
    });
    // Both writes hit slots that padding added: preset 0 was saved with two skills and the pets
    // with none. The two writes raise four announcements in total.
    Row().Skills[0]->SetValue(3, 77);
    Row().Pets.SetValue(2, 5);
    EXPECT_EQ(announced, 4);
}

}  // namespace
