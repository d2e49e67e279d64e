#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"
#include "rules/WalletParts.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class ShineEffect;
class Text;
}  // namespace engine::ui

namespace UIs {

// One card of the summon popup: the first two products of a kind with their costs, the kind's
// summon level with its exp bar and, for weapons, accessories and skills, the level-reward claim.
class UI_Summon_Item : public UIBases::UI_Base {
public:
    static constexpr int kLevelText = 210041;

    // Children read by name.
    static constexpr const char* kName = "T_Name";
    static constexpr const char* kBonus = "B_Bonus";
    static constexpr const char* kProbability = "B_Probability";
    static constexpr const char* kLockIcon = "IMG_LockIcon";

    IDLE_BIND_ENUM(Images, B_Summon1, B_Summon2, B_Reward, IMG_Exp, IMG_Cost1, IMG_Cost2)
    IDLE_BIND_ENUM(Texts, T_CostSummon1, T_CostSummon2, T_Summon1Count, T_Summon2Count, T_Level, T_Exp)
    IDLE_BIND_ENUM(Animators, B_Reward)
    IDLE_BIND_ENUM(Shines, B_Reward)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::Animator, Animators>,
                             UIBases::Binds<engine::ui::ShineEffect, Shines>>;

    static engine::ScreenDecl Declaration();
    // The lock of the kind's product buttons; none for weapons.
    static std::optional<Data::LockType> LockOf(Data::SummonType type);
    // Weapons, accessories and skills have a level reward and a bonus list.
    static bool HaveBonus(Data::SummonType type);

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetInfo(Data::SummonType summonType);
    void SetSummonCurrency(int currency);
    bool Condition(int summonTypeIdx) const;
    void Summon(int summonNumber);
    bool RewardCondition() const;
    void GetReward();
    void OpenBonusInfo();
    void OpenProbabilityInfo();
    bool HaveBonus() const { return HaveBonus(summonType_); }
    void WhenCurrencyChanged();
    void WhenSummonExpChanged();
    void OnLanguageChanged();

    Data::SummonType summonType() const { return summonType_; }
    int summonCurrency() const { return summonCurrency_; }

private:
    Controller::SummonCurrency PaidWith() const { return static_cast<Controller::SummonCurrency>(summonCurrency_); }
    engine::ui::Text* TextAt(Texts member) const { return Get<engine::ui::Text>(member); }
    engine::ui::Image* ImageAt(Images member) const { return Get<engine::ui::Image>(member); }
    void BindProducts();
    void BindProduct(Images button, int summonNumber);
    void MakeCurrencyWatcher();
    void MakeExpWatcher();

    std::unique_ptr<Utils::EventsManager> currencyEventHandler_;
    std::unique_ptr<Utils::EventsManager> expEventHandler_;
    Data::SummonType summonType_ = Data::SummonType::Weapon;
    int summonCurrency_ = 0;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
