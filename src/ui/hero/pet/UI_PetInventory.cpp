/*
 * Builds the pet popup in Init and then keeps it current from events. Init sets up the panels,
 * fills the pet and book lists, starts two watches and opens the Pet tab through the same
 * OnTabClicked that later touches use. curOpened_ holds the open tab, and ShowTab moves its
 * button, swaps its sprite and toggles its view. Book rows are kept in books_ by book Id and come
 * and go with the held count through RefreshBooks, while pet rows are made once. Disabling the
 * popup disposes the watches and enabling it reconnects them.
 */
#include "ui/hero/pet/UI_PetInventory.h"

#include <utility>
#include <vector>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbBook.h"
#include "data/DbPet.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_Bible.h"
#include "ui/hero/pet/UI_Book_Item.h"
#include "ui/hero/pet/UI_Bookshelf.h"
#include "ui/hero/pet/UI_EquipPet.h"
#include "ui/hero/pet/UI_Pet_Item.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "userdata/DbUserBadge.h"

namespace UIs {
namespace {

using Managers::Base::UIManager;

// A book's Id is also the key its count is stored under; zero means the book is not held.
std::int32_t BookCount(const Data::DbBook& book) {
    return Controller::CurrencyController::I().GetBookModel(book.Id).Value();
}

void SetLocalY(engine::GameObject& object, float y) { object.transform().localPosition.y = y; }

}  // namespace

engine::ScreenDecl UI_PetInventory::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_PetInventory>(UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(PetParts::kBiblePath),
                     engine::Child<engine::GameObject>(PetParts::kEquipPetPath),
                     engine::Child<engine::GameObject>(PetParts::kBookshelfPath),
                     engine::Child<engine::GameObject>(kDimmedPath), engine::Child<engine::GameObject>(kPetParentPath)};
    return decl;
}

bool UI_PetInventory::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    AttachPanels();
    Utils::Extension::BindEvent(
        gameObject().FindChild(kDimmedPath), Functions::TrueCondition,
        [this](engine::ui::PointerEventData&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    // Index 0 is the closed look and 1 the open one; ShowTab picks by that order.
    tabSprites_[0] = Managers::Manager::Resource()->Load<engine::Sprite>(kClosedTabSprite);
    tabSprites_[1] = Managers::Manager::Resource()->Load<engine::Sprite>(kOpenTabSprite);
    petParent_ = gameObject().FindChild(kPetParentPath);
    // The first OnTabClicked has no open tab to close, so the views of the two other tabs are
    // hidden here.
    Get<engine::GameObject>(GameObjects::V_Book)->SetActive(false);
    Get<engine::GameObject>(GameObjects::V_Synthetic)->SetActive(false);
    MakeLists();
    WatchBooks();
    for (Images tab : {Images::B_PetTab, Images::B_BookTab, Images::B_SyntheticTab}) {
        // The tab is captured by value, so each button keeps its own after the loop variable is
        // gone.
        Utils::Extension::BindEvent(&Get<engine::ui::Image>(tab)->gameObject(), Functions::TrueCondition,
                                    [this, tab](engine::ui::PointerEventData&) { OnTabClicked(tab); });
    }
    // curOpened_ is still empty, so this skips the closing step, flips Check from false to true
    // and opens the Pet tab.
    OnTabClicked(Images::B_PetTab);
    RefreshBadge();
    return true;
}

// Set up while every view is still active, so each panel binds its controls.
void UI_PetInventory::AttachPanels() {
    gameObject().FindChild(PetParts::kBiblePath)->GetOrAddComponent<UI_Bible>()->Init();
    // Only the slot panel is kept, because ShowTab and SetOrder reach it later.
    equipUI_ = gameObject().FindChild(PetParts::kEquipPetPath)->GetOrAddComponent<UI_EquipPet>();
    equipUI_->Init();
    gameObject().FindChild(PetParts::kBookshelfPath)->GetOrAddComponent<UI_Bookshelf>()->Init();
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
    // Both managers are null until Init has run WatchBooks, so each is tested here and in
    // OnDisable.
    if (bookEventManager_) bookEventManager_->Reconnect(true);
    if (bookBadgeEventManager_) bookBadgeEventManager_->Reconnect(true);
}

void UI_PetInventory::OnDisable() {
    if (bookEventManager_) bookEventManager_->Dispose();
    if (bookBadgeEventManager_) bookBadgeEventManager_->Dispose();
    UI_Popup::OnDisable();
}

void UI_PetInventory::WhenPopupClosed() {
    if (auto* bottom = Managers::Manager::UI()->GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}

void UI_PetInventory::SetOrder(int order) {
    if (UI_EquipPet* slots = equipUI_.Get()) slots->SetOrder(order);
}

void UI_PetInventory::MoveToTop(bool isPet) {
    engine::GameObject* list = isPet ? petParent_.Get() : Get<engine::GameObject>(GameObjects::G_BookParent);
    if (list) SetLocalY(*list, 0);
}

void UI_PetInventory::OnTabClicked(Images tab) {
    // A touch on the open tab does nothing, so Check flips only on a real change.
    if (curOpened_ == tab) return;
    if (curOpened_) ShowTab(*curOpened_, false);
    // Check flips before curOpened_ moves on, so code that runs inside SetValue still reads the
    // tab being left, or none on the first call.
    Check.SetValue(!Check.Value());
    curOpened_ = tab;
    ShowTab(tab, true);
}

engine::GameObject* UI_PetInventory::ViewOf(Images tab) const {
    switch (tab) {
        case Images::B_PetTab: return Get<engine::GameObject>(GameObjects::V_Pet);
        case Images::B_BookTab: return Get<engine::GameObject>(GameObjects::V_Book);
        case Images::B_SyntheticTab: return Get<engine::GameObject>(GameObjects::V_Synthetic);
    }
    // Reached only for an Images member that is not a tab button; ShowTab uses the result
    // untested, so pass it tab buttons only.
    return nullptr;
}

void UI_PetInventory::ShowTab(Images tab, bool open) {
    engine::ui::Image* button = Get<engine::ui::Image>(tab);
    SetLocalY(button->gameObject(), open ? kOpenTabY : kClosedTabY);
    button->sprite = tabSprites_[open ? 1 : 0];
    ViewOf(tab)->SetActive(open);
    // The slots belong to the Pet tab only.
    if (open && equipUI_) equipUI_->gameObject().SetActive(tab == Images::B_PetTab);
}

// The row binds its controls while it is still active on its own, then joins the list, whose view
// may be hidden.
void UI_PetInventory::MakeBookRow(const Data::DbBook& book) {
    auto* row = Managers::Manager::UI()->MakeSubItem<UI_Book_Item>();
    // A row that could not be made is not entered in books_, so the next RefreshBooks tries again
    // while the book is held.
    if (!row) return;
    row->Set(book);
    row->gameObject().SetParent(Get<engine::GameObject>(GameObjects::G_BookParent), false);
    row->gameObject().transform().localScale = Define::One;
    books_.insert_or_assign(book.Id, engine::Handle<UI_Book_Item>(row));
}

void UI_PetInventory::RefreshBooks() {
    Data::DbBook::ForEach([this](const Data::DbBook& book) {
        const std::int32_t count = BookCount(book);
        auto row = books_.find(book.Id);
        // Going from 0 to 2 copies adds a row, from 2 to 1 changes nothing here, and from 1 to 0
        // destroys the row and drops its entry.
        if (count > 0 && row == books_.end()) {
            MakeBookRow(book);
        } else if (count == 0 && row != books_.end()) {
            // The row's object may already be gone, so the handle is tested; the entry is erased
            // either way, or the book could not get a new row later.
            if (UI_Book_Item* item = row->second.Get()) Managers::Manager::Resource()->Destroy(&item->gameObject());
            books_.erase(row);
        }
    });
    Get<engine::GameObject>(GameObjects::T_NoBook)->SetActive(books_.empty());
}

void UI_PetInventory::RefreshBadge() {
    Get<engine::GameObject>(GameObjects::IMG_BookBadge)->SetActive(Controller::BadgeController::Data().Book.Value());
}

}  // namespace UIs
