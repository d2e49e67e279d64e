#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/guide/GuideScreens.h"

namespace engine {
class Sprite;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Summon_Item;

// The summon popup of the bottom menu: a card per summon kind, the tabs that choose how every
// card pays (diamonds or the kind's tickets) and the count of each kind's ticket.
class UI_Summon : public UIBases::UI_Popup, public IGuideScreen {
public:
    GuideScreen GuideKind() const override { return GuideScreen::Summon; }
    static constexpr const char* kCardParent = "G_SummonParent";
    static constexpr const char* kTabSprite = "UI_TAB_Btn";
    static constexpr const char* kSelectedTabSprite = "UI_TAB_Btn_Selected";
    static constexpr float kTabHeight = 22.83f;
    static constexpr float kSelectedTabHeight = 7.92f;

    IDLE_BIND_ENUM(Texts, T_WeaponSummonTicket, T_AccessorySummonTicket, T_SkillSummonTicket, T_RelicSummonTicket,
                   T_NecklaceSummonTicket)
    IDLE_BIND_ENUM(Images, B_DiaTab, B_TicketTab)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTabClicked(Images clicked);
    std::optional<Images> curOpened() const { return curOpened_; }
    const std::vector<UI_Summon_Item*>& items() const { return items_; }

private:
    // The ticket text of each kind, in SummonType order.
    void WhenTicketChanged(Data::SummonType type);
    void MakeCards();
    void MakeTicketWatchers();
    void PlaceTab(Images tab, bool selected);

    std::array<std::unique_ptr<Utils::EventsManager>, 5> ticketHandlers_;
    std::optional<Images> curOpened_;
    std::array<const engine::Sprite*, 2> tabSprites_{};
    std::vector<UI_Summon_Item*> items_;
};

}  // namespace UIs
