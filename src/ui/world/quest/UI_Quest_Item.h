#pragma once

#include <memory>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "data/DbReward.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbQuest;
class DbUserQuest;
}  // namespace Data
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The reward toast of quest claims, then the local save of the claim.
void ShowQuestRewards(const std::vector<Data::DbReward>& rewards);

// One daily, weekly or repeat quest of the quest popup: its progress, its reward and the claim.
// A claimed daily or weekly quest shows its completed mark at the end of its list.
class UI_Quest_Item : public UIBases::UI_Base {
public:
    static constexpr int kClaimText = 210147;
    static constexpr int kNotDoneText = 210148;
    static constexpr int kRewardToastText = 210242;

    IDLE_BIND_ENUM(Objects, IMG_Badge, B_GetReward, IMG_Complete)
    IDLE_BIND_ENUM(Texts, T_Name, T_Reward, T_Progress, T_Get)
    // IMG_Process: the progress bar, scaled across by the progress.
    IDLE_BIND_ENUM(Images, B_GetReward, IMG_Process)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLanguageChanged();

    // Binds the row to the quest table's row; a quest the player has no row of shows nothing.
    void SetInfo(const Data::DbQuest& quest);
    void WhenQuestChanged();
    void UpdateBadge();
    // The quest's red dot: it can be claimed.
    bool Condition() const;
    void OnGetButtonClicked();

    const Data::DbUserQuest* Quest() const { return quest_; }

private:
    const Data::DbQuest* meta_ = nullptr;
    Data::DbUserQuest* quest_ = nullptr;
    std::unique_ptr<Utils::EventsManager> questEventManager_;
    std::unique_ptr<Utils::EventsManager> badgeEventManager_;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
