/*
 * Fits the shared ground reward list to the training ground. TrainingGround gathers what differs,
 * namely the reward type, row template, progress and level text, and the row and list classes pass
 * it to their base templates.
 */
#pragma once

#include <string>

#include "data/DbDungeonRewards.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/dungeon/GroundRewardList.h"

namespace UIs {

// The training ground's level rewards: the levels of this week's best damage are received.
struct TrainingGround {
    using Reward = Data::DbTrainingGroundReward;
    // Ends in the name the row class gives to DeclareRow, so the two change together.
    static constexpr const char* kRowTemplate = "Prefabs/UI/SubItem/UI_TrainingGroundReward_Item";
    // Id of the localized format that LevelInfo fills with the level's damage.
    static constexpr int kInfoText = 210377;
    static int Reached();
    // The damage that reaches the level.
    static std::string LevelInfo(int level);
};

using TrainingGroundRewardItem = GroundRewardItem<Data::DbTrainingGroundReward>;

class UI_TrainingGroundReward_Item final : public GroundRewardRow<TrainingGround> {
public:
    static engine::ScreenDecl Declaration() { return DeclareRow("UI_TrainingGroundReward_Item"); }
};

// Names itself as the first template argument, which lets the base reach this class's static
// members without virtual calls.
class UI_TrainingGroundReward final
    : public GroundRewardList<UI_TrainingGroundReward, TrainingGround, UI_TrainingGroundReward_Item> {
public:
    IDLE_BIND_ENUM(Scrolls, V_TrainingGroundReward)
    using Bindings = UIBases::BindingList<UIBases::Binds<Features::DynamicScrollRect, Scrolls>>;
    static constexpr Scrolls kScroll = Scrolls::V_TrainingGroundReward;
};

}  // namespace UIs
