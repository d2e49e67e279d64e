/*
 * Tests the widget that gates a button behind a feature lock. While the lock is closed, the button
 * is grey, shows its lock mark and answers a tap with a toast telling how to open it. When the
 * lock opens, at Set or on the frame after a watched value changed, the widget restores the look,
 * drops the earlier click bindings, runs the owner's unlock action and leaves the button. The
 * owner binds the real action inside that unlock action, so the old bindings must go before it
 * runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "WidgetFixture.h"
#include "core/Define.h"
#include "core/EnumNames.h"
#include "data/NotDefinedExceptions.h"
#include "engine/ui/Image.h"
#include "ui/hud/widgets/UI_Locked.h"

namespace WidgetTest {
namespace {

using engine::GameObject;
using UIs::UI_Locked;

// A gated button with its lock mark and its name text, and what the owner's code did.
class UI_LockedTest : public WidgetFixture {
protected:
    UI_LockedTest() {
        button_ = Square("B_Button", TouchCanvas(), {0, 0});
        lockMark_ = GameObject::Create("IMG_Lock", button_);
        name_ = GameObject::Create("T_Name", button_);
    }

    // Adds a new widget on each call, so an earlier one has to be destroyed first. With an open
    // lock the component has already left the button when this returns, and the result should not
    // be used then.
    UI_Locked* Gate(LockType lock) {
        auto* widget = button_->AddComponent<UI_Locked>();
        widget->Set(lock, Image(), lockMark_, name_, [this] {
            ++unlocks_;
            // Plays the owner's part: the real action is bound at the unlock, so realActions_ can
            // rise only after unlocks_ has.
            UIBases::UI_Base::BindEvent(
                button_, [] { return true; }, [this](auto&) { ++realActions_; });
        });
        return widget;
    }

    void Tap() { Click(button_); }

    engine::ui::Image* Image() const { return button_->GetComponent<engine::ui::Image>(); }
    bool Greyed() const { return Image()->material == Define::GetUIMaterial(true); }
    bool Gone() const { return button_->GetComponent<UI_Locked>() == nullptr; }

    GameObject* button_ = nullptr;
    GameObject* lockMark_ = nullptr;
    GameObject* name_ = nullptr;
    int unlocks_ = 0;
    int realActions_ = 0;
};

TEST_F(UI_LockedTest, AnOpenLockRestoresTheControlAtOnceWithoutAToast) {
    // Reaching the goal is enough: the Pet lock asks for stage 20 and opens at exactly 20.
    Level().MaxStage.SetValue(20);
    Gate(LockType::Pet);
    EXPECT_EQ(unlocks_, 1);
    EXPECT_FALSE(Greyed());
    EXPECT_FALSE(lockMark_->activeSelf());
    EXPECT_TRUE(name_->activeSelf());
    EXPECT_TRUE(Gone());
    // Gives a toast raised with a delay the chance to appear before its absence is checked.
    engine_.RunFrame();
    EXPECT_EQ(ShownToast(), nullptr);
    Tap();
    EXPECT_EQ(realActions_, 1);
}

TEST_F(UI_LockedTest, AClosedLockOnlyTellsHowToOpenItUntilItOpens) {
    Level().MaxStage.SetValue(3);
    Gate(LockType::Pet);
    EXPECT_EQ(unlocks_, 0);
    EXPECT_TRUE(Greyed());
    EXPECT_TRUE(lockMark_->activeSelf());
    EXPECT_FALSE(name_->activeSelf());
    for (int tap = 0; tap < 2; ++tap) {
        // Without hiding the toast of the first tap, the second tap would pass on the old line.
        HideToast();
        Tap();
        EXPECT_EQ(ToastLine(), "Unlocks after clearing stage 20.") << "every tap";
    }
    EXPECT_EQ(realActions_, 0);

    Level().MaxStage.SetValue(20);
    EXPECT_EQ(unlocks_, 0) << "re-tested on the next frame";
    // Removes the lock's hint, so the line read after the frame can only come from the unlock.
    HideToast();
    engine_.RunFrame();
    EXPECT_EQ(unlocks_, 1);
    EXPECT_FALSE(Greyed());
    EXPECT_FALSE(lockMark_->activeSelf());
    EXPECT_TRUE(name_->activeSelf());
    EXPECT_EQ(ToastLine(), "Diamond") << "the feature's name announces the opening";
    EXPECT_TRUE(Gone());

    HideToast();
    Tap();
    EXPECT_EQ(realActions_, 1);
    EXPECT_EQ(ShownToast(), nullptr) << "the lock toast's binding is gone";
    // A further change after the unlock must not run the unlock action a second time.
    Level().MaxStage.SetValue(21);
    engine_.RunFrame();
    EXPECT_EQ(unlocks_, 1);
}

TEST_F(UI_LockedTest, AnActionBoundBeforeSetIsRemovedAtTheUnlock) {
    int early = 0;
    UIBases::UI_Base::BindEvent(
        button_, [] { return true; }, [&early](auto&) { ++early; });
    Level().MaxStage.SetValue(20);
    Gate(LockType::Pet);
    Tap();
    EXPECT_EQ(early, 0);
    EXPECT_EQ(realActions_, 1);
}

TEST_F(UI_LockedTest, LocksWithoutWatchedValuesOpenOnlyAtTheNextSet) {
    ladder_.guildLevel = 1;
    Gate(LockType::Guild);
    ladder_.guildLevel = 5;
    Advance(1);
    EXPECT_EQ(unlocks_, 0);
    EXPECT_FALSE(Gone());

    GameObject::Destroy(button_->GetComponent<UI_Locked>());
    Gate(LockType::Guild);
    EXPECT_EQ(unlocks_, 1);
}

TEST_F(UI_LockedTest, EachConditionTellsWhatOpensIt) {
    struct Case {
        LockType lock;
        const char* text;
    };
    Level().Promotion.SetValue(0);
    // The text need not repeat the row's goal: promotion 2 is shown by the name of its row, and
    // guide quest goal 10005 reads as quest 4.
    for (const Case c :
         {Case{LockType::Pet, "Unlocks after clearing stage 20."},
          Case{LockType::Skill, "Unlocks at the promotion Weapon Growth Stone."},
          Case{LockType::Summon, "Unlocks after guide quest 4."}, Case{LockType::Relic, "Unlocks at book level 3."},
          Case{LockType::Guild, "Unlocks at guild level 5."}, Case{LockType::PetBattle, "Coming in a later update."}}) {
        EXPECT_EQ(UI_Locked::LockText(*Data::DbLock::Get(c.lock)), c.text) << Utils::EnumToString(c.lock);
    }
    // The Wisdom row's condition is a number cast to the enum, for which LockText has no wording;
    // it throws instead of returning an empty line.
    EXPECT_THROW(UI_Locked::LockText(*Data::DbLock::Get(LockType::Wisdom)),
                 Exceptions::NotDefinedLockConditionException);
}

TEST_F(UI_LockedTest, TheLockMarkAndTheUnlockActionAreRequired) {
    auto* widget = button_->AddComponent<UI_Locked>();
    // This call lacks the mark but has an action, and the next has the mark but no action, so each
    // requirement is proved on its own.
    EXPECT_THROW(widget->Set(LockType::Pet, nullptr, nullptr, nullptr, [] {}), std::invalid_argument);
    EXPECT_THROW(widget->Set(LockType::Pet, nullptr, lockMark_, nullptr, nullptr), std::invalid_argument);
    Level().MaxStage.SetValue(3);
    widget->Set(LockType::Pet, nullptr, lockMark_, nullptr, [] {});
    EXPECT_TRUE(lockMark_->activeSelf()) << "image and unlock object may be absent";
}

}  // namespace
}  // namespace WidgetTest
