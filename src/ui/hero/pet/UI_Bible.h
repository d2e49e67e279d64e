#pragma once

#include <memory>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbBibleLevel;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// The companion book unit's level panel of the pet popup: the level, attack and HP now and at the
// next level, the HP bonus of the equipped pets, and the button that buys the next level with pet
// growth stones, once per tap and repeatedly while held.
class UI_Bible : public UIBases::UI_Base {
public:
    static constexpr int kLastLevelText = 210239;
    static constexpr const char* kNextColor = "<color=#FFD53B> >> ";
    static constexpr const char* kLackColor = "<color=#FF4940>";

    IDLE_BIND_ENUM(Texts, T_Level, T_Attack, T_Hp, T_GrowthCost, T_HpPlus)
    IDLE_BIND_ENUM(Images, B_Growth)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();
    // The value now, and the next level's in colour when there is one.
    static std::string IncreaseText(std::int64_t current, const std::int64_t* next);

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // A next level exists and the stones pay for it.
    bool GrowthCondition() const;
    // Buys one level.
    void Growth();

    void WhenEquipChanged();
    void WhenLevelChanged();
    void WhenStoneChanged();

private:
    // Read from the live level each time, so a purchase always pays the price of the level it buys.
    static const Data::DbBibleLevel* NextRow();
    engine::ui::Text* TextOf(Texts text) const;

    std::unique_ptr<Utils::EventsManager> petGrowthChangeEventManager_;
    std::unique_ptr<Utils::EventsManager> levelChangedEventManager_;
    std::unique_ptr<Utils::EventsManager> equipChangedEventManager_;
    engine::Handle<UIBases::UI_EventHandler> longClickBtn_;
};

}  // namespace UIs
