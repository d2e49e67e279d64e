#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "data/UIField.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbBook;
}
namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
}

namespace UIs {

class UI_Book_Item;
class UI_EquipPet;

// The pet popup of the bottom menu, in three tabs: Pet (every pet, the four active-pet slots and
// the book unit's level), Book (the books held) and Synthetic.
class UI_PetInventory : public UIBases::UI_Popup {
public:
    static constexpr float kClosedTabY = 22.83f;
    static constexpr float kOpenTabY = 7.92f;
    static constexpr const char* kClosedTabSprite = "UI_TAB_Btn";
    static constexpr const char* kOpenTabSprite = "UI_TAB_Btn_Selected";
    static constexpr const char* kPetParentPath = "Panel/V_Pet/G_PetScroll/Viewport/G_PetParent";
    static constexpr const char* kDimmedPath = "IMG_Dimmed";

    IDLE_BIND_ENUM(GameObjects, V_Pet, V_Book, IMG_BookBadge, T_NoBook, V_Synthetic, G_BookParent)
    // The tab buttons; their order is the tabs' order.
    IDLE_BIND_ENUM(Images, B_PetTab, B_BookTab, B_SyntheticTab)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>,
                                          UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;
    void OnEnable() override;
    void OnDisable() override;

    // The bottom menu's order for the popup; the slot panel draws above it.
    void SetOrder(int order);
    // Scrolls the pet list (true) or the book list back to its top.
    void MoveToTop(bool isPet);
    void OnTabClicked(Images tab);

    UI_EquipPet* EquipUI() const { return equipUI_.Get(); }
    std::optional<Images> CurOpened() const { return curOpened_; }
    // Flipped on every tab change; the guide listens to it.
    Data::UIField<bool> Check{false};

private:
    void AttachPanels();
    void MakeLists();
    void WatchBooks();
    void MakeBookRow(const Data::DbBook& book);
    void RefreshBooks();
    void RefreshBadge();
    void ShowTab(Images tab, bool open);
    engine::GameObject* ViewOf(Images tab) const;

    engine::Handle<UI_EquipPet> equipUI_;
    std::optional<Images> curOpened_;
    const engine::Sprite* tabSprites_[2] = {nullptr, nullptr};
    std::map<Data::CurrencyType, engine::Handle<UI_Book_Item>> books_;
    engine::Handle<engine::GameObject> petParent_;
    std::unique_ptr<Utils::EventsManager> bookEventManager_;
    std::unique_ptr<Utils::EventsManager> bookBadgeEventManager_;
};

}  // namespace UIs
