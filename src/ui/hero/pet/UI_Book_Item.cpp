/*
 * Shows a book's icon and its live count, and opens UI_Book for it on a tap. Init creates the
 * count watcher without a field, and Set points it at the count of the given book. The watcher is
 * disposed while the row is disabled and reconnected when it is enabled.
 */
#include "ui/hero/pet/UI_Book_Item.h"

#include <utility>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbBook.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_Book.h"

namespace UIs {

engine::ScreenDecl UI_Book_Item::Declaration() {
    return UIBases::DeclareScreen<UI_Book_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_Book_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::BindEvent(&gameObject(), Functions::TrueCondition, [this](engine::ui::PointerEventData&) {
        // The tap is bound in Init, before Set has stored a book.
        if (!book_) return;
        if (auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_Book>()) popup->Set(*book_);
    });
    bookCountEventHandler_ = PetParts::Watch(this, [this] { WhenCountChanged(); });
    return true;
}

void UI_Book_Item::OnEnable() {
    UI_Base::OnEnable();
    // Null if the row is enabled before Init has created the watcher.
    if (bookCountEventHandler_) bookCountEventHandler_->Reconnect(true);
}

void UI_Book_Item::OnDisable() {
    if (bookCountEventHandler_) bookCountEventHandler_->Dispose();
    UI_Base::OnDisable();
}

void UI_Book_Item::Set(const Data::DbBook& book) {
    // Must precede the rest, because the watcher that Init creates is dereferenced below without a
    // check.
    Init();
    book_ = &book;
    PetParts::ShowBookIcon(Get<engine::ui::Image>(Images::IMG_Book), book.Id);
    // Names the field to watch now that the book is known.
    bookCountEventHandler_->Set(
        [this] { WhenCountChanged(); },
        std::vector<Utils::WatchedField>{&Controller::CurrencyController::I().GetBookModel(book.Id)});
}

void UI_Book_Item::WhenCountChanged() {
    // The watcher exists before the book does, so a refresh may arrive with nothing to show.
    if (!book_) return;
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Count),
                           EquipmentView::Amount(Controller::CurrencyController::I().GetBookModel(book_->Id).Value()));
}

}  // namespace UIs
