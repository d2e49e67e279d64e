#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbNecklace;
class DbUserNecklace;
}  // namespace Data
namespace engine::ui {
class Text;
}

namespace UIs {

class UI_Star;

// One necklace of the necklace grid, owned or not: level, copies, stars and the equipped mark.
// A tap on an owned one opens its growth popup.
class UI_Necklace_Item : public UIBases::UI_Base {
public:
    // Children read by path.
    static constexpr const char* kGrade = "T_Grade";
    static constexpr const char* kNecklace = "IMG_Necklace";
    static constexpr const char* kGradeFrame = "IMG_Grade";
    static constexpr const char* kBadge = "IMG_Badge";
    static constexpr const char* kStars = "G_AwakeningStar";

    IDLE_BIND_ENUM(Texts, T_Level, T_Count)
    IDLE_BIND_ENUM(GameObjects, IMG_Equip, IMG_DontHave)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLanguageChanged();

    void SetInfo(const Data::DbNecklace& row);
    void WhenNecklaceChanged();
    void WhenEquipChanged();

    const Data::DbUserNecklace* necklace() const { return necklace_; }

private:
    std::unique_ptr<Utils::EventsManager> necklaceEventsManager_;
    std::unique_ptr<Utils::EventsManager> equipEventHandler_;
    Data::DbUserNecklace* necklace_ = nullptr;
    engine::Handle<UI_Star> starUI_;
    engine::Subscription languageWatch_;
};

}  // namespace UIs
