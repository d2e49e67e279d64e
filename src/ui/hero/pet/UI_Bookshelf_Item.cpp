/*
 * Shows one bookshelf record and carries out what the player does with it: unlocking, paying
 * diamonds to open at once, cutting the wait with an advertisement and unsealing. Set picks the
 * record and then runs Init, which binds the touches and watches the record's HaveBook and the
 * diamond balance. Changes of state end in SetStatus, which redraws the row from the record and,
 * for a book still waiting, starts the CountDown routine through SetHave. Popups and
 * advertisements answer later, so their callbacks hold a handle to the row and do nothing once it
 * is gone.
 */
#include "ui/hero/pet/UI_Bookshelf_Item.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/BackgroundManager.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbCost.h"
#include "data/DbPlay.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localization/NumberFormat.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/QuestController.h"
#include "services/AdManager.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_PetSummonEffect.h"
#include "ui/hero/pet/UI_UnlockBookshelf.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_DefaultPopup.h"
#include "userdata/DbUserBookshelf.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/LiveRow.h"

namespace UIs {
namespace {

using Controller::CurrencyController;
using Data::CurrencyType;

// Read anew at each call, so the touch condition and the greying compare the price with the
// current balance.
platform::BigInteger Dia() { return CurrencyController::I().GetMoneyModel(CurrencyType::Dia).Value(); }

std::int32_t CostPerMinute() { return Controller::DesignRow<Data::DbCost>(Data::CostType::BookUnsealingDia).Cost; }

}  // namespace

// Declared on the first row, Bookshelf_0, as the pattern for a row. The three children listed are
// those Init looks up by path instead of through Bindings.
engine::ScreenDecl UI_Bookshelf_Item::Declaration() {
    engine::ScreenDecl decl = PetParts::DeclarePanel<UI_Bookshelf_Item>(PetParts::kBookshelfPath);
    decl.objectPath += "/Bookshelf_0";
    decl.children = {engine::Child<engine::ui::Text>(kAdReduceTimePath), engine::Child<engine::GameObject>(kAddPath),
                     engine::Child<engine::GameObject>(kUnlockPath)};
    return decl;
}

// Counts a started minute as a whole one. With 3661 seconds the parts are 60 for the hour, 1 for
// the full minute and 1 for the last second, so 62 minutes; at a cost of 10 that is 620. Zero
// seconds cost nothing. The product is a 32-bit integer, so cost times minutes has to stay within
// that range.
std::int32_t UI_Bookshelf_Item::OpenNowPrice(std::int32_t seconds, std::int32_t costPerMinute) {
    const std::int32_t minutes = seconds / 3600 * 60 + seconds % 3600 / 60 + (seconds % 60 > 0 ? 1 : 0);
    return costPerMinute * minutes;
}

// Needs bookshelf_ set beforehand, because the last watch takes the address of its HaveBook field.
// Set keeps that order.
bool UI_Bookshelf_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    const auto seconds =
        static_cast<int>(Controller::DesignRow<Data::DbPlay>(Data::PlayType::BookReduceTimeByAd).Value);
    EquipmentView::SetText(gameObject().FindChild(kAdReduceTimePath)->GetComponent<engine::ui::Text>(),
                           StringMaker::SecondsToTimeFull(seconds));
    const auto bind = [](engine::GameObject* control, UIBases::UI_Base::Condition condition, auto action) {
        Utils::Extension::BindEvent(control, std::move(condition),
                                    [action](engine::ui::PointerEventData&) { action(); });
    };
    // The condition reads needDia_ when the touch comes, so it follows the price that CountDown
    // lowers as time passes.
    bind(
        &Get<engine::ui::Image>(Images::B_DiaOpen)->gameObject(),
        [this] { return Dia() >= platform::BigInteger(needDia_); }, [this] { AskOpenNow(); });
    // Refused once this book has had its cut, and also between a reward and its cut, when UseAd is
    // not yet set but adPending_ is.
    bind(
        &Get<engine::ui::Image>(Images::B_AdReduceTime)->gameObject(),
        [this] { return bookshelf_ && !bookshelf_->UseAd && !adPending_; }, [this] { ReduceTimeWithAd(); });
    bind(ObjectOf(GameObjects::B_Unseal), Functions::TrueCondition, [this] { Unseal(); });
    bind(gameObject().FindChild(kAddPath), Functions::TrueCondition, [] { ShowToast(kAddToast); });
    bind(gameObject().FindChild(kUnlockPath), Functions::TrueCondition, [this] { Unlock(); });
    diaChangeHandler_ =
        PetParts::Watch(this, [this] { ShowDiaPrice(); }, {&CurrencyController::I().GetMoneyModel(CurrencyType::Dia)});
    // Runs when HaveBook changes either way. SetStatus joins the flag with HaveBook, so the start
    // effect plays for a book that arrives and not for one that leaves.
    bookChangeHandler_ = PetParts::Watch(this, [this] { SetStatus(true); }, {&bookshelf_->HaveBook});
    return true;
}

void UI_Bookshelf_Item::OnEnable() {
    UI_Base::OnEnable();
    // The row can be enabled before Set has given it a record; without the watcher made in Init
    // there is nothing to refresh yet.
    if (!bookChangeHandler_) return;
    // The watchers were off while the row was disabled, so the state is read again from the record
    // here.
    SetStatus(false);
    bookChangeHandler_->Reconnect(false);
    if (auto* background = Managers::Manager::Background()) background->Add(this);
}

void UI_Bookshelf_Item::OnDisable() {
    if (bookChangeHandler_) bookChangeHandler_->Dispose();
    if (diaChangeHandler_) diaChangeHandler_->Dispose();
    // A row going with the scene must not make the hub anew.
    if (auto* background = Managers::Manager::Exists() ? Managers::Manager::Background() : nullptr) {
        background->Remove(this);
    }
    // The countdown is stopped with the row; the SetStatus call in OnEnable starts a new one from
    // the record's time if a book is still waiting.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().scheduler().Kill(timeRoutine_);
    UI_Base::OnDisable();
}

// The shelf's record may be told of the time away after this row, when it was placed later: the row
// refreshes once every checker has run.
void UI_Bookshelf_Item::WhenBackFromBackground(platform::TimeSpan, platform::DateTime) {
    engine::Engine::Current().scheduler().Start(RefreshAfterCatchUp(), {}, Life());
}

engine::Routine UI_Bookshelf_Item::RefreshAfterCatchUp() {
    co_await engine::WaitForEndOfFrame();
    SetStatus(false);
}

engine::GameObject* UI_Bookshelf_Item::ObjectOf(GameObjects object) const { return Get<engine::GameObject>(object); }

// The record comes before Init, which reads it. Set may be called again, so the result of Init is
// not checked, and SetStatus draws the row either way. An index outside the list throws from at().
void UI_Bookshelf_Item::Set(int idx) {
    bookshelf_ = Data::LiveRow<Data::DbUserCurrency>("DbUserCurrency")
                     .BookShelves.Value()
                     .at(static_cast<std::size_t>(idx))
                     ->Value()
                     .get();
    Init();
    SetStatus(false);
}

// The first shelf is free. The other two count as unlocked while the player holds the currency
// that stands for them, and an index beyond these stays locked.
bool UI_Bookshelf_Item::IsUnlocked() const {
    switch (bookshelf_->Index) {
        case 0: return true;
        case 1: return CurrencyController::I().Have(CurrencyType::Bookshelf2);
        case 2: return CurrencyController::I().Have(CurrencyType::Bookshelf3);
    }
    return false;
}

// Exactly one of Locked, Empty and Have is active afterwards: a locked shelf shows Locked whatever
// it holds, and an unlocked one shows Empty or Have by HaveBook. Pass true when a book has just
// been placed, to play the start effect.
void UI_Bookshelf_Item::SetStatus(bool isHaveChanged) {
    // The old countdown goes first; otherwise a refresh during the wait would leave two routines
    // writing the same texts.
    engine::Engine::Current().scheduler().Kill(timeRoutine_);
    timeRoutine_ = {};
    const bool unlocked = IsUnlocked();
    const bool have = bookshelf_->HaveBook.Value();
    EquipmentView::Grey(Get<engine::ui::Image>(Images::IMG_BookshelfBg), !unlocked);
    ObjectOf(GameObjects::Locked)->SetActive(!unlocked);
    ObjectOf(GameObjects::Empty)->SetActive(unlocked && !have);
    ObjectOf(GameObjects::Have)->SetActive(unlocked && have);
    Get<engine::ParticleSystem>(Particles::Effect_UnsealingLoop)->gameObject().SetActive(have);
    Get<engine::ParticleSystem>(Particles::Effect_UnsealingStart)->gameObject().SetActive(isHaveChanged && have);
    if (unlocked && have) {
        SetHave(isHaveChanged);
    } else {
        // No price is on show in these states, so the diamond balance need not be watched.
        diaChangeHandler_->Dispose();
    }
}

// Splits the Have state by the time left: at 0 the unseal button shows, otherwise the countdown
// and the two ways to shorten it. Called from SetStatus after the previous countdown has been
// killed.
void UI_Bookshelf_Item::SetHave(bool isNewHave) {
    const std::int32_t left = bookshelf_->LeftTime;
    ObjectOf(GameObjects::B_Unseal)->SetActive(left == 0);
    for (GameObjects waiting : {GameObjects::B_DiaOpen, GameObjects::B_AdReduceTime, GameObjects::Unsealing}) {
        ObjectOf(waiting)->SetActive(left != 0);
    }
    PetParts::ShowBookIcon(Get<engine::ui::Image>(Images::IMG_Book), bookshelf_->BookType);
    Get<engine::ParticleSystem>(Particles::Effect_UnsealingLoop)->Restart();
    if (isNewHave) Get<engine::ParticleSystem>(Particles::Effect_UnsealingStart)->Restart();
    if (left == 0) {
        // A book ready to open has no price and no countdown, so the row stops here with the
        // watcher off and timeRoutine_ empty.
        diaChangeHandler_->Dispose();
        return;
    }
    diaChangeHandler_->Reconnect(true);
    timeRoutine_ = engine::Engine::Current().scheduler().Start(CountDown(), {}, Life());
    EquipmentView::Grey(Get<engine::ui::Image>(Images::B_AdReduceTime), bookshelf_->UseAd);
}

engine::Routine UI_Bookshelf_Item::CountDown() {
    // The row counts its own copy; the record keeps the true time and the next refresh meets it.
    for (std::int32_t t = bookshelf_->LeftTime;; --t) {
        if (t <= 0) {
            // The handle is emptied before SetStatus, which kills whatever timeRoutine_ holds and
            // would otherwise kill the routine it is being called from. If the record still has
            // time left, SetStatus starts a new countdown from that value.
            timeRoutine_ = {};
            SetStatus(false);
            co_return;
        }
        EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Time), StringMaker::SecondsToTimeFull(t));
        // The price drops as a minute is used up: 61 seconds left count as 2 minutes, 60 seconds
        // as 1. ShowDiaPrice follows because a lower price can come within reach without any
        // change in the balance.
        needDia_ = OpenNowPrice(t, CostPerMinute());
        EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_DiaOpenCost),
                               engine::FormatNumber(std::int64_t{needDia_}, 0));
        ShowDiaPrice();
        co_await engine::WaitForSecondsRealtime(1);
    }
}

void UI_Bookshelf_Item::ShowDiaPrice() {
    EquipmentView::Grey(Get<engine::ui::Image>(Images::B_DiaOpen), Dia() < platform::BigInteger(needDia_));
}

void UI_Bookshelf_Item::AskOpenNow() {
    auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_DefaultPopup>();
    if (!popup) return;
    popup->Set(kOpenNowText, [row = engine::Handle<UI_Bookshelf_Item>(this)] {
        if (UI_Bookshelf_Item* item = row.Get()) item->OpenNow();
    });
}

// Charged at the price of the time left when the player agrees, and never for a book that opened
// on its own while the question was open.
void UI_Bookshelf_Item::OpenNow() {
    if (!bookshelf_->HaveBook.Value() || bookshelf_->LeftTime <= 0) return;
    // Worked out again from the record instead of taken from needDia_, which belongs to the row's
    // own count.
    const std::int32_t price = OpenNowPrice(bookshelf_->LeftTime, CostPerMinute());
    // The payment comes before the reset, so a failed one leaves the book waiting as it was.
    if (!CurrencyController::I().TryUse(CurrencyType::Dia, price)) return;
    CurrencyController::I().SetDiaLog(platform::BigInteger(-price));
    bookshelf_->ResetTime();
    SetStatus(false);
    // Saved after both the charge and the reset, so the two are stored together.
    SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::BOOKSHELF);
}

void UI_Bookshelf_Item::ReduceTimeWithAd() {
    auto* ads = Managers::Manager::Ad();
    if (!ads) return;
    ads->ShowAd([row = engine::Handle<UI_Bookshelf_Item>(this)] {
        UI_Bookshelf_Item* item = row.Get();
        if (!item) return;
        // Set in the reward callback, not at the touch, so an advertisement that gives no reward
        // leaves the button usable.
        item->adPending_ = true;
        engine::Engine::Current().scheduler().Start(item->CutAfterDelay(), {}, item->Life());
    });
}

engine::Routine UI_Bookshelf_Item::CutAfterDelay() {
    co_await engine::WaitForSeconds(kAdDelay);
    // Cleared ahead of the check below, so leaving early does not keep the button shut.
    adPending_ = false;
    // One cut per placed book, however many advertisements were watched for it.
    if (!bookshelf_->HaveBook.Value() || bookshelf_->UseAd) co_return;
    bookshelf_->ReduceTimeWithAd();
    EquipmentView::Grey(Get<engine::ui::Image>(Images::B_AdReduceTime), true);
    // Kills the running countdown, which still counts from the longer time, and starts one from
    // the shortened record, or shows the unseal button if nothing is left.
    SetStatus(false);
}

void UI_Bookshelf_Item::Unseal() {
    // Opened once: the layer holds the shelf until its book is granted and the shelf is empty.
    if (!bookshelf_->HaveBook.Value() || bookshelf_->LeftTime != 0 || opening_) return;
    auto* effect = Managers::Manager::UI()->ShowSceneUI<UI_PetSummonEffect>();
    if (!effect) return;
    effect->Set(*bookshelf_);
    // Kept as a handle, so it tests false again once the layer is gone and the shelf can open its
    // next book.
    opening_ = effect;
    Controller::QuestController::I().DoQuests(Data::QuestType::BookUnseal, 1);
    Controller::QuestController::I().DoQuests(Data::QuestType::SealedBookUnseal, 1);
}

// Pairs the shelf index with the same currencies IsUnlocked checks. The first shelf is always
// open, so reaching this with index 0, or one past 2, is a programming error and throws.
void UI_Bookshelf_Item::Unlock() {
    CurrencyType buy{};
    switch (bookshelf_->Index) {
        case 1: buy = CurrencyType::Bookshelf2; break;
        case 2: buy = CurrencyType::Bookshelf3; break;
        default: throw std::logic_error(std::to_string(bookshelf_->Index) + "번 책장은 잠금 해제가 필요하지 않습니다.");
    }
    auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_UnlockBookshelf>();
    if (!popup) return;
    // The callback redraws the row, since neither of its watchers follows the unlocking
    // currencies.
    popup->Set(buy, [row = engine::Handle<UI_Bookshelf_Item>(this)] {
        if (UI_Bookshelf_Item* item = row.Get()) item->SetStatus(false);
    });
}

}  // namespace UIs
