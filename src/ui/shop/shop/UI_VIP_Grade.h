#pragma once

#include "core/UI_Popup.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace UIs {

// The three VIP tiers, each with its grade table.
enum class VIP { VIP = 0, VVIP = 1, SVIP = 2 };

// Every grade of one VIP tier with what it gives; information only.
class UI_VIP_Grade : public UIBases::UI_Popup {
public:
    static constexpr int kVipTitle = 216025;
    static constexpr int kVVipTitle = 216026;
    static constexpr int kSVipTitle = 216027;
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr const char* kScrollView = "V_Adgift/Scroll View";

    IDLE_BIND_ENUM(Texts, T_VIP)
    IDLE_BIND_ENUM(Objects, IMG_Bg, G_Parent, V_Adgift)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    // The rows go back to their pool, so the next opening starts from an empty list.
    void WhenPopupClosed() override;

    // A VIP value as int; any other value lists nothing.
    void Set(int index);

private:
    template <class Row>
    void MakeRows(int titleId);

    engine::Handle<engine::GameObject> gParent_;
    engine::Handle<engine::ui::ScrollRect> scrollRect_;
};

}  // namespace UIs
