/*
 * Shows one kind of book and spends copies of it on a tap. Set fills the popup and picks the
 * wording of the button by whether the book has a wait. StartUnseal makes the same choice: a book
 * with a wait goes on an empty shelf, and one without is opened in full for its reward. Both paths
 * set isUnsealing_ after a successful spend and close the popup, and OnEnable clears it for the
 * next showing.
 */
#include "ui/hero/pet/UI_Book.h"

#include <string>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbBook.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/QuestController.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserBookshelf.h"

namespace UIs {

using Controller::CurrencyController;

engine::ScreenDecl UI_Book::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Book>(Managers::Base::UIManager::kPopupFolder);
    // Init finds these two objects by the same path constants to bind the taps that close the
    // popup and start the unsealing.
    decl.children = {engine::Child<engine::GameObject>(kDimmedPath), engine::Child<engine::GameObject>(kUnsealPath)};
    return decl;
}

bool UI_Book::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    Utils::Extension::BindEvent(
        gameObject().FindChild(kDimmedPath), Functions::TrueCondition,
        [this](engine::ui::PointerEventData&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    Utils::Extension::BindEvent(
        gameObject().FindChild(kUnsealPath), Functions::TrueCondition,
        [this](engine::ui::PointerEventData&) { StartUnseal(); }, Utils::UIEffectType::None, true);
    return true;
}

void UI_Book::OnEnable() {
    UI_Popup::OnEnable();
    isUnsealing_ = false;
}

engine::ui::Text& UI_Book::TextOf(Texts text) const { return *Get<engine::ui::Text>(text); }

void UI_Book::Set(const Data::DbBook& book) {
    // Has to come first, since TextOf dereferences the bound texts without a check.
    Init();
    book_ = &book;
    PetParts::ShowBookIcon(Get<engine::ui::Image>(Images::IMG_Book), book.Id);
    TextOf(Texts::T_Name).text = Utils::LocalString::Get(book.NameId);
    TextOf(Texts::T_PetCount).text = std::to_string(book.MinPetCount) + "~" + std::to_string(book.MaxPetCount);
    TextOf(Texts::T_PetGrade).text = book.GetMinGradeName() + "~" + book.GetMaxGradeName();
    TextOf(Texts::T_StoneCount).text = std::to_string(book.MinStoneCount) + "~" + std::to_string(book.MaxStoneCount);
    TextOf(Texts::T_Count).text = std::to_string(CurrencyController::I().GetBookModel(book.Id).Value());
    const bool waits = book.Time > 0;
    Get<engine::GameObject>(GameObjects::IMG_TimeBg)->SetActive(waits);
    TextOf(Texts::T_Unseal).text = Utils::LocalString::Get(waits ? kPlaceText : kOpenAllText);
    // Without a wait T_Time keeps its earlier text, and IMG_TimeBg is switched off.
    if (waits) TextOf(Texts::T_Time).text = StringMaker::SecondsToTimeFull(book.Time);
}

void UI_Book::StartUnseal() {
    // Stops a second tap from spending again after a successful one, and a tap before Set has
    // named a book.
    if (isUnsealing_ || !book_) return;
    if (book_->Time > 0) {
        PlaceOnShelf();
    } else {
        OpenAll();
    }
}

void UI_Book::PlaceOnShelf() {
    // The shelf is found before the book is paid for, so having no free shelf costs nothing and
    // only shows the toast.
    Data::DbUserBookshelf* shelf = CurrencyController::I().GetEmptyBookshelf();
    if (!shelf) {
        ShowToast(kNoShelfToast);
        return;
    }
    // A refused spend leaves the button working; a placement made holds it until the popup shows again.
    isUnsealing_ = CurrencyController::I().TryUse(book_->Id, 1);
    if (!isUnsealing_) return;
    // Reached only after one copy has been spent; the shelf gets the book's id and the server's
    // current time.
    shelf->Use(book_->Id, ServerClock::Now());
    ClosePopupUI();
}

void UI_Book::OpenAll() {
    const std::int32_t count = CurrencyController::I().GetBookModel(book_->Id).Value();
    // All copies are spent in one call, so either every one is opened or none. With 3 held, 3 are
    // spent, the quest advances by 3 and the reward is for 3. An early return here leaves
    // isUnsealing_ false, so the button can be tried again.
    if (count <= 0 || !CurrencyController::I().TryUse(book_->Id, count)) return;
    isUnsealing_ = true;
    Controller::QuestController::I().DoQuests(Data::QuestType::BookUnseal, count);
    CurrencyController::I().GetReward(*book_, count);
    ClosePopupUI();
}

}  // namespace UIs
