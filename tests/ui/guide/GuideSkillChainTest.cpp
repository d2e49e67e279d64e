#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/DbSkill.h"
#include "ui/hero/inventory/EquipmentFixture.h"
#include "rules/EquipController.h"
#include "ui/hud/guide/UI_Guide_Skill.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserSkill.h"

namespace {

using Controller::EquipController;

// The shipped skills, with what the player owns and equips set by the test.
class GuideSkillChainTest : public EquipmentTest::EquipmentFixture {
protected:
    GuideSkillChainTest() {
        for (std::int32_t preset = 0; preset < Data::DbUserEquip::kSkillPresetCount; ++preset) {
            for (std::int32_t slot = 0; slot < Data::DbUserEquip::kSkillSlotCount; ++slot) {
                EquipController::I().ChangeSkillEquip(slot, Data::DbUserEquip::kEmptySlot, preset);
            }
        }
        Data::DbUserSkill::ForEach([](Data::DbUserSkill& skill) { skill.Have.SetValue(false); });
        const Data::DbSkill* skill = Data::DbSkill::Get([](const Data::DbSkill& row) { return row.PrevId == -1; });
        for (; skill; skill = skill->NextId == -1 ? nullptr : Data::DbSkill::Get(skill->NextId)) chain_.push_back(skill->Id);
    }

    static void Own(std::int32_t id) { Data::DbUserSkill::Get(id)->Have.SetValue(true); }

    std::vector<std::int32_t> chain_;
};

TEST_F(GuideSkillChainTest, TheRowIsTheLastOwnedSkillThatNoPresetHolds) {
    ASSERT_EQ(static_cast<int>(chain_.size()), Data::DbSkill::Count()) << "the rows stand in chain order";
    ASSERT_GE(chain_.size(), 4u);
    // A, B and C, the second to fourth skills: C not owned, B owned and not equipped.
    Own(chain_[1]);
    Own(chain_[2]);
    EXPECT_EQ(UIs::UI_Guide_Skill::GetIdxOfUneuipped(), 2);
    // B now sits in a preset other than the shown one: A is the last one left.
    EquipController::I().ChangeSkillEquip(0, chain_[2], 4);
    EXPECT_EQ(UIs::UI_Guide_Skill::GetIdxOfUneuipped(), 1);
}

TEST_F(GuideSkillChainTest, WithEveryOwnedSkillEquippedTheWalkEndsAtTheFirstRow) {
    Own(chain_[2]);
    EquipController::I().ChangeSkillEquip(1, chain_[2], 0);
    EXPECT_EQ(UIs::UI_Guide_Skill::GetIdxOfUneuipped(), 0);
    // Nothing owned at all.
    Data::DbUserSkill::Get(chain_[2])->Have.SetValue(false);
    EXPECT_EQ(UIs::UI_Guide_Skill::GetIdxOfUneuipped(), 0);
}

}  // namespace
