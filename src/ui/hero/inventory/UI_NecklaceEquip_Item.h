#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "data/Enums.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbUserNecklace;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Star;

// The equip slot of one necklace grade: the necklace worn there, or an empty mark whose badge
// pulses while some necklace of the grade is owned. A tap opens the worn necklace's popup.
class UI_NecklaceEquip_Item : public UIBases::UI_Base {
public:
    static constexpr int kEmptySlotText = 200062;
    static constexpr const char* kStars = "Have/G_AwakeningStar";

    IDLE_BIND_ENUM(Texts, T_Level, T_Count, T_Grade)
    IDLE_BIND_ENUM(GameObjects, Have, T_Empty, IMG_Badge)
    IDLE_BIND_ENUM(Images, IMG_Necklace, IMG_Grade)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void Set(Data::GradeType grade);
    void WhenEquipChanged();
    void CheckCanEquipAnything();
    void ShowNecklaceInfo();

    const Data::DbUserNecklace* necklace() const { return necklace_; }

private:
    void SetNecklace(Data::DbUserNecklace* necklace);
    void WhenNecklaceChanged();
    void Show(GameObjects member, bool shown) const;

    std::unique_ptr<Utils::EventsManager> necklaceEventsManager_;
    std::unique_ptr<Utils::EventsManager> equipEventHandler_;
    std::unique_ptr<Utils::EventsManager> checkCanEquipEventHandler_;
    Data::GradeType grade_{};
    Data::DbUserNecklace* necklace_ = nullptr;
    engine::Handle<UI_Star> starUI_;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
