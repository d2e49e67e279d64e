#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Data {
class DbTitle;
class DbUserTitle;
}  // namespace Data
namespace UIBases {
class UI_EventHandler;
}

namespace UIs {

// One title of the title tab: locked with its progress (a secret one hides its goal), obtainable,
// owned with its level and stat, or at its top level. Owned titles can be worn and raised.
class UI_Title_Item : public UIBases::UI_Base {
public:
    static constexpr int kMaxLevelReachedText = 210047;
    static constexpr int kWearText = 210048;
    static constexpr int kWornText = 210049;
    static constexpr int kSecretGoalText = 210050;
    static constexpr int kGoalText = 210051;
    static constexpr int kNextGoalText = 210248;
    static constexpr int kObtainedToast = 200012;
    static constexpr const char* kWearSprite = "UI_DefaultButton_round";
    static constexpr const char* kWornSprite = "UI_DefaultButton_round3";

    IDLE_BIND_ENUM(Texts, T_Cost, T_MaxLevel, T_LevelName, T_Stat, T_Goal, T_Equip, T_LevelUpGoal)
    IDLE_BIND_ENUM(GameObjects, B_Unlock, B_Equip, IMG_Equip, IMG_Get, IMG_Badge, Progress)
    IDLE_BIND_ENUM(Images, IMG_ProgressBar, B_LevelUp, B_Equip)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLanguageChanged();

    void SetInfo(const Data::DbTitle& title);
    void SetStatus();
    void GetTitle();
    void EquipTitle();
    void LevelUp();
    void Reorder(int index);
    bool GetCondition() const;
    bool LevelUpCondition() const;
    // An owned title can be worn; the worn one can always be taken off.
    bool EquipCondition() const;

private:
    bool Owned() const;
    void SetLockedStatus();

    std::unique_ptr<Utils::EventsManager> levelEventsManager_;
    const Data::DbTitle* title_ = nullptr;
    Data::DbUserTitle* info_ = nullptr;
    engine::Handle<UIBases::UI_EventHandler> longClickBtn_;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
