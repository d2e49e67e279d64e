#pragma once

#include <string>

#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Text;
}

namespace UIs {

// The chance of each grade for a summon kind at a summon level, starting at the player's level,
// with arrows to browse the others. It only reads.
class UI_SummonProbability : public UIBases::UI_Popup {
public:
    static constexpr int kTitleText = 210286;
    static constexpr int kLevelText = 210100;
    // The necklace chances stop at this level.
    static constexpr int kNecklaceTopLevel = 10;
    // The level shown as "21+": the chances of every level from there on.
    static constexpr int kOpenEndedLevel = 21;

    IDLE_BIND_ENUM(Texts, T_SummonProbability, T_Level, T_Probability0, T_Probability1, T_Probability2,
                   T_Probability3, T_Probability4, T_Probability5, T_Probability6)
    IDLE_BIND_ENUM(GameObjects, B_Next, B_Prev)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>,
                                          UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();
    // A per-million weight as a percentage text: 500000 is "50%", 25 is "0.0025%".
    static std::string PercentText(int weight);

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void Set(Data::SummonType summonType);
    // The refresh.
    void Set();
    void MoveLevel(int add);

    int curLevel() const { return curLevel_; }

private:
    int TopLevel() const;

    Data::SummonType summonType_ = Data::SummonType::Weapon;
    int curLevel_ = 1;
};

}  // namespace UIs
