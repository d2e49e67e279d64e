/*
 * Exercises the popups and small widgets that screens share, from the confirmation and message box
 * to the fade, toggle, star row and power toast. A test shows its widget through UI(), fills it
 * with Set or starts its fade, then drives it with clicks, pointer events or elapsed time. Results
 * are read back from child objects, popup counts, images and counters that the passed actions
 * raise. A popup closes before its own action runs, so the action may open the next popup without
 * losing it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "core/Define.h"
#include "core/Functions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "ui/hud/UI_FadeOnScene.h"
#include "ui/hud/widgets/UI_DefaultPopup.h"
#include "ui/hud/widgets/UI_Fade.h"
#include "ui/hud/widgets/UI_MessageBox.h"
#include "ui/hud/widgets/UI_PowerToast.h"
#include "ui/hud/widgets/UI_SettingToggle.h"
#include "ui/hud/widgets/UI_Star.h"

namespace WidgetTest {
namespace {

using engine::GameObject;
using UIs::UI_DefaultPopup;
using UIs::UI_MessageBox;

class SharedPopupsTest : public WidgetFixture {
protected:
    // Sound has to be on from the start, as the first test compares the names of the effects
    // playing and the fixture makes them before the hub.
    SharedPopupsTest() : WidgetFixture(kWithSound) {}

    // Popup is deduced from the first argument alone, so the member must come from that same
    // popup's enum. The call needs the word template because Popup is a dependent type.
    template <class Popup>
    static GameObject* Child(Popup& popup, typename Popup::GameObjects member) {
        return popup.template Get<GameObject>(member);
    }
};

TEST_F(SharedPopupsTest, NoAndTheBackdropCloseTheConfirmationWithoutItsActionOrAClick) {
    for (auto closing : {UI_DefaultPopup::GameObjects::B_No, UI_DefaultPopup::GameObjects::IMG_Dimmed}) {
        int yes = 0;
        auto* popup = UI().ShowPopupUI<UI_DefaultPopup>();
        popup->Set(200044, [&yes] { ++yes; });
        EXPECT_EQ(popup->Get<engine::ui::Text>(UI_DefaultPopup::Texts::T_Message)->text,
                  "The nickname does not match.");
        engine_.RunFrame();
        Click(Child(*popup, closing));
        EXPECT_EQ(UI().PopupCount(), 0);
        EXPECT_EQ(yes, 0);
        // The whole list is compared, so a button click effect beside the close effect would fail
        // here.
        EXPECT_EQ(PlayingEffects(), std::vector<std::string>{"SFX_UI_Close"});
        // Waits until the close effect has ended, or the second pass would find it beside its own.
        Advance(kClipSeconds + 0.1f);
    }
}

TEST_F(SharedPopupsTest, YesClosesTheConfirmationBeforeItsActionRuns) {
    auto* popup = UI().ShowPopupUI<UI_DefaultPopup>();
    // Starts at -1 to tell an action that never ran from one that ran with no popup open, which
    // gives 0.
    int openWhenRun = -1;
    popup->Set(200044, [&] {
        openWhenRun = UI().PopupCount();
        UI().ShowPopupUI<UI_MessageBox>()->Set("next");
    });
    Click(Child(*popup, UI_DefaultPopup::GameObjects::B_Yes));
    EXPECT_EQ(openWhenRun, 0);
    EXPECT_NE(UI().GetPopupUI<UI_MessageBox>(), nullptr) << "the popup the action opened stays";
    EXPECT_EQ(UI().PopupCount(), 1);
    // A confirmation without an action is refused by Set, at a point where the popup has already
    // been shown.
    EXPECT_THROW(UI().ShowPopupUI<UI_DefaultPopup>()->Set(200044, nullptr), std::invalid_argument);
}

TEST_F(SharedPopupsTest, TheMessageBoxKeepsItsActionWhileOpenAndClosesItselfBeforeRunningIt) {
    auto* box = UI().ShowPopupUI<UI_MessageBox>();
    int ok = 0;
    box->Set("first", [&] {
        ++ok;
        // Opening another popup from the action tells a box that closes itself from one that
        // closes whatever lies on top.
        UI().ShowPopupUI<UI_DefaultPopup>()->Set(200044, [] {});
    });
    // Set with a text alone replaces the line and leaves the action of the first call in place.
    box->Set("second");
    EXPECT_EQ(box->Get<engine::ui::Text>(UI_MessageBox::Texts::T_Message)->text, "second");
    Click(Child(*box, UI_MessageBox::GameObjects::B_Yes));
    EXPECT_EQ(ok, 1) << "the earlier action is kept";
    EXPECT_EQ(UI().GetPopupUI<UI_MessageBox>(), nullptr) << "the box itself closed";
    EXPECT_NE(UI().GetPopupUI<UI_DefaultPopup>(), nullptr) << "not the popup its action opened";
    // Clears the confirmation the action left open, so that the count of 0 further down speaks for
    // the message box alone.
    UI().CloseAllPopupUI(false);

    // Shown again from its pool, it carries no action of an earlier showing.
    auto* again = UI().ShowPopupUI<UI_MessageBox>();
    again->Set("third");
    Click(Child(*again, UI_MessageBox::GameObjects::B_Yes));
    // An action left over from the first showing would have made this 2.
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(UI().PopupCount(), 0);

    for (auto closing : {UI_MessageBox::GameObjects::B_No, UI_MessageBox::GameObjects::CoverImage}) {
        auto* box2 = UI().ShowPopupUI<UI_MessageBox>();
        box2->Set("closing", [&ok] { ++ok; });
        Click(Child(*box2, closing));
        EXPECT_EQ(UI().PopupCount(), 0);
    }
    EXPECT_EQ(ok, 1);
}

TEST_F(SharedPopupsTest, TheFadeSwallowsTouchesGoesBlackAndReleasesItselfWhenClear) {
    GameObject* control = Square("Control", TouchCanvas(), {450, 450});
    int taps = 0;
    UIBases::UI_Base::BindEvent(control, Functions::TrueCondition, [&taps](auto&) { ++taps; });
    auto* fade = UI().ShowSceneUI<UIs::UI_Fade>();
    int finished = 0;
    fade->FadeIn([&finished] { ++finished; });
    auto* image = fade->gameObject().GetComponent<engine::ui::Image>();
    // The extra 0.05 seconds carry the clock past the end of the fade, so the last alpha step and
    // the callback are in.
    Advance(UIs::UI_FadeOnScene::kSeconds + 0.05f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    // Pointer events go through the event system, where the fade can catch them. Click would call
    // the control's handler directly and pass the fade by.
    events_.PointerDown(0, {500, 500});
    engine_.RunFrame();
    events_.PointerUp(0, {500, 500});
    engine_.RunFrame();
    EXPECT_EQ(taps, 0) << "no touch reaches the screens below";

    fade->FadeOut();
    Advance(UIs::UI_FadeOnScene::kSeconds + 0.05f);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_FALSE(fade->gameObject().activeSelf());
}

TEST_F(SharedPopupsTest, TheSwitchSlidesAndGreysItsKnobAndReportsEachClickOnce) {
    auto* toggle = UI().MakeSubItem<UIs::UI_SettingToggle>();
    int toggled = 0;
    toggle->Set(true, [] {});
    // If this second Set added a binding beside the first, one click would flip the switch twice
    // and leave it on.
    toggle->Set(true, [&toggled] { ++toggled; });
    GameObject* knob = toggle->Get<GameObject>(UIs::UI_SettingToggle::GameObjects::IMG_Switch);
    auto* knobImage = knob->GetComponent<engine::ui::Image>();
    auto* body = toggle->gameObject().GetComponent<engine::ui::Image>();
    Advance(UIs::UI_SettingToggle::kSlideSeconds + 0.05f);
    EXPECT_FLOAT_EQ(knob->transform().localPosition.x, UIs::UI_SettingToggle::kKnobX);
    EXPECT_EQ(body->color, Define::ColorFFED8D);
    EXPECT_EQ(knobImage->material, Define::GetUIMaterial(false));

    Click(&toggle->gameObject());
    EXPECT_EQ(toggled, 1) << "one binding, however often Set ran";
    EXPECT_FALSE(toggle->IsOn());
    // Colour and material change with the click itself, while the knob needs the slide time to get
    // from +kKnobX for on to -kKnobX for off.
    EXPECT_EQ(knobImage->material, Define::GetUIMaterial(true));
    EXPECT_EQ(body->color, Define::Color5E5E5E);
    Advance(UIs::UI_SettingToggle::kSlideSeconds + 0.05f);
    EXPECT_FLOAT_EQ(knob->transform().localPosition.x, -UIs::UI_SettingToggle::kKnobX);
}

TEST_F(SharedPopupsTest, TheStarRowShowsTheFirstStarsOfTheLevel) {
    auto* stars = UI().MakeSubItem<UIs::UI_Star>();
    // Setting from before to makes the row lose stars as well as gain them: for 5 then 2, the
    // third to fifth must go out again.
    const struct {
        int from, to;
        const char* shown;
    } cases[] = {{7, 0, "......."}, {0, 7, "*******"}, {5, 2, "**....."}, {2, 5, "*****.."}};
    for (const auto& c : cases) {
        stars->Set(c.from);
        stars->Set(c.to);
        std::string shown;
        for (int star = 0; star < UIs::UI_Star::kStars; ++star) {
            shown += stars->Get<GameObject>(star)->activeSelf() ? '*' : '.';
        }
        EXPECT_EQ(shown, c.shown) << c.from << " to " << c.to;
    }
}

TEST_F(SharedPopupsTest, ThePowerToastShowsUpToSixDigitsBeforeAUnitAndShowsAgainAfterItsRelease) {
    auto* toast = UI().ShowSingleUI<UIs::UI_PowerToast>();
    toast->Set(platform::BigInteger(1'234'567), platform::BigInteger(1'500));
    // Seven digits are shortened by cutting, not rounding: 1,234,567 becomes 1,234K although
    // 1,235K is nearer. The 999,999 below has six digits and stays whole.
    EXPECT_EQ(toast->Get<engine::ui::Text>(UIs::UI_PowerToast::Texts::T_Power)->text, "1,234K");
    EXPECT_EQ(toast->Get<engine::ui::Text>(UIs::UI_PowerToast::Texts::T_AddPower)->text, "(+1,500)");
    EXPECT_TRUE(toast->Get<engine::ParticleSystem>(UIs::UI_PowerToast::Particles::FireworkBlue)->isPlaying());
    Advance(2);
    EXPECT_FALSE(toast->gameObject().activeSelf()) << "released at the end of its show";

    auto* again = UI().ShowSingleUI<UIs::UI_PowerToast>();
    // The released toast comes back as the same object, so its show must begin afresh: still
    // visible after one second, gone after two.
    EXPECT_EQ(again, toast);
    again->Set(platform::BigInteger(999'999), platform::BigInteger(1));
    EXPECT_EQ(again->Get<engine::ui::Text>(UIs::UI_PowerToast::Texts::T_Power)->text, "999,999");
    Advance(1);
    EXPECT_TRUE(again->gameObject().activeSelf()) << "its show started again";
    Advance(1);
    EXPECT_FALSE(again->gameObject().activeSelf());
}

}  // namespace
}  // namespace WidgetTest
