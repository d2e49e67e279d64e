/*
 * Declares the data of one summon bonus line and the pooled row that draws it. UI_SummonBonus
 * builds the structs by position, so the order of their fields must match its initializer lists.
 */
#pragma once

#include <cstdint>

#include "core/DynamicScrollObject.h"
#include "data/Enums.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One line of the summon bonus list: what claiming a summon level pays and the exp it needs.
struct SummonBonusItem {
    // Set on the highest level; the row then changes its title and drops the info text and gift
    // icon.
    bool isLast = false;
    Data::CurrencyType type = Data::CurrencyType::Weapon;
    std::int32_t level = 0;
    // Holds the summon exp the level needs, whatever the name suggests.
    std::int32_t dia = 0;
    std::int32_t getId = 0;  // 0 when the reward is no item
    std::int32_t getCount = 0;
};

// Keeps no copy of the bonus; what it shows lives in the widgets until the next update.
class UI_SummonBonus_Item : public Features::DynamicScrollObject<SummonBonusItem> {
public:
    static constexpr int kLastTitleText = 210267;
    static constexpr int kTitleText = 210100;
    static constexpr int kInfoText = 210101;

    // Child names in the template, used by both Declaration and Awake.
    static constexpr const char* kGiftIcon = "IMG_GiftIcon";
    static constexpr const char* kTitle = "T_LevelTitle";
    static constexpr const char* kLevel = "T_LevelInfo";
    static constexpr const char* kGrade = "IMG_Grade";
    static constexpr const char* kEquipmentReward = "IMG_EquipmentReward";
    static constexpr const char* kReward = "IMG_Reward";
    static constexpr const char* kCount = "T_Count";
    static constexpr const char* kGradeText = "T_Grade";

    static engine::ScreenDecl Declaration();

    void Awake() override;
    void UpdateScrollObject(const SummonBonusItem& bonus, int index) override;

private:
    // Filled by Awake; a handle stays empty if the template lacks that child.
    engine::Handle<engine::GameObject> giftIcon_;
    engine::Handle<engine::ui::Text> titleText_;
    engine::Handle<engine::ui::Text> levelText_;
    engine::Handle<engine::ui::Image> gradeImg_;
    engine::Handle<engine::ui::Image> equipmentRewardImg_;
    engine::Handle<engine::ui::Image> rewardImg_;
    engine::Handle<engine::ui::Text> countText_;
    engine::Handle<engine::ui::Text> gradeText_;
};

}  // namespace UIs
