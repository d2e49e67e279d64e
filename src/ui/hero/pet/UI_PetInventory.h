#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/EventsManager.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "data/UIField.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/guide/GuideScreens.h"

namespace Data {
class DbBook;
class DbUserPet;
}  // namespace Data
namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

class UI_Book_Item;
class UI_EquipPet;
class UI_PetSyntheticResult;
class UI_Pet_MessageBox;
class UI_Star;

// The pet popup of the bottom menu, in three tabs: Pet (every pet, the four active-pet slots and
// the book unit's level), Book (the books held) and Synthetic (two owned pet copies made into
// one new pet).
class UI_PetInventory : public UIBases::UI_Popup, public IGuideScreen, public IGuideList {
public:
    GuideScreen GuideKind() const override { return GuideScreen::PetInventory; }
    Data::UIField<bool>* CheckField() override { return &Check; }
    UIBases::UI_Base* ShownDetail() const override { return nullptr; }
    static constexpr float kClosedTabY = 22.83f;
    static constexpr float kOpenTabY = 7.92f;
    static constexpr const char* kClosedTabSprite = "UI_TAB_Btn";
    static constexpr const char* kOpenTabSprite = "UI_TAB_Btn_Selected";
    static constexpr const char* kPetParentPath = "Panel/V_Pet/G_PetScroll/Viewport/G_PetParent";
    static constexpr const char* kHavePetParentPath = "Panel/V_Synthetic/G_HavePetScroll/Viewport/G_HavePetParent";
    static constexpr const char* kDimmedPath = "IMG_Dimmed";
    static constexpr int kSyntheticSlots = 2;
    static constexpr int kConfirmText = 210483;
    static constexpr int kEmptySlotToast = 210519;
    static constexpr int kTooFewCopiesToast = 210520;

    IDLE_BIND_ENUM(GameObjects, V_Pet, V_Book, IMG_BookBadge, T_NoBook, V_Synthetic, G_BookParent, IMG_SelectCover,
                   ActivePet_0, ActivePet_1, B_SyntheticBG_0, B_SyntheticBG_1, B_Synthestic, UI_MessageBox,
                   UI_SyntheticResult, T_NoItem)
    // The tab buttons first, in the tabs' order.
    IDLE_BIND_ENUM(Images, B_PetTab, B_BookTab, B_SyntheticTab, IMG_Grade_0, IMG_Grade_1, IMG_Pet_0, IMG_Pet_1)
    IDLE_BIND_ENUM(Texts, T_Count_0, T_Count_1, T_Grade_0, T_Grade_1, T_Level_0, T_Level_1)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::ui::Text, Texts>>;
    // The star row of input slot 0 or 1.
    static std::string StarPath(int slot) {
        const std::string n = std::to_string(slot);
        return "Panel/V_Synthetic/B_SyntheticBG_" + n + "/ActivePet_" + n + "/G_AwakeningStar_" + n;
    }

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;
    void OnEnable() override;
    void OnDisable() override;

    // The bottom menu's order for the popup; the slot panel draws above it.
    void SetOrder(int order);
    // Scrolls the pet list (true) or the book list back to its top.
    void MoveToTop(bool isPet) override;
    void OnTabClicked(Images tab);

    // Synthesis: a touched input slot waits for a pet from the list of owned pets.
    void OnSelected(int slot);
    void OnNonSelected();
    // A row's pick for the slot being chosen; refused with a toast without enoughCount.
    void SeletedPetSynthetic(Data::DbUserPet& pet, bool enoughCount);
    // Asks to confirm a synthesis of the two chosen pets.
    void OnSynthetic();
    // Each chosen pet loses a copy and one copy of a pet drawn from their grades is granted.
    void SyntheticProcess();
    void ClearSelected();
    // Rebuilds the list of owned pets.
    void WhenGetOrSyntheticPet();
    bool IsSyntheticSelect() const { return isSyntheticSelect_; }
    // The pet fills an input slot.
    bool IsSelectedPet(const Data::DbUserPet& pet) const;
    const Data::DbUserPet* SelectedPet(int slot) const { return selectedPets_.at(static_cast<std::size_t>(slot)); }

    UI_EquipPet* EquipUI() const { return equipUI_.Get(); }
    UI_Pet_MessageBox* MessageBoxUI() const { return messageBoxUI_.Get(); }
    UI_PetSyntheticResult* ResultUI() const { return resultUI_.Get(); }
    std::optional<Images> CurOpened() const { return curOpened_; }
    // Flipped on every tab change; the guide listens to it.
    Data::UIField<bool> Check{false};

private:
    void AttachPanels();
    void SetUpSynthesis();
    void ShowSyntheticSlot(int slot, bool shown);
    void HideSynthesisPanels();
    void MakeLists();
    void WatchBooks();
    void MakeBookRow(const Data::DbBook& book);
    void RefreshBooks();
    void RefreshBadge();
    void ShowTab(Images tab, bool open);
    engine::GameObject* ViewOf(Images tab) const;

    engine::Handle<UI_EquipPet> equipUI_;
    engine::Handle<UI_Pet_MessageBox> messageBoxUI_;
    engine::Handle<UI_PetSyntheticResult> resultUI_;
    std::optional<Images> curOpened_;
    const engine::Sprite* tabSprites_[2] = {nullptr, nullptr};
    std::map<Data::CurrencyType, engine::Handle<UI_Book_Item>> books_;
    engine::Handle<engine::GameObject> petParent_;
    engine::Handle<engine::GameObject> havePetParent_;
    std::unique_ptr<Utils::EventsManager> bookEventManager_;
    std::unique_ptr<Utils::EventsManager> bookBadgeEventManager_;
    // Rebuilds the synthesis list each time the popup shows again.
    std::unique_ptr<Utils::EventsManager> petEventManager_;
    int syntheticNum_ = 0;
    bool isSyntheticSelect_ = false;
    std::array<Data::DbUserPet*, kSyntheticSlots> selectedPets_{};
    std::array<engine::Handle<UI_Star>, kSyntheticSlots> syntheticStars_{};
};

}  // namespace UIs
