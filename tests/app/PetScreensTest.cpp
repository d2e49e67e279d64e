/*
 * Drives the pet screens in the running game: the popup with its Pet, Book and Synthetic tabs, the
 * slot panel, a pet's detail, the bible panel and the synthesis of two pets. One fixture opens the
 * popup through the bottom menu and finds rows and slots in it; two further fixtures build on it
 * for the bible and for synthesis. The tests write to the shared pet, equipment, level and
 * currency records or tap controls, then compare the screens with those same records and the data
 * tables. Screens that follow a record do so on a later frame, so frames are run after a direct
 * change, while the effect of a tap is mostly read at once.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "DrawnFrame.h"
#include "FieldFixture.h"
#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbBibleLevel.h"
#include "data/DbBook.h"
#include "data/DbLock.h"
#include "data/DbPet.h"
#include "data/TableRowsSupport.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "field/Pet.h"
#include "field/PetManager.h"
#include "field/Player.h"
#include "rules/BadgeController.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "ui/hero/inventory/UI_EquipAwakening.h"
#include "ui/hero/inventory/UI_EquipGrowthSP.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_Bible.h"
#include "ui/hero/pet/UI_Book_Item.h"
#include "ui/hero/pet/UI_EquipPet.h"
#include "ui/hero/pet/UI_Pet.h"
#include "ui/hero/pet/UI_PetInventory.h"
#include "ui/hero/pet/UI_PetSyntheticResult.h"
#include "ui/hero/pet/UI_Pet_Item.h"
#include "ui/hero/pet/UI_Pet_MessageBox.h"
#include "ui/hero/pet/UI_Pet_Synthetic_Item.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserBadge.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserPet.h"

namespace {

using Data::CurrencyType;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;
using platform::BigInteger;
using UIs::UI_Bible;
using UIs::UI_EquipPet;
using UIs::UI_Pet;
using UIs::UI_PetInventory;
using Tab = UI_PetInventory::Images;

Managers::Base::UIManager& UI() { return *Managers::Manager::UI(); }
Controller::CurrencyController& Wallet() { return Controller::CurrencyController::I(); }
Data::DbUserLevel& Level() { return Controller::LevelController::Data(); }
Data::DbFieldList<std::int32_t>& Slots() { return Controller::EquipController::Data().Pets; }
// Reads the pet id stored in a slot, or kEmptySlot when nothing is in it. Slots count from 0 here,
// while the names of the controls on the slot panel count from 1.
std::int32_t SlotValue(int slot) { return Slots().Value().at(static_cast<std::size_t>(slot))->Value(); }

std::string SpriteOf(const Image& image) { return image.sprite ? image.sprite->name : std::string(); }
// Needs a canvas on the screen's own object. The tests compare the results with each other, so
// they check what lies above what and not absolute numbers.
int OrderOf(const engine::Component& screen) {
    return screen.gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder();
}
// Builds a level label the way the screens show it, in the current language, so expectations hold
// without spelling the text out.
std::string Lv(int level) { return Utils::FormatText(Utils::LocalString::Get(210041), std::to_string(level)); }

// An absent or hidden toast gives an empty string, so an expected message that never came fails as
// a difference in text.
std::string ToastText() {
    GameObject* toast = GameObject::Find("UI_Toast");
    if (!toast || !toast->activeInHierarchy()) return {};
    return toast->GetComponent<UIs::UI_Toast>()->Get<Text>(UIs::UI_Toast::Texts::T_Toast)->text;
}

// The pets of the table in order, the first and the last one.
const Data::DbPet& FirstPet() {
    // Keeps the address of the first row the walk meets and ignores the rest. The table must have
    // at least one pet, since the pointer is followed without a check.
    const Data::DbPet* first = nullptr;
    Data::DbPet::ForEach([&](const Data::DbPet& pet) {
        if (!first) first = &pet;
    });
    return *first;
}
const Data::DbPet& LastPet() {
    const Data::DbPet* last = nullptr;
    // Each row overwrites the one before, so the last row of the table is left when the walk ends.
    Data::DbPet::ForEach([&](const Data::DbPet& pet) { last = &pet; });
    return *last;
}

// Adds the pet popup's own steps to the field fixture. The finders look rows up afresh on each
// call instead of keeping them, because the lists can be rebuilt while the popup is open.
class PetScreensTest : public AppTest::FieldFixture {
protected:
    // The pet feature open (and, with allSlots, every pet slot), then the popup opened by the
    // bottom menu's pet button.
    UI_PetInventory& OpenPets(bool allSlots = false) {
        // Opening every slot uses the goal of the fourth slot's lock. With the default, the pet
        // feature is open but later slots can still be locked, which the locked slot test depends
        // on.
        const std::int32_t stage =
            allSlots ? Data::DbLock::Get(Data::LockType::PetSlot4)->Goal : Data::DbLock::Get(Data::LockType::Pet)->Goal;
        // Progress is raised to the goal and never lowered.
        if (Level().MaxStage.Value() < stage) Level().MaxStage.SetValue(stage);
        RunFrames(2);
        Tap(*Bottom().Get<GameObject>(UIs::UI_MainBottom::Buttons::B_Pet));
        UI_PetInventory* pets = UI().GetPopupUI<UI_PetInventory>();
        // The function returns a reference, so a fatal gtest assertion, which needs a void
        // function, cannot be used; an exception stops the test instead.
        if (!pets) throw std::logic_error("the pet button opened no pet popup");
        RunFrames(1);
        return *pets;
    }
    static UIs::UI_MainBottom& Bottom() { return *UI().GetSceneUI<UIs::UI_MainBottom>(); }
    // Pets are granted through the wallet like a real reward, which marks the pet as owned and
    // adds the copies to its count.
    static void OwnPet(std::int32_t id, std::int32_t copies = 1) { Wallet().GetReward(CurrencyType::Pet, copies, id); }

    // Gives the rows in the order the list shows them. A child without a row component leaves a
    // null entry, so the length is that of the list and a bad row can be noticed by its position.
    static std::vector<UIs::UI_Pet_Item*> PetRows(UI_PetInventory& pets) {
        GameObject* parent = pets.gameObject().FindChild(UI_PetInventory::kPetParentPath);
        std::vector<UIs::UI_Pet_Item*> rows;
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            rows.push_back(parent->GetChild(i)->GetComponent<UIs::UI_Pet_Item>());
        }
        return rows;
    }
    static UIs::UI_Pet_Item& RowOf(UI_PetInventory& pets, std::int32_t id) {
        for (UIs::UI_Pet_Item* row : PetRows(pets)) {
            // Skips entries without a row or a pet, then matches by the pet's id, so the position
            // in the list does not matter.
            if (row && row->Pet() && row->Pet()->Id() == id) return *row;
        }
        throw std::logic_error("no row for the pet");
    }
    // Gives the currency of each listed book from top to bottom, so a test can check order and
    // content in one comparison.
    static std::vector<CurrencyType> BookRows(UI_PetInventory& pets) {
        GameObject* parent = pets.Get<GameObject>(UI_PetInventory::GameObjects::G_BookParent);
        std::vector<CurrencyType> books;
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            books.push_back(parent->GetChild(i)->GetComponent<UIs::UI_Book_Item>()->Book()->Id);
        }
        return books;
    }
    // The detail of a pet, opened by a touch on its row.
    UI_Pet& OpenDetail(UI_PetInventory& pets, std::int32_t id) {
        Tap(RowOf(pets, id).gameObject());
        UI_Pet* detail = UI().GetPopupUI<UI_Pet>();
        if (!detail) throw std::logic_error("the row opened no detail");
        return *detail;
    }
    // Finds the touchable object of a slot by its path. The slot counts from 0.
    GameObject& SlotObject(UI_EquipPet& slots, int slot) {
        return *slots.gameObject().FindChild(UI_EquipPet::SlotPath(slot));
    }
    static bool Shown(UI_PetInventory& pets, UI_PetInventory::GameObjects view) {
        return pets.Get<GameObject>(view)->activeSelf();
    }
};

// The bottom menu's pet button opens the popup on its Pet tab, with a row for every pet and the
// slot panel drawn above the popup; a touch beside the panel closes it and the menu goes to rest.
TEST_F(PetScreensTest, ThePetButtonOpensThePetTabWithEveryPetAndTheSlotsAboveThePopup) {
    AtField([this] {
        UI_PetInventory& pets = OpenPets();
        EXPECT_EQ(Bottom().curOpened(), UIs::UI_MainBottom::Buttons::B_Pet);
        EXPECT_EQ(pets.CurOpened(), Tab::B_PetTab);
        EXPECT_TRUE(Shown(pets, UI_PetInventory::GameObjects::V_Pet));
        EXPECT_FALSE(Shown(pets, UI_PetInventory::GameObjects::V_Book));
        EXPECT_FALSE(Shown(pets, UI_PetInventory::GameObjects::V_Synthetic));
        EXPECT_EQ(SpriteOf(*pets.Get<Image>(Tab::B_PetTab)), UI_PetInventory::kOpenTabSprite);
        EXPECT_EQ(SpriteOf(*pets.Get<Image>(Tab::B_BookTab)), UI_PetInventory::kClosedTabSprite);

        const std::vector<UIs::UI_Pet_Item*> rows = PetRows(pets);
        ASSERT_EQ(static_cast<int>(rows.size()), Data::DbPet::Count());
        // Walks the table and the rows side by side, so both a missing pet and a changed order are
        // noticed.
        int index = 0;
        Data::DbPet::ForEach([&](const Data::DbPet& pet) {
            ASSERT_NE(rows[static_cast<std::size_t>(index)], nullptr);
            EXPECT_EQ(rows[static_cast<std::size_t>(index)]->Pet()->Id(), pet.Id) << "rows follow the table";
            ++index;
        });

        UI_EquipPet& slots = *pets.EquipUI();
        EXPECT_TRUE(slots.gameObject().activeInHierarchy());
        // The bottom menu lies between the popup and its slot panel: the menu is one step above
        // the popup, the panel two.
        EXPECT_EQ(OrderOf(slots), OrderOf(pets) + 2);
        EXPECT_EQ(OrderOf(Bottom()), OrderOf(pets) + 1);
        EXPECT_EQ(slots.CurMode(), UI_EquipPet::Mode::Show);

        // What the player touches lies on the screen with nothing over it.
        std::vector<GameObject*> controls{
            &pets.Get<Image>(Tab::B_PetTab)->gameObject(), &pets.Get<Image>(Tab::B_BookTab)->gameObject(),
            &pets.Get<Image>(Tab::B_SyntheticTab)->gameObject(), &rows.front()->gameObject()};
        for (int slot = 0; slot < UI_EquipPet::kSlotCount; ++slot) controls.push_back(&SlotObject(slots, slot));
        for (GameObject* control : controls) {
            const engine::Vector2 centre = engine::ui::ScreenCentre(*control);
            EXPECT_GT(centre.x, 0) << control->Name();
            EXPECT_LT(centre.x, engine::Screen::width()) << control->Name();
            EXPECT_GT(centre.y, 0) << control->Name();
            EXPECT_LT(centre.y, engine::Screen::height()) << control->Name();
            // Lying inside the screen is not enough, so this asks whether a touch at the control
            // really arrives there.
            EXPECT_TRUE(Reaches(*control)) << control->Name();
        }

        // Closing here is a direct call. The menu must notice it too and forget which button was
        // open, otherwise it would still mark the pet button.
        pets.ClosePopupUI();
        RunFrames(1);
        EXPECT_EQ(UI().PopupCount(), 0);
        EXPECT_FALSE(Bottom().curOpened().has_value());
    });
}

TEST_F(PetScreensTest, OnlyAnotherTabChangesTheViewAndFlipsTheCheck) {
    struct Case {
        Tab tab;
        bool flips;
        UI_PetInventory::GameObjects view;
        bool slotsShown;
    };
    // The cases run as one sequence, each starting from the tab the case before it left open. The
    // popup opens on the Pet tab, so the first case touches the open tab, as does the third after
    // the second has opened the Book tab.
    const Case cases[] = {
        {Tab::B_PetTab, false, UI_PetInventory::GameObjects::V_Pet, true},
        {Tab::B_BookTab, true, UI_PetInventory::GameObjects::V_Book, false},
        {Tab::B_BookTab, false, UI_PetInventory::GameObjects::V_Book, false},
        {Tab::B_SyntheticTab, true, UI_PetInventory::GameObjects::V_Synthetic, false},
        {Tab::B_PetTab, true, UI_PetInventory::GameObjects::V_Pet, true},
    };
    AtField([&] {
        UI_PetInventory& pets = OpenPets();
        // Declared before the subscription, so the counter is still alive when the subscription
        // that writes to it is destroyed.
        int heard = 0;
        engine::Subscription listening = pets.Check.ValueChanged.Subscribe([&heard] { ++heard; });
        for (const Case& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.tab));
            const bool before = pets.Check.Value();
            const int heardBefore = heard;
            Tap(pets.Get<Image>(c.tab)->gameObject());
            // The value flips to mark a change and its direction means nothing, so it is compared
            // with what it was just before the tap.
            EXPECT_EQ(pets.Check.Value(), c.flips ? !before : before);
            // Counting the notices separately shows that a touch on the open tab is silent and
            // that a real change is announced once and not several times.
            EXPECT_EQ(heard - heardBefore, c.flips ? 1 : 0);
            EXPECT_EQ(pets.CurOpened(), c.tab);
            for (auto view : {UI_PetInventory::GameObjects::V_Pet, UI_PetInventory::GameObjects::V_Book,
                              UI_PetInventory::GameObjects::V_Synthetic}) {
                // Exactly one view may be open: the one named by the case is shown and the other
                // two are hidden.
                EXPECT_EQ(Shown(pets, view), view == c.view);
            }
            // The slot panel belongs to the Pet tab alone and has to go with it.
            EXPECT_EQ(pets.EquipUI()->gameObject().activeSelf(), c.slotsShown);
            for (Tab tab : {Tab::B_PetTab, Tab::B_BookTab, Tab::B_SyntheticTab}) {
                const GameObject& button = pets.Get<Image>(tab)->gameObject();
                const bool open = tab == c.tab;
                // The open tab differs from the closed ones in height and in picture, and both are
                // checked on all three tabs, so a tab left raised after a change is noticed.
                EXPECT_FLOAT_EQ(button.transform().localPosition.y,
                                open ? UI_PetInventory::kOpenTabY : UI_PetInventory::kClosedTabY);
                EXPECT_EQ(SpriteOf(*pets.Get<Image>(tab)),
                          open ? UI_PetInventory::kOpenTabSprite : UI_PetInventory::kClosedTabSprite);
            }
        }
    });
}

// A first book adds its row at the end of the list on the next frame; the last copy spent removes
// it; the Book tab's dot follows the book red dot.
TEST_F(PetScreensTest, TheBookListFollowsTheBooksHeldAndTheBookTabShowsTheBookDot) {
    AtField([this] {
        // Every book count is set to 0 before the popup opens, so the list starts empty whatever
        // the player begins with.
        for (auto* count : Wallet().GetAllBookModels()) count->SetValue(0);
        UI_PetInventory& pets = OpenPets();
        Tap(pets.Get<Image>(Tab::B_BookTab)->gameObject());
        RunFrames(1);
        EXPECT_TRUE(BookRows(pets).empty());
        EXPECT_TRUE(Shown(pets, UI_PetInventory::GameObjects::T_NoBook));

        // The third book comes first and a frame passes before the first book is added. The
        // expected order of 3 then 1 can therefore come only from the time of joining, not from
        // the order of the currencies.
        Wallet().GetBookModel(CurrencyType::NormalBook3).SetValue(2);
        RunFrames(1);
        Wallet().GetBookModel(CurrencyType::NormalBook1).SetValue(1500);
        RunFrames(2);
        EXPECT_EQ(BookRows(pets), (std::vector<CurrencyType>{CurrencyType::NormalBook3, CurrencyType::NormalBook1}))
            << "a book held later joins at the end";
        EXPECT_FALSE(Shown(pets, UI_PetInventory::GameObjects::T_NoBook));
        GameObject* parent = pets.Get<GameObject>(UI_PetInventory::GameObjects::G_BookParent);
        auto& last = *parent->GetChild(1)->GetComponent<UIs::UI_Book_Item>();
        // A count of 1500 is shortened to thousands with two decimals, which gives 1.50K.
        EXPECT_EQ(last.Get<Text>(UIs::UI_Book_Item::Texts::T_Count)->text, "1.50K");

        // Both counts drop to 0 in the same frame, so the list has to remove several rows in one
        // update.
        Wallet().GetBookModel(CurrencyType::NormalBook3).SetValue(0);
        Wallet().GetBookModel(CurrencyType::NormalBook1).SetValue(0);
        RunFrames(2);
        EXPECT_TRUE(BookRows(pets).empty());
        EXPECT_TRUE(Shown(pets, UI_PetInventory::GameObjects::T_NoBook));

        Data::DbUserBadge& flags = Controller::BadgeController::Data();
        // The flag is set directly and taken back again, which checks that the dot disappears as
        // well as appears.
        for (bool on : {true, false}) {
            flags.Book.SetValue(on);
            RunFrames(2);
            EXPECT_EQ(Shown(pets, UI_PetInventory::GameObjects::IMG_BookBadge), on);
        }
    });
}

// A pet not owned keeps its row, marked as not owned; an owned pet in a slot shows the equip mark.
TEST_F(PetScreensTest, ARowShowsWhetherThePetIsOwnedItsLevelCopiesAndSlot) {
    AtField([this] {
        // The two ends of the table stand for the owned and the missing pet, so the table must
        // hold at least two pets.
        const std::int32_t owned = FirstPet().Id;
        const std::int32_t notOwned = LastPet().Id;
        OwnPet(owned, 3);
        UI_PetInventory& pets = OpenPets();
        // Finds the row again at each call, so the marks are read from whatever row the list holds
        // for the pet at that time.
        const auto mark = [&](std::int32_t id, UIs::UI_Pet_Item::GameObjects object) {
            return RowOf(pets, id).Get<GameObject>(object)->activeSelf();
        };
        EXPECT_TRUE(mark(notOwned, UIs::UI_Pet_Item::GameObjects::IMG_DontHave));
        EXPECT_FALSE(mark(notOwned, UIs::UI_Pet_Item::GameObjects::IMG_Equip));
        EXPECT_FALSE(mark(owned, UIs::UI_Pet_Item::GameObjects::IMG_DontHave));
        EXPECT_FALSE(mark(owned, UIs::UI_Pet_Item::GameObjects::IMG_Equip));
        EXPECT_FALSE(mark(owned, UIs::UI_Pet_Item::GameObjects::IMG_Badge));
        // The record is held by reference. The count expected after the next grant is read from it
        // anew and is not the number seen here.
        const Data::DbUserPet& pet = *Data::DbUserPet::Get(owned);
        EXPECT_EQ(RowOf(pets, owned).Get<Text>(UIs::UI_Pet_Item::Texts::T_Level)->text, Lv(pet.Growth.Value()));
        EXPECT_EQ(RowOf(pets, owned).Get<Text>(UIs::UI_Pet_Item::Texts::T_Count)->text,
                  std::to_string(pet.Count.Value()));

        // Equipping and another copy are applied while the popup is open, so the row has to pick
        // up both changes without being reopened.
        Controller::EquipController::I().ChangePetEquip(0, owned);
        OwnPet(owned, 1);
        RunFrames(2);
        EXPECT_TRUE(mark(owned, UIs::UI_Pet_Item::GameObjects::IMG_Equip));
        EXPECT_EQ(RowOf(pets, owned).Get<Text>(UIs::UI_Pet_Item::Texts::T_Count)->text,
                  std::to_string(pet.Count.Value()));

        // The grade's name follows the language.
        const auto grade = [&] {
            return RowOf(pets, owned).gameObject().FindChild("T_Grade")->GetComponent<Text>()->text;
        };
        const std::string english = grade();
        engine::Localization::Current().SetLocale("ko");
        RunFrames(1);
        // First checks that the text changed at all. Without this, the next comparison could pass
        // on a grade name that is the same in both languages.
        EXPECT_NE(grade(), english);
        EXPECT_EQ(grade(), UIs::NoticeParts::GradeName(pet.Meta->Grade));
        // The language is shared by the whole game, so it is set back for whatever runs after
        // this.
        engine::Localization::Current().SetLocale("en");
    });
}

// Equipping from the detail: the detail closes, the slots wait for a choice, the touched slot takes
// the pet, and the hero's pets on the field follow. Unequipping empties the slot again.
TEST_F(PetScreensTest, EquippingFromTheDetailPutsThePetInTheTouchedSlotAndOnTheField) {
    AtField([this] {
        const std::int32_t id = FirstPet().Id;
        OwnPet(id);
        UI_PetInventory& pets = OpenPets();
        UI_EquipPet& slots = *pets.EquipUI();
        UI_Pet& detail = OpenDetail(pets, id);
        // The detail has to lie above the slot panel, which itself lies above the popup.
        EXPECT_GT(OrderOf(detail), OrderOf(slots));
        EXPECT_TRUE(detail.Get<GameObject>(UI_Pet::GameObjects::Have)->activeSelf());
        EXPECT_EQ(detail.Get<Text>(UI_Pet::Texts::T_Equip)->text, Utils::LocalString::Get(UI_Pet::kEquipText));

        // This tap equips nothing yet. It closes the detail and turns the panel to Edit, where the
        // pet waits for a slot while the cover and the selection marks are shown.
        Tap(detail.Get<Image>(UI_Pet::Images::B_Equip)->gameObject());
        EXPECT_EQ(UI().GetPopupUI<UI_Pet>(), nullptr);
        EXPECT_EQ(slots.CurMode(), UI_EquipPet::Mode::Edit);
        EXPECT_TRUE(slots.Get<GameObject>(UI_EquipPet::GameObjects::IMG_PetCover)->activeSelf());
        EXPECT_TRUE(slots.Get<GameObject>(UI_EquipPet::GameObjects::PetSelection1)->activeSelf());

        // In Edit the touch puts the waiting pet into slot index 0, and the panel returns to Show
        // by itself.
        Tap(SlotObject(slots, 0));
        EXPECT_EQ(SlotValue(0), id);
        EXPECT_EQ(slots.CurMode(), UI_EquipPet::Mode::Show);
        EXPECT_FALSE(slots.Get<GameObject>(UI_EquipPet::GameObjects::IMG_PetCover)->activeSelf());
        // The slot record changes at once, but the texts and the pet on the field follow on a
        // later frame.
        RunFrames(2);
        const Data::DbUserPet& pet = *Data::DbUserPet::Get(id);
        EXPECT_EQ(slots.Get<Text>(UI_EquipPet::Texts::T_Level1)->text, Lv(pet.Growth.Value()));
        EXPECT_EQ(SpriteOf(*slots.Get<Image>(UI_EquipPet::Images::IMG_Pet1)), pet.Meta->Resource);
        // The component that manages the pets on the field sits on the player's own object.
        auto* field = Managers::Manager::Player->gameObject().GetComponent<Fight::Units::PetManager>();
        ASSERT_NE(field->SlotPet(0), nullptr);
        EXPECT_EQ(field->SlotPet(0)->PetId(), id);

        // An occupied slot opens its pet's detail, which now offers to unequip.
        Tap(SlotObject(slots, 0));
        UI_Pet* again = UI().GetPopupUI<UI_Pet>();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->Get<Text>(UI_Pet::Texts::T_Equip)->text, Utils::LocalString::Get(UI_Pet::kUnequipText));
        Tap(again->Get<Image>(UI_Pet::Images::B_Equip)->gameObject());
        EXPECT_EQ(SlotValue(0), Data::DbUserEquip::kEmptySlot);
        RunFrames(2);
        // With the last pet gone from the slots, the field does not stay empty but goes back to
        // the default pet.
        EXPECT_TRUE(field->HaveDefaultPet());
    });
}

TEST_F(PetScreensTest, APetPutInAnOccupiedSlotReplacesTheOneThere) {
    AtField([this] {
        const std::int32_t first = FirstPet().Id;
        // The second pet is the one after the first in the table, so the table needs at least two.
        const std::int32_t second = Data::DbUserPet::Get(first)->Next()->Id();
        OwnPet(first);
        OwnPet(second);
        UI_PetInventory& pets = OpenPets();
        UI_EquipPet& slots = *pets.EquipUI();
        // Both rounds take the same steps. In the second the slot is already filled, and the touch
        // replaces its pet instead of opening a detail because the panel is in Edit.
        for (std::int32_t id : {first, second}) {
            Tap(OpenDetail(pets, id).Get<Image>(UI_Pet::Images::B_Equip)->gameObject());
            Tap(SlotObject(slots, 0));
            EXPECT_EQ(SlotValue(0), id);
        }
        // The replaced pet must no longer count as equipped anywhere, not just be missing from
        // this slot.
        EXPECT_FALSE(Controller::EquipController::I().IsEquipped(*Data::DbUserPet::Get(first)));
    });
}

// Until its stage is reached a slot answers with the lock's toast and the choice stays open; once
// the lock opens while the popup is shown, the slot takes a pet at once.
TEST_F(PetScreensTest, ALockedSlotTellsHowToOpenItAndTakesAPetOnceItOpens) {
    AtField([this] {
        const std::int32_t id = FirstPet().Id;
        OwnPet(id);
        UI_PetInventory& pets = OpenPets();
        const Data::DbLock& lock = *Data::DbLock::Get(Data::LockType::PetSlot2);
        // The rest of the test needs a closed lock, so it stops here if the starting stage already
        // reaches the second slot's goal.
        ASSERT_LT(Level().MaxStage.Value(), lock.Goal);
        UI_EquipPet& slots = *pets.EquipUI();
        GameObject& second = SlotObject(slots, 1);
        EXPECT_TRUE(second.FindChild(UI_EquipPet::kLockName)->activeSelf());
        // Puts the panel straight into Edit with the pet waiting, without going through the
        // detail.
        slots.OpenEquipChange(id);
        Tap(second);
        EXPECT_EQ(ToastText(), UIs::UI_Locked::LockText(lock));
        EXPECT_EQ(SlotValue(1), Data::DbUserEquip::kEmptySlot);
        // A refused touch does not use up the choice: the pet still waits and the second touch
        // below places it without choosing again.
        EXPECT_EQ(slots.CurMode(), UI_EquipPet::Mode::Edit);

        // Reaching exactly the goal is enough; the stage does not have to go past it.
        Level().MaxStage.SetValue(lock.Goal);
        RunFrames(2);
        EXPECT_FALSE(second.FindChild(UI_EquipPet::kLockName)->activeSelf());
        Tap(second);
        EXPECT_EQ(SlotValue(1), id);
        EXPECT_EQ(slots.CurMode(), UI_EquipPet::Mode::Show);
    });
}

TEST_F(PetScreensTest, AnEmptySlotShowsNothingAndATouchOnItOpensNothing) {
    AtField([this] {
        // All slots are unlocked first, so that a touch really meets an empty slot and is not
        // answered by a lock.
        UI_PetInventory& pets = OpenPets(true);
        UI_EquipPet& slots = *pets.EquipUI();
        RunFrames(2);
        for (int slot = 0; slot < UI_EquipPet::kSlotCount; ++slot) {
            SCOPED_TRACE(slot);
            ASSERT_EQ(SlotValue(slot), Data::DbUserEquip::kEmptySlot);
            // Both helpers add the slot to the first enumerator of a group, for example IMG_Pet1 +
            // 2 for the third slot. The enumerators of a group must stay consecutive for this to
            // find the right control.
            const auto image = [&](UI_EquipPet::Images first) {
                return slots.Get<Image>(static_cast<UI_EquipPet::Images>(static_cast<int>(first) + slot));
            };
            const auto text = [&](UI_EquipPet::Texts first) {
                return slots.Get<Text>(static_cast<UI_EquipPet::Texts>(static_cast<int>(first) + slot))->text;
            };
            EXPECT_EQ(image(UI_EquipPet::Images::IMG_Pet1)->sprite, nullptr);
            // Without a sprite the image must also be switched off, since an enabled image with no
            // sprite would draw a plain rectangle.
            EXPECT_FALSE(image(UI_EquipPet::Images::IMG_Pet1)->enabled());
            EXPECT_EQ(SpriteOf(*image(UI_EquipPet::Images::IMG_Grade1)), "Normal");
            EXPECT_EQ(text(UI_EquipPet::Texts::T_Count1), "");
            EXPECT_EQ(text(UI_EquipPet::Texts::T_Grade1), "");
            EXPECT_EQ(text(UI_EquipPet::Texts::T_Level1), "");
            // Slots count from 0 but the star groups are named from 1, so slot 0 looks for
            // G_AwakeningStar1.
            GameObject* stars = SlotObject(slots, slot).FindChild("G_AwakeningStar" + std::to_string(slot + 1));
            EXPECT_FALSE(stars->FindChild("IMG_Stars1")->activeSelf());
            Tap(SlotObject(slots, slot));
            EXPECT_EQ(UI().GetPopupUI<UI_Pet>(), nullptr);
        }
    });
}

// The detail steps over every pet in table order; a pet not owned shows its first level's bonuses
// and offers no action, and its buttons act on nothing even when touched.
TEST_F(PetScreensTest, TheDetailStepsOverEveryPetAndOffersNothingForAPetNotOwned) {
    AtField([this] {
        UI_PetInventory& pets = OpenPets();
        const Data::DbPet& first = FirstPet();
        UI_Pet& detail = OpenDetail(pets, first.Id);
        // The first pet has nothing before it, so only the button to the next one is offered.
        EXPECT_FALSE(detail.Get<GameObject>(UI_Pet::GameObjects::B_Prev)->activeSelf());
        EXPECT_TRUE(detail.Get<GameObject>(UI_Pet::GameObjects::B_Next)->activeSelf());
        EXPECT_FALSE(detail.Get<GameObject>(UI_Pet::GameObjects::Have)->activeSelf());
        // A pet that is not owned has no growth to add, so the plain table values are expected.
        EXPECT_EQ(detail.Get<Text>(UI_Pet::Texts::T_EquipAttack)->text,
                  StringMaker::GetFinalString(Data::StatType::PetAttackBonus, first.EquipAttack));
        EXPECT_EQ(detail.Get<Text>(UI_Pet::Texts::T_EquipHp)->text,
                  StringMaker::GetFinalString(Data::StatType::PetHpBonus, first.EquipHp));
        EXPECT_EQ(detail.Get<Text>(UI_Pet::Texts::T_BattleStatus)->text,
                  StringMaker::GetFinalString(Data::StatType::Attack, first.BattleAttack));
        EXPECT_EQ(detail.Get<Text>(UI_Pet::Texts::T_Name)->text, Utils::LocalString::Get(first.NameId));
        // Called directly because the part of the detail with the actions is hidden. The detail
        // staying open and the panel staying in Show prove that nothing was started.
        detail.TryEquip();
        EXPECT_EQ(UI().GetPopupUI<UI_Pet>(), &detail) << "nothing to equip";
        EXPECT_EQ(pets.EquipUI()->CurMode(), UI_EquipPet::Mode::Show);

        int steps = 0;
        // Steps on until the button hides at the last pet. The detail stays the same object and
        // changes the pet it shows, so the reference holds through the whole walk.
        while (detail.Get<GameObject>(UI_Pet::GameObjects::B_Next)->activeSelf()) {
            Tap(*detail.Get<GameObject>(UI_Pet::GameObjects::B_Next));
            ++steps;
        }
        // The first pet is shown without a step, so a table of n pets takes n - 1 steps. A skipped
        // or repeated pet would change the count.
        EXPECT_EQ(steps + 1, Data::DbPet::Count());
        EXPECT_EQ(detail.Pet()->Id(), LastPet().Id);
        EXPECT_TRUE(detail.Get<GameObject>(UI_Pet::GameObjects::B_Prev)->activeSelf());
        Tap(*detail.Get<GameObject>(UI_Pet::GameObjects::B_Prev));
        // One step back from the end must land on the pet whose successor is the last one.
        EXPECT_EQ(detail.Pet()->Next()->Id(), LastPet().Id);
    });
}

// A grown pet shows its grown bonuses and its awakening option at its level.
TEST_F(PetScreensTest, AGrownPetShowsItsBonusesAtItsGrowthLevel) {
    AtField([this] {
        const Data::DbPet& meta = FirstPet();
        OwnPet(meta.Id);
        Data::DbUserPet& pet = *Data::DbUserPet::Get(meta.Id);
        // Growth is written before the detail opens, so its first drawing already has to use the
        // level.
        pet.Growth.SetValue(5);
        UI_Pet& detail = OpenDetail(OpenPets(), meta.Id);
        EXPECT_TRUE(detail.Get<GameObject>(UI_Pet::GameObjects::Have)->activeSelf());
        EXPECT_EQ(detail.Get<Text>(UI_Pet::Texts::T_Level)->text, Lv(5));
        EXPECT_EQ(
            detail.Get<Text>(UI_Pet::Texts::T_EquipAttack)->text,
            StringMaker::GetFinalString(Data::StatType::PetAttackBonus, meta.EquipAttack + 4 * meta.EquipGrowthAttack));
        EXPECT_EQ(detail.Get<Text>(UI_Pet::Texts::T_EquipHp)->text,
                  StringMaker::GetFinalString(Data::StatType::PetHpBonus, meta.EquipHp + 4 * meta.EquipGrowthHp));
        const std::string option = detail.Get<Text>(UI_Pet::Texts::T_Option)->text;
        // Only the bracketed ending, formatted with 0 because this pet was never awakened, is
        // looked for; the text in front of it is left open.
        EXPECT_NE(option.find(" (" + Utils::FormatText(Utils::LocalString::Get(210081), "0") + ")"), std::string::npos)
            << option;
    });
}

TEST_F(PetScreensTest, EquippingInThePetDungeonIsRefusedWithAToast) {
    AtField([this] {
        const std::int32_t id = FirstPet().Id;
        OwnPet(id);
        UI_PetInventory& pets = OpenPets();
        UI_Pet& detail = OpenDetail(pets, id);
        // The detail is already open when the dungeon starts, so the refusal has to come from a
        // check made at the touch and not from one made when the detail opened.
        Managers::Manager::Field()->EnterDungeon(Data::FieldType::Pet, 1);
        ASSERT_EQ(Managers::Manager::Field()->CurField(), Data::FieldType::Pet);
        Tap(detail.Get<Image>(UI_Pet::Images::B_Equip)->gameObject());
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UI_Pet::kPetDungeonToast));
        // The refusal leaves everything as it was: the same detail is still open and no slot is
        // being chosen.
        EXPECT_EQ(UI().GetPopupUI<UI_Pet>(), &detail);
        EXPECT_EQ(pets.EquipUI()->CurMode(), UI_EquipPet::Mode::Show);
    });
}

// Growth and awakening close the detail and open the shared popups for the pet shown.
TEST_F(PetScreensTest, TheGrowthAndAwakeningButtonsOpenTheirPopupsForThePet) {
    AtField([this] {
        const std::int32_t id = FirstPet().Id;
        OwnPet(id);
        UI_PetInventory& pets = OpenPets();
        Tap(*OpenDetail(pets, id).gameObject().FindChild(UI_Pet::kGrowthPath));
        EXPECT_EQ(UI().GetPopupUI<UI_Pet>(), nullptr);
        ASSERT_NE(UI().GetPopupUI<UIs::UI_EquipGrowthSP>(), nullptr);
        // The growth popup is closed first, so that the pet's row can be touched again to open the
        // detail for the second button.
        UI().ClosePopupUI();
        Tap(*OpenDetail(pets, id).gameObject().FindChild(UI_Pet::kAwakeningPath));
        EXPECT_EQ(UI().GetPopupUI<UI_Pet>(), nullptr);
        EXPECT_NE(UI().GetPopupUI<UIs::UI_EquipAwakening>(), nullptr);
    });
}

// Adds access to the bible panel, which is part of the pet popup, and to the stones that pay for
// its levels.
class BibleTest : public PetScreensTest {
protected:
    UI_Bible& Bible(UI_PetInventory& pets) {
        return *pets.gameObject().FindChild(UIs::PetParts::kBiblePath)->GetComponent<UI_Bible>();
    }
    static std::string TextOf(UI_Bible& bible, UI_Bible::Texts text) { return bible.Get<Text>(text)->text; }
    // Gives the live field and not a copy, so the tests can both set the stones and read what a
    // purchase left.
    static Data::DbField<BigInteger>& Stones() { return Wallet().GetStoneModel(CurrencyType::PetGrowthStone); }
    static bool Greyed(UI_Bible& bible) {
        // Compares the button's material with the grey one by identity, which relies on the grey
        // material being one shared object.
        return bible.Get<Image>(UI_Bible::Images::B_Growth)->material == Define::GetUIMaterial(true);
    }
};

TEST_F(BibleTest, ThePanelShowsTheLevelNowAndNextAndTheCostInRedWhenStonesLack) {
    AtField([this] {
        // No stones at all make the lack certain whatever the price is.
        Stones().SetValue(BigInteger(0));
        UI_Bible& bible = Bible(OpenPets());
        const int level = Level().BibleLevel.Value();
        const Data::DbBibleLevel& now = *Data::DbBibleLevel::Get(level);
        // The price of a purchase stands in the row of the level being bought, so the cost shown
        // at this level comes from the row after it.
        const Data::DbBibleLevel& next = *Data::DbBibleLevel::Get(level + 1);
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_Level), Lv(level));
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_Attack),
                  std::to_string(now.Attack) + "<color=#FFD53B> >> " + std::to_string(next.Attack) + "</color>");
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_Hp),
                  std::to_string(now.Hp) + "<color=#FFD53B> >> " + std::to_string(next.Hp) + "</color>");
        const std::string price = Define::AddUnit(next.SpendCount, 3, 2);
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_GrowthCost), "<color=#FF4940>0</color>/" + price);
        EXPECT_TRUE(Greyed(bible));
        EXPECT_FALSE(bible.GrowthCondition());
        // Calls the purchase directly, past the greyed button, so the purchase itself has to check
        // the stones.
        bible.Growth();
        EXPECT_EQ(Level().BibleLevel.Value(), level) << "no purchase without the stones";

        // Exactly the price is the lowest amount that suffices: the amount loses its red and the
        // button its grey.
        Stones().SetValue(next.SpendCount);
        RunFrames(2);
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_GrowthCost), Define::AddUnit(next.SpendCount, 3, 2) + "/" + price);
        EXPECT_FALSE(Greyed(bible));
    });
}

// One tap buys one level at its own price and saves; the panel moves on to the next level.
TEST_F(BibleTest, ATapBuysOneLevelWithPetGrowthStones) {
    AtField([this] {
        UI_Bible& bible = Bible(OpenPets());
        const int level = Level().BibleLevel.Value();
        const BigInteger price = Data::DbBibleLevel::Get(level + 1)->SpendCount;
        // Seven stones more than the price show that the purchase takes the price alone and leaves
        // the rest.
        Stones().SetValue(price + BigInteger(7));
        RunFrames(2);
        Tap(bible.Get<Image>(UI_Bible::Images::B_Growth)->gameObject());
        EXPECT_EQ(Level().BibleLevel.Value(), level + 1);
        EXPECT_EQ(Stones().Value(), BigInteger(7));
        RunFrames(2);
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_Level), Lv(level + 1));
        // The seven stones left do not pay for the level after this one, so the button has to turn
        // grey again.
        EXPECT_TRUE(Greyed(bible));
    });
}

TEST_F(BibleTest, HoldingTheButtonBuysALevelPerRepeatAndStopsWhenTheStonesRunOut) {
    AtField([this] {
        UI_Bible& bible = Bible(OpenPets());
        const int level = Level().BibleLevel.Value();
        // Adds up the prices of the next three levels, since each level has its own. With exactly
        // this sum, three purchases leave 0 stones and a fourth cannot be paid.
        BigInteger threeLevels;
        for (int step = 1; step <= 3; ++step)
            threeLevels = threeLevels + Data::DbBibleLevel::Get(level + step)->SpendCount;
        Stones().SetValue(threeLevels);
        RunFrames(2);
        // Far longer than three repeats take.
        Hold(bible.Get<Image>(UI_Bible::Images::B_Growth)->gameObject(), 300);
        EXPECT_EQ(Level().BibleLevel.Value(), level + 3);
        EXPECT_EQ(Stones().Value(), BigInteger(0));
    });
}

TEST_F(BibleTest, AtTheLastLevelOnlyTheCurrentValuesShowAndNothingCanBeBought) {
    AtField([this] {
        int last = 0;
        // Looks for the highest id instead of taking the row met last, so the order of the table
        // does not matter.
        Data::DbBibleLevel::ForEach([&](const Data::DbBibleLevel& row) { last = std::max(last, row.Id); });
        Level().BibleLevel.SetValue(last);
        // A large amount of stones rules out lack of money as the reason for the refusal; only the
        // missing next level is left.
        Stones().SetValue(BigInteger(1000000000));
        UI_Bible& bible = Bible(OpenPets());
        RunFrames(2);
        const Data::DbBibleLevel& row = *Data::DbBibleLevel::Get(last);
        // With no next level, the arrow and the coloured second value are left out and the plain
        // number remains.
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_Attack), std::to_string(row.Attack));
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_Hp), std::to_string(row.Hp));
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_GrowthCost), Utils::LocalString::Get(UI_Bible::kLastLevelText));
        EXPECT_TRUE(Greyed(bible));
        Tap(bible.Get<Image>(UI_Bible::Images::B_Growth)->gameObject());
        EXPECT_EQ(Level().BibleLevel.Value(), last);
        EXPECT_EQ(Stones().Value(), BigInteger(1000000000));
    });
}

TEST_F(BibleTest, ThePetBonusFollowsTheSlotsOnTheNextFrame) {
    AtField([this] {
        const Data::DbPet& pet = FirstPet();
        OwnPet(pet.Id);
        UI_Bible& bible = Bible(OpenPets());
        // No slot is filled at the start, so the bonus is 0. This also gives the value that has to
        // return after the pet is taken out.
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_HpPlus), "0%");
        // Owning the pet was not enough for the bonus; it counts only while the pet is in a slot.
        Controller::EquipController::I().ChangePetEquip(0, pet.Id);
        RunFrames(2);
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_HpPlus), std::to_string(pet.BibleHpBonus) + "%");
        Controller::EquipController::I().RemovePetEquip(*Data::DbUserPet::Get(pet.Id));
        RunFrames(2);
        EXPECT_EQ(TextOf(bible, UI_Bible::Texts::T_HpPlus), "0%");
    });
}

// Synthesis on the Synthetic tab.
class SynthesisTest : public PetScreensTest {
protected:
    using Objects = UI_PetInventory::GameObjects;

    // Opens the popup on its Pet tab first, as a player would, and runs a frame so the list is
    // filled before it is read.
    UI_PetInventory& OpenSynthesis() {
        UI_PetInventory& pets = OpenPets();
        Tap(pets.Get<Image>(Tab::B_SyntheticTab)->gameObject());
        RunFrames(1);
        return pets;
    }
    // Gives the ids in list order. It reads the children as they are, so a frame has to pass after
    // a change of copies before the result is up to date.
    static std::vector<std::int32_t> ListedPets(UI_PetInventory& pets) {
        GameObject* parent = pets.gameObject().FindChild(UI_PetInventory::kHavePetParentPath);
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            ids.push_back(parent->GetChild(i)->GetComponent<UIs::UI_Pet_Synthetic_Item>()->Pet()->Id());
        }
        return ids;
    }
    static UIs::UI_Pet_Synthetic_Item& ListedRow(UI_PetInventory& pets, std::int32_t id) {
        GameObject* parent = pets.gameObject().FindChild(UI_PetInventory::kHavePetParentPath);
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            auto* row = parent->GetChild(i)->GetComponent<UIs::UI_Pet_Synthetic_Item>();
            if (row->Pet()->Id() == id) return *row;
        }
        // Thrown for a pet with no row, which is the case for pets without a copy left.
        throw std::logic_error("the synthesis list has no row for the pet");
    }
    static GameObject& Control(UI_PetInventory& pets, Objects object) { return *pets.Get<GameObject>(object); }
    // Steps from the first control of a group to that of the given slot, for example ActivePet_0 +
    // 1 for ActivePet_1. This needs consecutive enumerators.
    static Objects Nth(Objects first, int slot) { return static_cast<Objects>(static_cast<int>(first) + slot); }
    // A touch on the input slot, then on the pet's row.
    void Pick(UI_PetInventory& pets, int slot, std::int32_t id) {
        Tap(Control(pets, Nth(Objects::B_SyntheticBG_0, slot)));
        // The slot must be touched before the row, because a row answers only while a slot is
        // being chosen. Touching a filled slot empties it, so a pick can also replace an earlier
        // one.
        EXPECT_TRUE(pets.IsSyntheticSelect());
        Tap(ListedRow(pets, id).gameObject());
    }
    // Reads the copies from the pet's record, which is kept even when the count is 0.
    static std::int32_t Copies(std::int32_t id) { return Data::DbUserPet::Get(id)->Count.Value(); }
    // The index counts from 0 within the grade, not within the whole table.
    static const Data::DbPet& PetAt(Data::GradeType grade, std::size_t index) {
        return *Data::DbPet::GradeToPets.at(grade).at(index);
    }
};

// Two owned pets picked into the slots and confirmed: each loses a copy, one copy of the drawn
// pet is granted and shown over the popup, the slots empty and the list follows the copies left.
TEST_F(SynthesisTest, TwoChosenPetsEachLoseACopyAndTheDrawnPetIsGranted) {
    AtField([this] {
        const Data::DbPet& first = PetAt(Data::GradeType::Normal, 0);
        const Data::DbPet& second = PetAt(Data::GradeType::Normal, 1);
        const Data::DbPet& made = PetAt(Data::GradeType::Magic, 0);
        OwnPet(first.Id);
        OwnPet(second.Id, 2);
        // The pet to be drawn must start without copies, or the single copy expected at the end
        // would prove nothing.
        ASSERT_EQ(Copies(made.Id), 0);
        UI_PetInventory& pets = OpenSynthesis();
        EXPECT_EQ(ListedPets(pets), (std::vector<std::int32_t>{first.Id, second.Id}));
        EXPECT_FALSE(Control(pets, Objects::T_NoItem).activeSelf());

        Pick(pets, 0, first.Id);
        // A successful pick ends the choosing by itself, so the second slot needs a touch of its
        // own.
        EXPECT_FALSE(pets.IsSyntheticSelect());
        EXPECT_TRUE(Control(pets, Objects::ActivePet_0).activeSelf());
        EXPECT_EQ(SpriteOf(*pets.Get<Image>(UI_PetInventory::Images::IMG_Pet_0)), first.Resource);
        EXPECT_EQ(pets.Get<Text>(UI_PetInventory::Texts::T_Grade_0)->text, UIs::NoticeParts::GradeName(first.Grade));
        EXPECT_EQ(pets.Get<Text>(UI_PetInventory::Texts::T_Count_0)->text, "1");
        EXPECT_EQ(pets.Get<Text>(UI_PetInventory::Texts::T_Level_0)->text,
                  Lv(Data::DbUserPet::Get(first.Id)->Growth.Value()));
        Pick(pets, 1, second.Id);
        EXPECT_EQ(pets.Get<Text>(UI_PetInventory::Texts::T_Count_1)->text, "2");

        Tap(Control(pets, Objects::B_Synthestic));
        UIs::UI_Pet_MessageBox& box = *pets.MessageBoxUI();
        ASSERT_TRUE(box.gameObject().activeSelf());
        EXPECT_EQ(box.Get<Text>(UIs::UI_Pet_MessageBox::Texts::T_Message)->text,
                  Utils::LocalString::Get(UI_PetInventory::kConfirmText));
        EXPECT_EQ(OrderOf(box), OrderOf(pets) + 2);
        {
            // Two Normal pets draw from Normal to Magic (weights 400 and 300): 400 is Magic; then
            // the roll 0 takes the grade's first pet.
            DataTest::ScriptedRandom draws({400, 0});
            box.OnAction();
            // The recorded ranges prove that just two draws were made and that the first spans the
            // sum of both weights, 400 + 300 = 700.
            EXPECT_EQ(draws.ranges, (std::vector<std::pair<int, int>>{{0, 700}, {0, 100}}));
        }
        // The first pet had one copy and the second had two, so one each leaves 0 and 1.
        EXPECT_EQ(Copies(first.Id), 0);
        EXPECT_TRUE(Data::DbUserPet::Get(first.Id)->Have.Value()) << "a pet used up stays owned";
        EXPECT_EQ(Copies(second.Id), 1);
        EXPECT_EQ(Copies(made.Id), 1);
        EXPECT_FALSE(box.gameObject().activeSelf());

        UIs::UI_PetSyntheticResult& result = *pets.ResultUI();
        EXPECT_TRUE(result.gameObject().activeSelf());
        // Box and result share the same order above the popup, which works because the box is
        // already closed when the result appears.
        EXPECT_EQ(OrderOf(result), OrderOf(pets) + 2);
        EXPECT_EQ(SpriteOf(*result.Get<Image>(UIs::UI_PetSyntheticResult::Images::IMG_Pet)), made.Resource);
        EXPECT_EQ(result.Get<Text>(UIs::UI_PetSyntheticResult::Texts::T_Grade)->text,
                  UIs::NoticeParts::GradeName(made.Grade));
        for (int slot = 0; slot < UI_PetInventory::kSyntheticSlots; ++slot) {
            EXPECT_FALSE(Control(pets, Nth(Objects::ActivePet_0, slot)).activeSelf());
            EXPECT_EQ(pets.SelectedPet(slot), nullptr);
        }
        RunFrames(1);
        // The first pet has no copies left and drops out, while the drawn one now has a row of its
        // own.
        EXPECT_EQ(ListedPets(pets), (std::vector<std::int32_t>{second.Id, made.Id}));
        Tap(*result.Get<GameObject>(UIs::UI_PetSyntheticResult::GameObjects::B_Enter));
        EXPECT_FALSE(result.gameObject().activeSelf());
    });
}

// Two copies of one pet in a pet slot fill both inputs and are both used: the pet stays owned, in
// its slot, and leaves the list; a result of the same kind counts after the inputs are taken.
TEST_F(SynthesisTest, TwoCopiesOfAnEquippedPetFillBothSlotsAndAreBothUsed) {
    AtField([this] {
        const Data::DbPet& pet = PetAt(Data::GradeType::Normal, 0);
        OwnPet(pet.Id, 2);
        Controller::EquipController::I().ChangePetEquip(0, pet.Id);
        UI_PetInventory& pets = OpenSynthesis();
        // An equipped pet is still offered for synthesis, and its row carries the equip mark to
        // tell the player.
        EXPECT_TRUE(ListedRow(pets, pet.Id).Get<GameObject>(UIs::UI_PetRow::GameObjects::IMG_Equip)->activeSelf());
        Pick(pets, 0, pet.Id);
        Pick(pets, 1, pet.Id);
        ASSERT_EQ(pets.SelectedPet(1), Data::DbUserPet::Get(pet.Id));
        Tap(Control(pets, Objects::B_Synthestic));
        {
            // The roll 0 falls into Normal's share, and 49 still belongs to the grade's first pet.
            DataTest::ScriptedRandom draws({0, 49});  // Normal, its first pet: the inputs' own kind
            pets.MessageBoxUI()->OnAction();
        }
        // Two copies are used and one is drawn: 2 - 2 + 1 = 1.
        EXPECT_EQ(Copies(pet.Id), 1);
        EXPECT_TRUE(Data::DbUserPet::Get(pet.Id)->Have.Value());
        EXPECT_EQ(SlotValue(0), pet.Id);
        Tap(*pets.ResultUI()->Get<GameObject>(UIs::UI_PetSyntheticResult::GameObjects::B_Enter));

        // One copy cannot fill both slots.
        Pick(pets, 0, pet.Id);
        Pick(pets, 1, pet.Id);
        // The first slot already claims the single copy, so the second pick is refused even though
        // the pet is still listed with one copy.
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UI_PetInventory::kTooFewCopiesToast));
        EXPECT_EQ(pets.SelectedPet(1), nullptr);
        EXPECT_FALSE(Control(pets, Objects::ActivePet_1).activeSelf());
        RunFrames(1);
        EXPECT_EQ(ListedPets(pets), std::vector<std::int32_t>{pet.Id});
        // The refused pick left the first slot filled, so both are emptied before the next try.
        // The copy granted next brings the pet to two.
        pets.ClearSelected();
        OwnPet(pet.Id);
        Pick(pets, 0, pet.Id);
        Pick(pets, 1, pet.Id);
        Tap(Control(pets, Objects::B_Synthestic));
        {
            // This time Magic is drawn, so no copy comes back and the pet ends at 0.
            DataTest::ScriptedRandom draws({400, 0});
            pets.MessageBoxUI()->OnAction();
        }
        EXPECT_EQ(Copies(pet.Id), 0);
        EXPECT_EQ(SlotValue(0), pet.Id) << "a used-up pet stays in its slot";
        RunFrames(1);
        // The used-up pet leaves the list while it keeps its slot, so ownership and slots do not
        // depend on copies, but the synthesis list does.
        EXPECT_EQ(ListedPets(pets), std::vector<std::int32_t>{PetAt(Data::GradeType::Magic, 0).Id});
    });
}

// What is refused, and what empties the slots: a synthesis with an empty slot, a touch on a row
// while no slot is chosen, the cover that stops choosing, the cancel of the confirmation and
// leaving the tab.
TEST_F(SynthesisTest, EmptySlotsAreRefusedAndCancellingOrLeavingTheTabEmptiesTheSlots) {
    AtField([this] {
        const std::int32_t first = PetAt(Data::GradeType::Normal, 0).Id;
        const std::int32_t second = PetAt(Data::GradeType::Normal, 1).Id;
        UI_PetInventory& pets = OpenSynthesis();
        EXPECT_TRUE(ListedPets(pets).empty());
        EXPECT_TRUE(Control(pets, Objects::T_NoItem).activeSelf());
        OwnPet(first);
        OwnPet(second);
        // Leaving the tab and coming back is done without running a frame, so the new rows can
        // come only from opening the tab.
        Tap(pets.Get<Image>(Tab::B_PetTab)->gameObject());
        Tap(pets.Get<Image>(Tab::B_SyntheticTab)->gameObject());
        EXPECT_EQ(ListedPets(pets), (std::vector<std::int32_t>{first, second})) << "the tab rebuilds the list";
        EXPECT_FALSE(Control(pets, Objects::T_NoItem).activeSelf());

        // The row is touched before any slot, so there is nowhere to put the pet and the touch
        // must do nothing.
        Tap(ListedRow(pets, first).gameObject());
        EXPECT_EQ(pets.SelectedPet(0), nullptr) << "no slot was being chosen";
        Tap(Control(pets, Objects::B_Synthestic));
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UI_PetInventory::kEmptySlotToast));
        // With an empty slot the request ends at the toast and must not get as far as the
        // confirmation.
        EXPECT_FALSE(pets.MessageBoxUI()->gameObject().activeSelf());

        Tap(Control(pets, Objects::B_SyntheticBG_0));
        EXPECT_TRUE(Control(pets, Objects::IMG_SelectCover).activeSelf());
        // The cover shown while choosing doubles as the way out: a touch on it stops the choice
        // without picking a pet.
        Tap(Control(pets, Objects::IMG_SelectCover));
        EXPECT_FALSE(pets.IsSyntheticSelect());
        EXPECT_FALSE(Control(pets, Objects::IMG_SelectCover).activeSelf());

        Pick(pets, 0, first);
        Pick(pets, 1, second);
        Tap(Control(pets, Objects::B_Synthestic));
        Tap(*pets.MessageBoxUI()->Get<GameObject>(UIs::UI_Pet_MessageBox::GameObjects::B_Cancel));
        EXPECT_FALSE(pets.MessageBoxUI()->gameObject().activeSelf());
        EXPECT_EQ(pets.SelectedPet(0), nullptr);
        EXPECT_EQ(pets.SelectedPet(1), nullptr);
        EXPECT_FALSE(Control(pets, Objects::ActivePet_1).activeSelf());
        // Choosing a pet takes no copy; only the confirmed synthesis does, so cancelling has
        // nothing to give back.
        EXPECT_EQ(Copies(first), 1);
        EXPECT_EQ(Copies(second), 1);

        // Copies gone since the choice are not taken again.
        Pick(pets, 0, first);
        Pick(pets, 1, second);
        // The second pet loses its last copy after it was chosen. The counts therefore have to be
        // checked again at the confirmation, where the pick's own check is out of date.
        Data::DbUserPet::Get(second)->Count.SetValue(0);
        Tap(Control(pets, Objects::B_Synthestic));
        pets.MessageBoxUI()->OnAction();
        EXPECT_EQ(ToastText(), Utils::LocalString::Get(UI_PetInventory::kTooFewCopiesToast));
        // The first pet still had its copy, yet it must not lose it: either both inputs are taken
        // or neither.
        EXPECT_EQ(Copies(first), 1);
        EXPECT_EQ(Copies(second), 0);
        EXPECT_FALSE(pets.ResultUI()->gameObject().activeSelf());
        EXPECT_EQ(pets.SelectedPet(0), nullptr);
        // Puts the copy back and gives the list a frame to follow, so the steps below start from
        // one copy each.
        Data::DbUserPet::Get(second)->Count.SetValue(1);
        RunFrames(1);

        // Touching a filled slot empties it for a new choice.
        Pick(pets, 0, first);
        Tap(Control(pets, Objects::B_SyntheticBG_0));
        EXPECT_EQ(pets.SelectedPet(0), nullptr);
        EXPECT_FALSE(Control(pets, Objects::ActivePet_0).activeSelf());
        // The touch that emptied the slot also started a new choice, so the cover is touched to
        // end it before the next part.
        Tap(Control(pets, Objects::IMG_SelectCover));

        // Pets chosen before the tab is left are dropped with the slots that showed them.
        Pick(pets, 0, first);
        Tap(pets.Get<Image>(Tab::B_BookTab)->gameObject());
        // The tab is left and entered again, and both the chosen pet and its picture must be gone.
        // If only the picture went, a pet no longer visible could still be used up.
        Tap(pets.Get<Image>(Tab::B_SyntheticTab)->gameObject());
        EXPECT_EQ(pets.SelectedPet(0), nullptr);
        EXPECT_FALSE(Control(pets, Objects::ActivePet_0).activeSelf());
    });
}

// The tab draws inside the screen with its slots, button and list within reach while choosing.
// IDLE_SYNTHESIS_SCREENSHOT names a file to keep the frame in.
TEST_F(SynthesisTest, TheSyntheticTabLiesOnTheScreen) {
    AtField([this] {
        OwnPet(PetAt(Data::GradeType::Normal, 0).Id);
        OwnPet(PetAt(Data::GradeType::Magic, 0).Id);
        UI_PetInventory& pets = OpenSynthesis();
        // One slot is filled and the other left empty, so the check and the drawn frame include
        // both looks of a slot.
        Pick(pets, 0, PetAt(Data::GradeType::Normal, 0).Id);
        for (Objects control : {Objects::B_SyntheticBG_0, Objects::B_SyntheticBG_1, Objects::B_Synthestic}) {
            GameObject& shown = Control(pets, control);
            const engine::Vector2 centre = engine::ui::ScreenCentre(shown);
            EXPECT_GT(centre.y, 0) << shown.Name();
            EXPECT_LT(centre.y, engine::Screen::height()) << shown.Name();
            EXPECT_TRUE(Reaches(shown)) << shown.Name();
        }
        // Starts choosing for the second slot, which brings up the cover. It has to stop touches
        // elsewhere without blocking the rows to choose from.
        Tap(Control(pets, Objects::B_SyntheticBG_1));
        EXPECT_TRUE(Reaches(ListedRow(pets, PetAt(Data::GradeType::Magic, 0).Id).gameObject()))
            << "the cover leaves the list to choose from";
        RunFrames(2);
        // Drawn while the choice is still open, so the kept frame shows the cover together with
        // the list.
        AppTest::DrawFrame(*engine_, std::getenv("IDLE_SYNTHESIS_SCREENSHOT"));
    });
}

}  // namespace
