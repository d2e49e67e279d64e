/*
 * Follows a book from the pet popup's list to its payout and checks each way there. A book with a
 * wait takes one copy to a shelf, counts down, can be hurried by diamonds or an advertisement, and
 * pays when its opening animation ends; a book without a wait opens every copy at once and uses no
 * shelf. The tests act through taps and direct calls, then compare the rows with the shelf record
 * and the wallet, which are shared game state. HoldOnly leaves a single kind of book in the list,
 * and OpenBook depends on that when it taps the first row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldFixture.h"
#include "core/BackgroundManager.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/SaveTrigger.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "core/UI_EventHandler.h"
#include "data/DbBook.h"
#include "data/DbCost.h"
#include "data/DbLock.h"
#include "data/DbPlay.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "platform/ads/LocalAdClient.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_Book.h"
#include "ui/hero/pet/UI_Book_Item.h"
#include "ui/hero/pet/UI_Bookshelf.h"
#include "ui/hero/pet/UI_Bookshelf_Item.h"
#include "ui/hero/pet/UI_PetInventory.h"
#include "ui/hero/pet/UI_PetSummonEffect.h"
#include "ui/hero/pet/UI_UnlockBookshelf.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_DefaultPopup.h"
#include "userdata/DbUserBookshelf.h"
#include "userdata/DbUserLevel.h"

namespace {

using Data::CurrencyType;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using platform::BigInteger;
using UIs::UI_Book;
using UIs::UI_Bookshelf_Item;
using UIs::UI_PetInventory;
using Shelf = UI_Bookshelf_Item::GameObjects;

Managers::Base::UIManager& UI() { return *Managers::Manager::UI(); }
Controller::CurrencyController& Wallet() { return Controller::CurrencyController::I(); }
// Hands out the live field, not a copy, so SetValue on it changes the player's wallet.
Data::DbField<std::int32_t>& Books(CurrencyType book) { return Wallet().GetBookModel(book); }
Data::DbField<BigInteger>& Dia() { return Wallet().GetMoneyModel(CurrencyType::Dia); }

// Gives an empty string when there is no toast or it is hidden, so text left over from an earlier
// toast is not taken for a new one.
std::string ToastText() {
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

// Notes every local save's reason and passes it on.
class SaveSpy final : public ISaveTrigger {
public:
    // The member is set before the body runs, so real_ holds the trigger that was installed
    // earlier. In the other order the spy would find itself and ForceSave would call itself
    // without end.
    SaveSpy() : real_(*SaveTrigger().Get()) { SaveTrigger().Install(*this); }
    // Puts the earlier trigger back, so the spy must not outlive it. Nested spies have to go in
    // reverse order, as local variables do.
    ~SaveSpy() override { SaveTrigger().Install(real_); }
    // A copy would reinstall the earlier trigger when destroyed, while the first spy was still
    // meant to be listening.
    SaveSpy(const SaveSpy&) = delete;
    SaveSpy& operator=(const SaveSpy&) = delete;
    void ForceSave(FORCESAVE reason) override {
        reasons.push_back(reason);
        real_.ForceSave(reason);
    }
    std::vector<FORCESAVE> reasons;

private:
    ISaveTrigger& real_;
};

class BookScreensTest : public AppTest::FieldFixture {
protected:
    // The pet popup open on its Book tab.
    UI_PetInventory& OpenBooks() {
        // The pet menu opens at a certain stage. The stage is only ever raised here, so a player
        // who is already further on keeps their progress.
        const std::int32_t stage = Data::DbLock::Get(Data::LockType::Pet)->Goal;
        if (Controller::LevelController::Data().MaxStage.Value() < stage) {
            Controller::LevelController::Data().MaxStage.SetValue(stage);
        }
        // Gives the menu two frames to take in the new stage before its button is tapped.
        RunFrames(2);
        Tap(*UI().GetSceneUI<UIs::UI_MainBottom>()->Get<GameObject>(UIs::UI_MainBottom::Buttons::B_Pet));
        UI_PetInventory& pets = *UI().GetPopupUI<UI_PetInventory>();
        Tap(pets.Get<Image>(UI_PetInventory::Images::B_BookTab)->gameObject());
        RunFrames(2);
        return pets;
    }
    // Clears every kind of book first, so the list ends up with one row, or with none if copies is
    // 0.
    static void HoldOnly(CurrencyType book, std::int32_t copies) {
        for (auto* count : Wallet().GetAllBookModels()) count->SetValue(0);
        Books(book).SetValue(copies);
    }
    // Counts shelves from 0: index 0 is the first shelf and index 1 is the one that has to be
    // bought.
    static UI_Bookshelf_Item& ShelfRow(UI_PetInventory& pets, int idx) {
        return *pets.gameObject()
                    .FindChild(UIs::PetParts::kBookshelfPath)
                    ->GetComponent<UIs::UI_Bookshelf>()
                    ->Item(idx);
    }
    // Looks at the parents too, so a part counts as hidden when its row or the tab around it is
    // hidden.
    static bool Shows(UI_Bookshelf_Item& row, Shelf object) { return row.Get<GameObject>(object)->activeInHierarchy(); }
    // The book popup of the list's only row, opened by a touch on it.
    UI_Book& OpenBook(UI_PetInventory& pets) {
        GameObject* parent = pets.Get<GameObject>(UI_PetInventory::GameObjects::G_BookParent);
        // Child 0 is the wanted book only because HoldOnly left no other kind, and the list needs
        // frames to redraw after that.
        Tap(*parent->GetChild(0));
        UI_Book* book = UI().GetPopupUI<UI_Book>();
        // Throws because the function returns a reference and has nothing to give back; the ASSERT
        // macros need a function that returns void.
        if (!book) throw std::logic_error("the book row opened no book popup");
        return *book;
    }
    void TapUnseal(UI_Book& book) { Tap(*book.gameObject().FindChild(UI_Book::kUnsealPath)); }
    // A book of the kind placed on the first shelf through the book popup.
    UI_Bookshelf_Item& Place(UI_PetInventory& pets, CurrencyType book) {
        // Needs the Book tab open, the first shelf free and a book whose wait is above 0; without
        // a wait the book would open at once and leave the shelf empty. The frames let the list
        // show the new book before it is tapped, and the shelf show it afterwards.
        HoldOnly(book, 1);
        RunFrames(2);
        TapUnseal(OpenBook(pets));
        RunFrames(2);
        return ShelfRow(pets, 0);
    }
};

// A waiting book goes on the first free shelf, one copy at a time, and its shelf counts down.
TEST_F(BookScreensTest, ABookWithAWaitGoesOnTheFreeShelfAndItsShelfCountsDown) {
    AtField([this] {
        // Two copies: one goes on the shelf, and the other is for the attempt that finds no free
        // shelf.
        HoldOnly(CurrencyType::NormalBook1, 2);
        UI_PetInventory& pets = OpenBooks();
        const Data::DbBook& row = *Data::DbBook::Get(CurrencyType::NormalBook1);
        // Guards the table value that the test rests on: with no wait the book would never reach a
        // shelf.
        ASSERT_GT(row.Time, 0);
        UI_Book& book = OpenBook(pets);
        EXPECT_EQ(book.Get<Text>(UI_Book::Texts::T_Unseal)->text, Utils::LocalString::Get(UI_Book::kPlaceText));
        EXPECT_TRUE(book.Get<GameObject>(UI_Book::GameObjects::IMG_TimeBg)->activeSelf());
        EXPECT_EQ(book.Get<Text>(UI_Book::Texts::T_Time)->text, StringMaker::SecondsToTimeFull(row.Time));
        EXPECT_EQ(book.Get<Text>(UI_Book::Texts::T_Count)->text, "2");
        EXPECT_EQ(book.Get<Text>(UI_Book::Texts::T_PetCount)->text,
                  std::to_string(row.MinPetCount) + "~" + std::to_string(row.MaxPetCount));

        TapUnseal(book);
        // One copy is taken per placing, so the count goes from 2 to 1 and not to 0.
        EXPECT_EQ(Books(CurrencyType::NormalBook1).Value(), 1);
        EXPECT_EQ(UI().GetPopupUI<UI_Book>(), nullptr);
        UI_Bookshelf_Item& shelf = ShelfRow(pets, 0);
        ASSERT_TRUE(shelf.Shelf()->HaveBook.Value());
        EXPECT_EQ(shelf.Shelf()->BookType, CurrencyType::NormalBook1);
        RunFrames(2);
        EXPECT_TRUE(Shows(shelf, Shelf::Have));
        EXPECT_TRUE(Shows(shelf, Shelf::Unsealing));
        EXPECT_FALSE(Shows(shelf, Shelf::B_Unseal));
        EXPECT_FALSE(Shows(shelf, Shelf::Empty));
        // Read from the record and not from row.Time, since the countdown may have moved on during
        // the frames above.
        const int left = shelf.Shelf()->LeftTime;
        EXPECT_EQ(shelf.Get<Text>(UI_Bookshelf_Item::Texts::T_Time)->text, StringMaker::SecondsToTimeFull(left));
        const int cost = Data::DbCost::Get(Data::CostType::BookUnsealingDia)->Cost;
        // The price follows the time left, so it is worked out from the same value that the label
        // was compared with.
        EXPECT_EQ(shelf.NeedDia(), UI_Bookshelf_Item::OpenNowPrice(left, cost));

        // Every owned shelf busy: the next book waits in the list, unspent.
        TapUnseal(OpenBook(pets));
        // The refusal leaves everything as it was: the copy is kept and the book popup stays open.
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UI_Book::kNoShelfToast));
        EXPECT_EQ(Books(CurrencyType::NormalBook1).Value(), 1);
        EXPECT_NE(UI().GetPopupUI<UI_Book>(), nullptr);
    });
}

// A book without a wait opens every copy at once, and the second tap finds none left to open.
TEST_F(BookScreensTest, ABookWithoutAWaitOpensEveryCopyAtOnce) {
    AtField([this] {
        // This is the shared table row itself, so a change to it is seen by the whole game and by
        // later tests.
        Data::DbBook& row = *Data::DbBook::Get(CurrencyType::NormalBook2);
        // Its destructor puts the wait back on every way out, including an early return or an
        // exception. It has to be filled before row.Time is set to 0, or it would restore the 0.
        struct Restore {
            Data::DbBook& row;
            std::int32_t time;
            ~Restore() { row.Time = time; }
        } restore{row, row.Time};
        row.Time = 0;
        HoldOnly(CurrencyType::NormalBook2, 5);
        UI_PetInventory& pets = OpenBooks();
        Data::DbField<BigInteger>& stones = Wallet().GetStoneModel(CurrencyType::PetGrowthStone);
        // Keeps a copy of the amount, as stones is a reference to the live field and will change.
        const BigInteger before = stones.Value();
        UI_Book& book = OpenBook(pets);
        EXPECT_FALSE(book.Get<GameObject>(UI_Book::GameObjects::IMG_TimeBg)->activeSelf());
        EXPECT_EQ(book.Get<Text>(UI_Book::Texts::T_Unseal)->text, Utils::LocalString::Get(UI_Book::kOpenAllText));
        // Two calls with no frame between them act like a double tap. The first spends all five
        // copies, and the second must find nothing to open.
        book.StartUnseal();
        book.StartUnseal();
        EXPECT_EQ(Books(CurrencyType::NormalBook2).Value(), 0);
        EXPECT_EQ(UI().GetPopupUI<UI_Book>(), nullptr);
        RunFrames(2);
        const BigInteger gained = stones.Value() - before;
        // Each copy pays between MinStoneCount and MaxStoneCount, so five copies pay between five
        // times the one and five times the other.
        EXPECT_GE(gained, BigInteger(5 * row.MinStoneCount));
        EXPECT_LE(gained, BigInteger(5 * row.MaxStoneCount));
        EXPECT_FALSE(ShelfRow(pets, 0).Shelf()->HaveBook.Value()) << "no shelf is used";
    });
}

// Opening now takes the price of the time left after a yes, makes the book ready and saves; too few
// diamonds leave the button asking nothing.
TEST_F(BookScreensTest, OpeningNowForDiamondsMakesTheBookReadyAndSaves) {
    AtField([this] {
        UI_PetInventory& pets = OpenBooks();
        UI_Bookshelf_Item& shelf = Place(pets, CurrencyType::SealedBook1);
        GameObject& open = shelf.Get<Image>(UI_Bookshelf_Item::Images::B_DiaOpen)->gameObject();
        Dia().SetValue(BigInteger(0));
        RunFrames(2);
        // With no diamonds the button wears the material that GetUIMaterial(true) gives, and a tap
        // on it opens no question.
        EXPECT_EQ(shelf.Get<Image>(UI_Bookshelf_Item::Images::B_DiaOpen)->material, Define::GetUIMaterial(true));
        Tap(open);
        EXPECT_EQ(UI().GetPopupUI<UIs::UI_DefaultPopup>(), nullptr);

        Dia().SetValue(BigInteger(100000));
        RunFrames(2);
        // Installed after the book was placed, so that saves made by the placing are not in the
        // list. The check at the end wants exactly one save, for the bookshelf.
        SaveSpy saves;
        Tap(open);
        UIs::UI_DefaultPopup* ask = UI().GetPopupUI<UIs::UI_DefaultPopup>();
        ASSERT_NE(ask, nullptr);
        const int cost = Data::DbCost::Get(Data::CostType::BookUnsealingDia)->Cost;
        // Worked out before the yes is tapped, because that sets LeftTime to 0 and the price could
        // no longer be found.
        const int price = UI_Bookshelf_Item::OpenNowPrice(shelf.Shelf()->LeftTime, cost);
        Tap(*ask->Get<GameObject>(UIs::UI_DefaultPopup::GameObjects::B_Yes));
        EXPECT_EQ(Dia().Value(), BigInteger(100000 - price));
        EXPECT_EQ(shelf.Shelf()->LeftTime, 0);
        EXPECT_TRUE(shelf.Shelf()->UseDia);
        EXPECT_TRUE(Shows(shelf, Shelf::B_Unseal));
        EXPECT_FALSE(Shows(shelf, Shelf::Unsealing));
        EXPECT_EQ(saves.reasons, std::vector<FORCESAVE>{FORCESAVE::BOOKSHELF});
    });
}

// One advertisement cuts the wait once per placed book; a cut longer than the wait leaves the book
// ready.
TEST_F(BookScreensTest, AnAdvertisementCutsTheWaitOncePerPlacedBook) {
    AtField([this] {
        UI_PetInventory& pets = OpenBooks();
        const int cut = static_cast<int>(Data::DbPlay::Get(Data::PlayType::BookReduceTimeByAd)->Value);
        const int wait = Data::DbBook::Get(CurrencyType::SealedBook2)->Time;
        // The wait has to be longer than the cut, or the first advertisement would make the book
        // ready and there would be no wait left for a second one to cut.
        ASSERT_GT(wait, cut);
        UI_Bookshelf_Item& shelf = Place(pets, CurrencyType::SealedBook2);
        GameObject& ad = shelf.Get<Image>(UI_Bookshelf_Item::Images::B_AdReduceTime)->gameObject();
        const int before = shelf.Shelf()->LeftTime;
        Tap(ad);
        // Leaves time for the advertisement to play to its end and for the cut to be made.
        RunFrames(300);
        EXPECT_TRUE(shelf.Shelf()->UseAd);
        // The normal countdown goes on during those frames, so up to nine seconds beyond the cut
        // are allowed. With 1000 seconds before and a cut of 300, anything from 691 to 700 passes.
        EXPECT_LE(shelf.Shelf()->LeftTime, before - cut);
        EXPECT_GT(shelf.Shelf()->LeftTime, before - cut - 10);
        const int afterCut = shelf.Shelf()->LeftTime;
        Tap(ad);
        RunFrames(300);
        // Again only the normal countdown may have passed, less than ten seconds since afterCut.
        EXPECT_GT(shelf.Shelf()->LeftTime, afterCut - 10) << "no second cut for the same book";
        // No advertisement screen may be left open by the second tap.
        EXPECT_EQ(GameObject::Find(platform::ads::LocalAdClient::kScreenName), nullptr);
    });
}

TEST_F(BookScreensTest, ACutLongerThanTheWaitLeavesTheBookReady) {
    AtField([this] {
        UI_PetInventory& pets = OpenBooks();
        const int cut = static_cast<int>(Data::DbPlay::Get(Data::PlayType::BookReduceTimeByAd)->Value);
        // The opposite condition to the test above: here the cut has to be longer than the book's
        // wait.
        ASSERT_LT(Data::DbBook::Get(CurrencyType::NormalBook1)->Time, cut);
        UI_Bookshelf_Item& shelf = Place(pets, CurrencyType::NormalBook1);
        Tap(shelf.Get<Image>(UI_Bookshelf_Item::Images::B_AdReduceTime)->gameObject());
        RunFrames(300);
        // The time left stops at 0 and does not go below it.
        EXPECT_EQ(shelf.Shelf()->LeftTime, 0);
        EXPECT_TRUE(Shows(shelf, Shelf::B_Unseal));
    });
}

// A ready book opens once, however often it is touched, and pays at the end of its animation.
TEST_F(BookScreensTest, AReadyBookOpensOnceAtTheEndOfItsAnimation) {
    AtField([this] {
        UI_PetInventory& pets = OpenBooks();
        UI_Bookshelf_Item& shelf = Place(pets, CurrencyType::NormalBook1);
        // Ends the wait in the record without letting the time pass; SetStatus then brings the row
        // in line, so that its B_Unseal button shows.
        shelf.Shelf()->ResetTime();
        shelf.SetStatus(false);
        Data::DbField<BigInteger>& stones = Wallet().GetStoneModel(CurrencyType::PetGrowthStone);
        const BigInteger before = stones.Value();
        GameObject& unseal = *shelf.Get<GameObject>(Shelf::B_Unseal);
        ASSERT_TRUE(unseal.activeInHierarchy());
        // Calls the click handler directly, so the second click arrives even if the opening effect
        // already covers the button.
        for (int tap = 0; tap < 2; ++tap) {
            engine::ui::PointerEventData data;
            unseal.GetComponent<UIBases::UI_EventHandler>()->OnClickHandler.Invoke(data);
        }
        EXPECT_NE(UI().GetSceneUI<UIs::UI_PetSummonEffect>(), nullptr);
        EXPECT_TRUE(shelf.Shelf()->HaveBook.Value()) << "granted only at the animation's end";
        // Long enough for the animation to end, after which the effect is gone and the shelf has
        // given up its book.
        RunFrames(180);
        EXPECT_EQ(UI().GetSceneUI<UIs::UI_PetSummonEffect>(), nullptr);
        EXPECT_FALSE(shelf.Shelf()->HaveBook.Value());
        const Data::DbBook& row = *Data::DbBook::Get(CurrencyType::NormalBook1);
        const BigInteger gained = stones.Value() - before;
        EXPECT_GE(gained, BigInteger(row.MinStoneCount));
        // The upper limit is what one book can pay at most, which is how a double payout would be
        // noticed.
        EXPECT_LE(gained, BigInteger(row.MaxStoneCount)) << "one book's stones, not two";
        RunFrames(2);
        EXPECT_TRUE(Shows(shelf, Shelf::Empty));
    });
}

// Shown shelves hear of the time away and count on from the record; hidden or gone, they hear nothing.
TEST_F(BookScreensTest, AShownShelfCatchesUpAfterTheBackgroundAndAHiddenOneIsNotTold) {
    AtField([this] {
        UI_PetInventory& pets = OpenBooks();
        Managers::Base::BackgroundManager& background = *Managers::Manager::Background();
        UI_Bookshelf_Item& shelf = Place(pets, CurrencyType::SealedBook1);
        const int before = shelf.Shelf()->LeftTime;
        engine_->SimulateBackground(60);
        RunFrames(2);
        const int left = shelf.Shelf()->LeftTime;
        // At least the 60 seconds away must be gone; the frames that ran may have taken a little
        // more.
        EXPECT_LE(left, before - 60);
        EXPECT_EQ(shelf.Get<Text>(UI_Bookshelf_Item::Texts::T_Time)->text, StringMaker::SecondsToTimeFull(left));

        // Counts the listeners while the shelves show, when each shelf has one entry of its own.
        const std::size_t shown = background.Count();
        // Changing the tab hides the shelves, and all kShelfCount of them must stop listening at
        // that moment.
        Tap(pets.Get<Image>(UI_PetInventory::Images::B_PetTab)->gameObject());
        EXPECT_EQ(background.Count(), shown - UIs::UI_Bookshelf::kShelfCount);
        pets.ClosePopupUI();
        RunFrames(2);
        // Closing the popup afterwards must not take out any more, as the shelves had already
        // left.
        EXPECT_EQ(background.Count(), shown - UIs::UI_Bookshelf::kShelfCount);
        // Nothing is compared after this. The step passes if a return from the background runs
        // through with the shelves already gone.
        engine_->SimulateBackground(30);
        RunFrames(2);
    });
}

// The second shelf is bought with diamonds through its shop row, and then takes books.
TEST_F(BookScreensTest, ALockedShelfIsBoughtWithDiamondsAndThenStandsEmpty) {
    AtField([this] {
        UI_PetInventory& pets = OpenBooks();
        // The test means nothing if the second shelf is already owned, so it stops here in that
        // case.
        ASSERT_FALSE(Wallet().Have(CurrencyType::Bookshelf2));
        UI_Bookshelf_Item& second = ShelfRow(pets, 1);
        EXPECT_TRUE(Shows(second, Shelf::Locked));
        EXPECT_FALSE(Shows(second, Shelf::Empty));
        Tap(*second.gameObject().FindChild(UI_Bookshelf_Item::kUnlockPath));
        UIs::UI_UnlockBookshelf* unlock = UI().GetPopupUI<UIs::UI_UnlockBookshelf>();
        ASSERT_NE(unlock, nullptr);
        // First try without diamonds: the tap on the buy button must leave the shelf unbought.
        Dia().SetValue(BigInteger(0));
        RunFrames(2);
        GameObject& buy = unlock->Get<Image>(UIs::UI_UnlockBookshelf::Images::B_Unlock)->gameObject();
        Tap(buy);
        EXPECT_FALSE(Wallet().Have(CurrencyType::Bookshelf2));

        Dia().SetValue(BigInteger(100000));
        RunFrames(2);
        Tap(buy);
        EXPECT_TRUE(Wallet().Have(CurrencyType::Bookshelf2));
        // Only checks that something was paid, so the test does not depend on the shelf's price.
        EXPECT_LT(Dia().Value(), BigInteger(100000));
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UIs::UI_UnlockBookshelf::kUnlockedToast));
        EXPECT_EQ(UI().GetPopupUI<UIs::UI_UnlockBookshelf>(), nullptr);
        EXPECT_TRUE(Shows(second, Shelf::Empty));
        EXPECT_FALSE(Shows(second, Shelf::Locked));

        // Touching the empty shelf brings up a toast; the book itself is placed from the list.
        Tap(*second.gameObject().FindChild(UI_Bookshelf_Item::kAddPath));
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UI_Bookshelf_Item::kAddToast));
    });
}

}  // namespace
