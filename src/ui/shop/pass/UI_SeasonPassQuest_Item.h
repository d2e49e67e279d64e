#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbSeasonPassQuest;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One season quest of the pass popup: its counter against its goal, and the claim of its season
// points once the goal is reached.
class UI_SeasonPassQuest_Item : public UIBases::UI_Base {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/SubItem/UI_SeasonPassQuest_Item";
    static constexpr std::int32_t kGetText = 210147;
    static constexpr std::int32_t kNotYetText = 210148;

    // The progress bar is scaled through its object's transform.
    IDLE_BIND_ENUM(GameObjects, IMG_Badge, B_GetReward, IMG_Complete, IMG_Process)
    IDLE_BIND_ENUM(Texts, T_Name, T_Reward, T_Progress, T_Get)
    IDLE_BIND_ENUM(Images, B_GetReward)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();
    // The progress text: the counter (the goal once claimed), a slash and the goal.
    static std::string ProgressText(std::int32_t counter, std::int32_t goal);

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // Called once, right after the row is made.
    void SetInfo(const Data::DbSeasonPassQuest& quest);
    bool Condition() const;
    void OnGetButtonClicked();
    void UnuseIt();
    void OnLanguageChanged();

private:
    // The quest's counter in the season record; none without a running season.
    std::int32_t Counter() const;
    void WhenQuestChanged();

    std::unique_ptr<Utils::EventsManager> questEventManager_;
    const Data::DbSeasonPassQuest* quest_ = nullptr;
    engine::Vector3 progressVector_{1, 1, 1};
    engine::Subscription localeChanged_;
};

}  // namespace UIs
