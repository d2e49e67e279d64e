/*
 * Fits the shared ground reward list to the unlimited ground. UnlimitedGround is never
 * instantiated here; it is a set of static members and a reward type that the row and list classes
 * hand to their base templates.
 */
#pragma once

#include <string>

#include "data/DbDungeonRewards.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/world/dungeon/GroundRewardList.h"

namespace UIs {

// The unlimited ground's level rewards: the stages climbed are received.
struct UnlimitedGround {
    using Reward = Data::DbUnlimitedGroundReward;
    // The last part of the path is also the name passed to DeclareRow below, so a rename touches
    // both.
    static constexpr const char* kRowTemplate = "Prefabs/UI/SubItem/UI_UnlimitedGroundReward_Item";
    // Id of the localized format that LevelInfo fills with the stage's power.
    static constexpr int kInfoText = 917000;
    static int Reached();
    // The recommended power of the stage.
    static std::string LevelInfo(int level);
};

using UnlimitedGroundRewardItem = GroundRewardItem<Data::DbUnlimitedGroundReward>;

class UI_UnlimitedGroundReward_Item final : public GroundRewardRow<UnlimitedGround> {
public:
    static engine::ScreenDecl Declaration() { return DeclareRow("UI_UnlimitedGroundReward_Item"); }
};

// The base receives this class as its first template argument and can so read its static members
// at compile time.
class UI_UnlimitedGroundReward final
    : public GroundRewardList<UI_UnlimitedGroundReward, UnlimitedGround, UI_UnlimitedGroundReward_Item> {
public:
    IDLE_BIND_ENUM(Scrolls, V_UnlimitedGroundReward)
    using Bindings = UIBases::BindingList<UIBases::Binds<Features::DynamicScrollRect, Scrolls>>;
    static constexpr Scrolls kScroll = Scrolls::V_UnlimitedGroundReward;
};

}  // namespace UIs
