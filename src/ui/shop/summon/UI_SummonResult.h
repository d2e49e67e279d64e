#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "rules/WalletParts.h"

namespace Data {
class DbNecklace;
class DbRelic;
class DbSkill;
}  // namespace Data
namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class ShineEffect;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_SummonResult_Item;

// The popup that reveals what a summon drew, slot after slot, and summons again: the four
// products of the kind, paid in diamonds or the kind's tickets, and an automatic mode that
// repeats the last product after every reveal while it can be paid.
class UI_SummonResult : public UIBases::UI_Popup {
public:
    static constexpr const char* kSummon11 = "Summon11";
    static constexpr const char* kSummon33 = "Summon33";
    static constexpr const char* kContinue = "B_Continue";
    static constexpr const char* kChange = "B_Change";
    static constexpr const char* kSlotParent = "Summoned";
    static constexpr float kRevealEnd = 0.5f;

    IDLE_BIND_ENUM(GameObjects, IMG_CheckIcon, IMG_Arrow)
    IDLE_BIND_ENUM(Texts, T_CostSummon1, T_CostSummon2, T_CostSummon3, T_CostSummon4, T_Summon1Count,
                   T_Summon2Count, T_Summon3Count, T_Summon4Count, T_Currency)
    IDLE_BIND_ENUM(Images, B_Close, B_Summon1, B_Summon2, B_Summon3, B_Summon4, IMG_Currency, IMG_Change, IMG_Cost1,
                   IMG_Cost2, IMG_Cost3, IMG_Cost4)
    IDLE_BIND_ENUM(Shines, B_Summon3, B_Summon4)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                                          UIBases::Binds<engine::ui::Text, Texts>,
                                          UIBases::Binds<engine::ui::Image, Images>,
                                          UIBases::Binds<engine::ui::ShineEffect, Shines>>;

    static engine::ScreenDecl Declaration();
    // Each value with how often it occurs, in the order of first appearance.
    template <class T>
    static std::vector<std::pair<T, int>> ListToDictionary(const std::vector<T>& list);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    bool CanClose() override { return !isSummoning_ && !isContinue_; }

    void SetResult(bool isWeapon, const std::vector<Data::FullGradeType>& summons, int summonNumber,
                   int summonCurrency);
    void SetResult(const std::vector<const Data::DbSkill*>& summons, int summonNumber, int summonCurrency);
    void SetResult(const std::vector<const Data::DbRelic*>& summons, int summonNumber, int summonCurrency);
    void SetResult(const std::vector<const Data::DbNecklace*>& summons, int summonNumber, int summonCurrency);

    void TrySummon(int summonNumber);
    bool Condition(int idx) const;
    bool SummonCondition(int summonNumber) const;
    void ChangeContinue();
    void ChangeSummonCurrency();
    void EnablingButton();
    void AdjustSummonCurrency();
    void SetButtonInfo();
    void SetCurrency();
    // Hides the slots from `from` on and ends the reveal half a second after the last slot starts.
    void Disabling(int from);

    bool isSummoning() const { return isSummoning_; }
    bool isContinue() const { return isContinue_; }
    Data::SummonType summonType() const { return summonType_; }
    int summonCurrency() const { return summonCurrency_; }
    const std::vector<UI_SummonResult_Item*>& slots() const { return summoned_; }

private:
    Controller::SummonCurrency PaidWith() const { return static_cast<Controller::SummonCurrency>(summonCurrency_); }
    void BindButtons();
    void MakeSlots();
    // Steps 1 to 4 of every result: the state, the buttons and the opening animation.
    void BeginResult(Data::SummonType type, int summonNumber, int summonCurrency);
    template <class Row>
    void SetRowResult(Data::SummonType type, const std::vector<const Row*>& summons, int summonNumber,
                      int summonCurrency);
    // Shows one slot per draw (products 0 and 1) or per distinct result with its count; answers
    // how many slots it filled.
    template <class T, class Show>
    int FillSlots(const std::vector<T>& summons, int summonNumber, Show show);
    void EndSummon();
    engine::Routine EndAfter(float seconds);

    std::vector<UI_SummonResult_Item*> summoned_;
    engine::Animator* animator_ = nullptr;
    bool isContinue_ = false;
    bool isSummoning_ = false;
    Data::SummonType summonType_ = Data::SummonType::Weapon;
    int recentSummonNumber_ = 0;
    int summonCurrency_ = 0;
};

template <class T>
std::vector<std::pair<T, int>> UI_SummonResult::ListToDictionary(const std::vector<T>& list) {
    std::vector<std::pair<T, int>> counted;
    for (const T& value : list) {
        auto found = std::find_if(counted.begin(), counted.end(), [&](const auto& entry) { return entry.first == value; });
        if (found == counted.end()) {
            counted.emplace_back(value, 1);
        } else {
            ++found->second;
        }
    }
    return counted;
}

}  // namespace UIs
