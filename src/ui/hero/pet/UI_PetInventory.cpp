#include "ui/hero/pet/UI_PetInventory.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbBook.h"
#include "data/DbPet.h"
#include "data/DbPetSyncRate.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_Bible.h"
#include "ui/hero/pet/UI_Book_Item.h"
#include "ui/hero/pet/UI_Bookshelf.h"
#include "ui/hero/pet/UI_EquipPet.h"
#include "ui/hero/pet/UI_PetSyntheticResult.h"
#include "ui/hero/pet/UI_Pet_Item.h"
#include "ui/hero/pet/UI_Pet_MessageBox.h"
#include "ui/hero/pet/UI_Pet_Synthetic_Item.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserPet.h"

namespace UIs {
namespace {

using Managers::Base::UIManager;

std::int32_t BookCount(const Data::DbBook& book) {
    return Controller::CurrencyController::I().GetBookModel(book.Id).Value();
}

void SetLocalY(engine::GameObject& object, float y) { object.transform().localPosition.y = y; }

// A row joins its list once set up: it binds its controls while it is still active on its own, and
// the list's view may be hidden.
void Adopt(engine::GameObject& row, engine::GameObject* list) {
    row.SetParent(list, false);
    row.transform().localScale = Define::One;
}

template <class E>
E Nth(E first, int slot) {
    return static_cast<E>(static_cast<int>(first) + slot);
}

// A touch with no press effect and no sound.
void OnTouch(engine::GameObject* control, std::function<void()> action) {
    Utils::Extension::BindEvent(
        control, Functions::TrueCondition, [action = std::move(action)](engine::ui::PointerEventData&) { action(); },
        Utils::UIEffectType::None, false);
}

}  // namespace

engine::ScreenDecl UI_PetInventory::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_PetInventory>(UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(PetParts::kBiblePath),
                     engine::Child<engine::GameObject>(PetParts::kEquipPetPath),
                     engine::Child<engine::GameObject>(PetParts::kBookshelfPath),
                     engine::Child<engine::GameObject>(kDimmedPath),
                     engine::Child<engine::GameObject>(kPetParentPath),
                     engine::Child<engine::GameObject>(kHavePetParentPath)};
    for (int slot = 0; slot < kSyntheticSlots; ++slot)
        decl.children.push_back(engine::Child<engine::GameObject>(StarPath(slot)));
    return decl;
}

bool UI_PetInventory::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    AttachPanels();
    OnTouch(gameObject().FindChild(kDimmedPath), [this] { ClosePopupUI(); });
    SetUpSynthesis();
    tabSprites_[0] = Managers::Manager::Resource()->Load<engine::Sprite>(kClosedTabSprite);
    tabSprites_[1] = Managers::Manager::Resource()->Load<engine::Sprite>(kOpenTabSprite);
    petParent_ = gameObject().FindChild(kPetParentPath);
    havePetParent_ = gameObject().FindChild(kHavePetParentPath);
    Get<engine::GameObject>(GameObjects::V_Book)->SetActive(false);
    Get<engine::GameObject>(GameObjects::V_Synthetic)->SetActive(false);
    MakeLists();
    WatchBooks();
    for (Images tab : {Images::B_PetTab, Images::B_BookTab, Images::B_SyntheticTab}) {
        Utils::Extension::BindEvent(&Get<engine::ui::Image>(tab)->gameObject(), Functions::TrueCondition,
                                    [this, tab](engine::ui::PointerEventData&) { OnTabClicked(tab); });
    }
    petEventManager_ = PetParts::Watch(this, [this] { WhenGetOrSyntheticPet(); });
    OnTabClicked(Images::B_PetTab);
    RefreshBadge();
    WhenGetOrSyntheticPet();
    return true;
}

// Set up while every view is still active, so each panel binds its controls.
void UI_PetInventory::AttachPanels() {
    gameObject().FindChild(PetParts::kBiblePath)->GetOrAddComponent<UI_Bible>()->Init();
    equipUI_ = gameObject().FindChild(PetParts::kEquipPetPath)->GetOrAddComponent<UI_EquipPet>();
    equipUI_->Init();
    gameObject().FindChild(PetParts::kBookshelfPath)->GetOrAddComponent<UI_Bookshelf>()->Init();
    messageBoxUI_ = Get<engine::GameObject>(GameObjects::UI_MessageBox)->GetOrAddComponent<UI_Pet_MessageBox>();
    resultUI_ = Get<engine::GameObject>(GameObjects::UI_SyntheticResult)->GetOrAddComponent<UI_PetSyntheticResult>();
    SetOrder(gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder());
}

void UI_PetInventory::SetUpSynthesis() {
    OnTouch(Get<engine::GameObject>(GameObjects::IMG_SelectCover), [this] { OnNonSelected(); });
    for (int slot = 0; slot < kSyntheticSlots; ++slot) {
        OnTouch(Get<engine::GameObject>(Nth(GameObjects::B_SyntheticBG_0, slot)), [this, slot] { OnSelected(slot); });
        syntheticStars_[static_cast<std::size_t>(slot)] =
            gameObject().FindChild(StarPath(slot))->GetOrAddComponent<UI_Star>();
    }
    OnTouch(Get<engine::GameObject>(GameObjects::B_Synthestic), [this] { OnSynthetic(); });
    selectedPets_ = {};
}

void UI_PetInventory::MakeLists() {
    // Every pet has its row, owned or not, in table order, for as long as the popup lives.
    Data::DbPet::ForEach([this](const Data::DbPet& pet) {
        if (auto* row = Managers::Manager::UI()->MakeSubItem<UI_Pet_Item>(petParent_.Get(), UI_Pet_Item::kTemplateName))
            row->Set(pet);
    });
    Data::DbBook::ForEach([this](const Data::DbBook& book) {
        if (BookCount(book) > 0) MakeBookRow(book);
    });
    Get<engine::GameObject>(GameObjects::T_NoBook)->SetActive(books_.empty());
}

void UI_PetInventory::WatchBooks() {
    std::vector<Utils::WatchedField> counts;
    for (auto* count : Controller::CurrencyController::I().GetAllBookModels()) counts.emplace_back(count);
    bookEventManager_ = PetParts::Watch(
        this, [this] { RefreshBooks(); }, std::move(counts));
    bookBadgeEventManager_ =
        PetParts::Watch(this, [this] { RefreshBadge(); }, {&Controller::BadgeController::Data().Book});
}

void UI_PetInventory::OnEnable() {
    UI_Popup::OnEnable();
    if (bookEventManager_) bookEventManager_->Reconnect(true);
    if (bookBadgeEventManager_) bookBadgeEventManager_->Reconnect(true);
    if (petEventManager_) petEventManager_->Reconnect(true);
}

void UI_PetInventory::OnDisable() {
    if (bookEventManager_) bookEventManager_->Dispose();
    if (bookBadgeEventManager_) bookBadgeEventManager_->Dispose();
    if (petEventManager_) petEventManager_->Dispose();
    UI_Popup::OnDisable();
}

void UI_PetInventory::WhenPopupClosed() {
    if (auto* bottom = Managers::Manager::UI()->GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}

// The panels over the popup follow the order the bottom menu gives it.
void UI_PetInventory::SetOrder(int order) {
    if (UI_EquipPet* slots = equipUI_.Get()) slots->SetOrder(order);
    if (UI_Pet_MessageBox* box = messageBoxUI_.Get()) box->SetOrder(order);
    if (UI_PetSyntheticResult* result = resultUI_.Get()) result->SetOrder(order);
}

void UI_PetInventory::MoveToTop(bool isPet) {
    engine::GameObject* list = isPet ? petParent_.Get() : Get<engine::GameObject>(GameObjects::G_BookParent);
    if (list) SetLocalY(*list, 0);
}

void UI_PetInventory::OnTabClicked(Images tab) {
    if (curOpened_ == tab) return;
    if (curOpened_) ShowTab(*curOpened_, false);
    Check.SetValue(!Check.Value());
    curOpened_ = tab;
    ShowTab(tab, true);
}

engine::GameObject* UI_PetInventory::ViewOf(Images tab) const {
    switch (tab) {
        case Images::B_PetTab: return Get<engine::GameObject>(GameObjects::V_Pet);
        case Images::B_BookTab: return Get<engine::GameObject>(GameObjects::V_Book);
        case Images::B_SyntheticTab: return Get<engine::GameObject>(GameObjects::V_Synthetic);
        default: return nullptr;
    }
}

void UI_PetInventory::ShowTab(Images tab, bool open) {
    engine::ui::Image* button = Get<engine::ui::Image>(tab);
    SetLocalY(button->gameObject(), open ? kOpenTabY : kClosedTabY);
    button->sprite = tabSprites_[open ? 1 : 0];
    ViewOf(tab)->SetActive(open);
    if (!open) return;
    // The slots belong to the Pet tab only.
    if (equipUI_) equipUI_->gameObject().SetActive(tab == Images::B_PetTab);
    HideSynthesisPanels();
    if (tab == Images::B_SyntheticTab) {
        WhenGetOrSyntheticPet();
        // Pets chosen before the tab was left are dropped with the slots that showed them.
        ClearSelected();
    }
}

void UI_PetInventory::HideSynthesisPanels() {
    if (UI_Pet_MessageBox* box = messageBoxUI_.Get(); box && box->IsInit()) box->gameObject().SetActive(false);
    if (UI_PetSyntheticResult* result = resultUI_.Get(); result && result->IsInit()) {
        result->gameObject().SetActive(false);
    }
}

void UI_PetInventory::MakeBookRow(const Data::DbBook& book) {
    auto* row = Managers::Manager::UI()->MakeSubItem<UI_Book_Item>();
    if (!row) return;
    row->Set(book);
    Adopt(row->gameObject(), Get<engine::GameObject>(GameObjects::G_BookParent));
    books_.insert_or_assign(book.Id, engine::Handle<UI_Book_Item>(row));
}

void UI_PetInventory::RefreshBooks() {
    Data::DbBook::ForEach([this](const Data::DbBook& book) {
        const std::int32_t count = BookCount(book);
        auto row = books_.find(book.Id);
        if (count > 0 && row == books_.end()) {
            MakeBookRow(book);
        } else if (count == 0 && row != books_.end()) {
            if (UI_Book_Item* item = row->second.Get()) Managers::Manager::Resource()->Destroy(&item->gameObject());
            books_.erase(row);
        }
    });
    Get<engine::GameObject>(GameObjects::T_NoBook)->SetActive(books_.empty());
}

void UI_PetInventory::RefreshBadge() {
    Get<engine::GameObject>(GameObjects::IMG_BookBadge)->SetActive(Controller::BadgeController::Data().Book.Value());
}

void UI_PetInventory::WhenGetOrSyntheticPet() {
    engine::GameObject* list = havePetParent_.Get();
    if (!list) return;
    std::vector<engine::GameObject*> rows;
    for (std::size_t i = 0; i < list->childCount(); ++i) rows.push_back(list->GetChild(i));
    for (engine::GameObject* row : rows) {
        if (auto* item = row->GetComponent<UI_Pet_Synthetic_Item>()) item->Reset();
        Managers::Manager::Resource()->Destroy(row);
    }
    bool any = false;
    Data::DbUserPet::ForEach([&](const Data::DbUserPet& pet) {
        if (!pet.Have.Value() || pet.Count.Value() <= 0) return;
        auto* row = Managers::Manager::UI()->MakeSubItem<UI_Pet_Synthetic_Item>(nullptr, UI_PetRow::kTemplateName);
        if (!row) return;
        row->Set(*pet.Meta);
        Adopt(row->gameObject(), list);
        any = true;
    });
    Get<engine::GameObject>(GameObjects::T_NoItem)->SetActive(!any);
}

void UI_PetInventory::OnSelected(int slot) {
    isSyntheticSelect_ = true;
    syntheticNum_ = slot;
    Get<engine::GameObject>(GameObjects::IMG_SelectCover)->SetActive(true);
    ShowSyntheticSlot(slot, false);
    selectedPets_.at(static_cast<std::size_t>(slot)) = nullptr;
}

void UI_PetInventory::OnNonSelected() {
    isSyntheticSelect_ = false;
    Get<engine::GameObject>(GameObjects::IMG_SelectCover)->SetActive(false);
}

bool UI_PetInventory::IsSelectedPet(const Data::DbUserPet& pet) const {
    return std::find(selectedPets_.begin(), selectedPets_.end(), &pet) != selectedPets_.end();
}

void UI_PetInventory::SeletedPetSynthetic(Data::DbUserPet& pet, bool enoughCount) {
    OnNonSelected();
    if (!enoughCount) {
        ShowToast(kTooFewCopiesToast);
        return;
    }
    const int slot = syntheticNum_;
    ShowSyntheticSlot(slot, true);
    selectedPets_.at(static_cast<std::size_t>(slot)) = &pet;
    const PetView view{
        Get<engine::ui::Image>(Nth(Images::IMG_Pet_0, slot)), Get<engine::ui::Image>(Nth(Images::IMG_Grade_0, slot)),
        Get<engine::ui::Text>(Nth(Texts::T_Grade_0, slot)), Get<engine::ui::Text>(Nth(Texts::T_Level_0, slot)),
        syntheticStars_.at(static_cast<std::size_t>(slot)).Get()};
    PetParts::ShowPet(view, pet.Meta, pet.Growth.Value(), pet.Awakening.Value());
    EquipmentView::SetText(Get<engine::ui::Text>(Nth(Texts::T_Count_0, slot)), std::to_string(pet.Count.Value()));
}

void UI_PetInventory::ShowSyntheticSlot(int slot, bool shown) {
    Get<engine::GameObject>(Nth(GameObjects::ActivePet_0, slot))->SetActive(shown);
}

void UI_PetInventory::OnSynthetic() {
    if (!selectedPets_[0] || !selectedPets_[1]) {
        ShowToast(kEmptySlotToast);
        return;
    }
    if (UI_Pet_MessageBox* box = messageBoxUI_.Get()) {
        box->Set(
            Utils::LocalString::Get(kConfirmText), [this] { SyntheticProcess(); }, [this] { ClearSelected(); });
    }
}

void UI_PetInventory::SyntheticProcess() {
    Data::DbUserPet* first = selectedPets_[0];
    Data::DbUserPet* second = selectedPets_[1];
    if (!first || !second) return;
    // Copies spent elsewhere since the choice are not taken twice.
    if (first->Count.Value() < (first == second ? 2 : 1) || second->Count.Value() < 1) {
        ShowToast(kTooFewCopiesToast);
        return;
    }
    const Data::DbPet* made = Data::DbPetSyncRate::GetSyntheticPet(first->Meta->Grade, second->Meta->Grade);
    if (!made) return;
    first->Count.SetValue(first->Count.Value() - 1);
    second->Count.SetValue(second->Count.Value() - 1);
    Controller::CurrencyController::I().GetReward(Data::CurrencyType::Pet, 1, made->Id);
    if (UI_PetSyntheticResult* result = resultUI_.Get()) result->Set(*made);
    WhenGetOrSyntheticPet();
}

void UI_PetInventory::ClearSelected() {
    OnNonSelected();
    syntheticNum_ = 0;
    for (int slot = 0; slot < kSyntheticSlots; ++slot) ShowSyntheticSlot(slot, false);
    selectedPets_ = {};
}

}  // namespace UIs
