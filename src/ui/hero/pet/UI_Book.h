#pragma once

#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/guide/GuideScreens.h"

namespace Data {
class DbBook;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// A book kind held: what its books give, and the button that places one on a free shelf or, for a
// book without a wait, opens every copy at once.
class UI_Book : public UIBases::UI_Popup, public IGuideScreen {
public:
    GuideScreen GuideKind() const override { return GuideScreen::Book; }
    static constexpr int kNoShelfToast = 200021;
    static constexpr int kPlaceText = 210228;
    static constexpr int kOpenAllText = 210229;
    static constexpr const char* kDimmedPath = "IMG_Dimmed";
    static constexpr const char* kUnsealPath = "Panel/B_Unseal";

    IDLE_BIND_ENUM(Texts, T_PetCount, T_PetGrade, T_StoneCount, T_Name, T_Count, T_Time, T_Unseal)
    IDLE_BIND_ENUM(GameObjects, IMG_TimeBg)
    IDLE_BIND_ENUM(Images, IMG_Book)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, GameObjects>,
                             UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    void Set(const Data::DbBook& book);
    void StartUnseal();

private:
    void PlaceOnShelf();
    void OpenAll();
    engine::ui::Text& TextOf(Texts text) const;

    const Data::DbBook* book_ = nullptr;
    // Set once a tap has placed or opened books, until the popup shows again.
    bool isUnsealing_ = false;
};

}  // namespace UIs
