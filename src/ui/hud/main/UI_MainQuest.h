#pragma once

#include <vector>

#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace UIs {

// The main-quest banner of the left column: the current main or guide quest, its progress and
// reward, and a tap that claims the reward once the goal is reached. It removes itself when the
// chain has run through all its loops.
class UI_MainQuest : public UIBases::UI_Base {
public:
    // The number in front of a guide quest's name is its id less this.
    static constexpr int kGuideNumberBase = 10000;

    IDLE_BIND_ENUM(Texts, T_RewardCount, T_Name, T_Count)
    IDLE_BIND_ENUM(Images, IMG_Reward)
    IDLE_BIND_ENUM(GameObjects, IMG_Glow, IMG_Hand)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    virtual void OnLanguageChanged();

    void WhenQuestChanged();
    void WhenCountChanged();

private:
    void Claim();
    void RemoveBanner();

    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace UIs
