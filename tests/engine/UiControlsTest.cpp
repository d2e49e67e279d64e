/*
 * Operates toggles, dropdowns, sliders and input fields through simulated taps, drags, text and
 * keys, and also through their setters. Each test builds its control on a canvas in a fresh
 * UiTestScene and adds a listener that records or counts what the control reports. Comparing that
 * record with the control's state shows both that a change is reported and that repeated values
 * and the WithoutNotify setters stay silent.
 */
#include <gtest/gtest.h>

#include "engine/UiTestScene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

using test::UiTestScene;

TEST(ToggleTest, ATapFlipsItAndShowsTheCheckOnlyWhileOn) {
    UiTestScene scene;
    GameObject* object = UiTestScene::Panel("Toggle", scene.Canvas("Canvas", 0), {0, 0, 100, 100});
    GameObject* check = UiTestScene::Panel("Check", object, {25, 25, 50, 50});
    // The mark covers (50, 50), where the taps land. Taking it out of hit testing lets them reach
    // the toggle's own panel.
    check->GetComponent<Image>()->raycastTarget = false;
    auto* toggle = object->AddComponent<Toggle>();
    toggle->graphic = check->GetComponent<Image>();
    std::vector<bool> told;
    toggle->onValueChanged.AddListener([&](bool on) { told.push_back(on); });
    // The listener is already attached, so a notification from this call would show up as an extra
    // first entry in told.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->GetComponent<Image>()->enabled());

    scene.Tap({50, 50});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->GetComponent<Image>()->enabled());
    scene.Tap({50, 50});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST(DropdownTest, ATapChoosesTheNextOptionAndTheLastGoesBackToTheFirst) {
    UiTestScene scene;
    GameObject* object = UiTestScene::Panel("Dropdown", scene.Canvas("Canvas", 0), {0, 0, 100, 100});
    auto* caption = GameObject::Create("Label", object)->AddComponent<Text>();
    auto* dropdown = object->AddComponent<Dropdown>();
    dropdown->captionText = caption;
    std::vector<int> told;
    dropdown->onValueChanged.AddListener([&](int value) { told.push_back(value); });
    dropdown->SetOptions({"a", "b", "c"});
    // Setting the options fills in the caption at once, before any tap and without telling the
    // listener.
    EXPECT_EQ(caption->text, "a");
    for (int tap = 0; tap < 3; ++tap) scene.Tap({50, 50});
    EXPECT_EQ(told, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(caption->text, "a");
}

TEST(DropdownTest, TheValueStaysWithinTheOptionsAndOnlyAChangeIsTold) {
    UiTestScene scene;
    Dropdown& dropdown =
        *UiTestScene::Panel("Dropdown", scene.Canvas("Canvas", 0), {0, 0, 100, 100})->AddComponent<Dropdown>();
    int told = 0;
    dropdown.onValueChanged.AddListener([&](int) { ++told; });
    EXPECT_EQ(dropdown.ChosenText(), "");
    dropdown.SetValue(3);
    EXPECT_EQ(dropdown.value(), 0) << "no options, nothing to choose";
    dropdown.SetOptions({"a", "b", "c"});
    // 9 is clamped to the last index, 2, and told once. Setting 2 afterwards changes nothing and
    // is not told, so the count stays at 1.
    dropdown.SetValue(9);
    EXPECT_EQ(dropdown.value(), 2);
    dropdown.SetValue(2);
    EXPECT_EQ(told, 1);
    // The shorter list pulls the value from 2 down to 1. The final count shows that this
    // correction is not told either.
    dropdown.SetOptions({"x", "y"});
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(dropdown.ChosenText(), "y");
    dropdown.SetValueWithoutNotify(-4);
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(told, 1);
}

class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        GameObject* object = UiTestScene::Panel("Slider", scene_.Canvas("Canvas", 0), {0, 0, 200, 20});
        GameObject* area = GameObject::Create("Handle Slide Area", object);
        // The stretched area is as wide as the slider, so the handle's anchor within it can stand
        // for the normalized value.
        RectTransform::Of(*area).Stretch();
        GameObject* handle = UiTestScene::Panel("Handle", area, {0, 0, 10, 20});
        slider_ = object->AddComponent<Slider>();
        slider_->handleRect = &RectTransform::Of(*handle);
        slider_->onValueChanged.AddListener([this](float v) { told_.push_back(v); });
    }

    UiTestScene scene_;
    Slider* slider_;
    std::vector<float> told_;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAndMoveTheHandle) {
    scene_.events().PointerDown(EventSystem::kMousePointer, {150, 10});
    scene_.engine().RunFrame();
    // The slider is 200 wide, so x = 150 gives 150 / 200 = 0.75.
    EXPECT_FLOAT_EQ(slider_->value(), 0.75f);
    EXPECT_FLOAT_EQ(slider_->handleRect->anchorMin().x, 0.75f);
    scene_.events().PointerMove(EventSystem::kMousePointer, {50, 10});  // under the drag threshold
    scene_.events().PointerUp(EventSystem::kMousePointer, {50, 10});
    scene_.engine().RunFrame();
    EXPECT_FLOAT_EQ(slider_->value(), 0.25f);
    // The move and the release are at the same point, yet 0.25 is told just once.
    EXPECT_EQ(told_, (std::vector<float>{0.75f, 0.25f}));
}

TEST_F(SliderTest, ValuesAreClampedAndRoundedToWholeNumbers) {
    // The minimum stays at its default of 0, so 2.6 rounds to 3, 9 is clamped to 4, and the
    // normalized value of 4 is 1.
    slider_->maxValue = 4;
    slider_->wholeNumbers = true;
    slider_->SetValue(2.6f);
    EXPECT_FLOAT_EQ(slider_->value(), 3);
    slider_->SetValue(9);
    EXPECT_FLOAT_EQ(slider_->value(), 4);
    EXPECT_FLOAT_EQ(slider_->normalizedValue(), 1);
    slider_->SetValueWithoutNotify(0);
    EXPECT_EQ(told_, (std::vector<float>{3, 4}));
}

TEST(InputFieldTest, TypingWithinTheLimitThenReturnEndsTheEdit) {
    UiTestScene scene;
    GameObject* object = UiTestScene::Panel("InputField_Nickname", scene.Canvas("Canvas", 0), {0, 0, 300, 60});
    GameObject* shown = UiTestScene::Box("Text", object, {0, 0, 300, 60});
    GameObject* hint = UiTestScene::Box("Placeholder", object, {0, 0, 300, 60});
    auto* field = object->AddComponent<InputField>();
    field->textComponent = shown->AddComponent<Text>();
    field->placeholder = hint->AddComponent<Text>();
    // Both texts cover the whole field and would otherwise be hit in its place.
    field->textComponent->raycastTarget = field->placeholder->raycastTarget = false;
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended = text; });

    scene.events().TextInput("ignored");  // nothing is selected yet
    scene.Tap({10, 10});
    EXPECT_TRUE(field->isFocused());
    scene.events().TextInput("H\xC3\xA9");  // "Hé": two characters, three bytes
    scene.events().TextInput("llo");
    scene.engine().RunFrame();
    // The limit of 4 counts characters, not bytes: two are taken, so only "ll" of "llo" fits,
    // although the text is then five bytes long.
    EXPECT_EQ(field->text(), "H\xC3\xA9ll");
    EXPECT_EQ(field->textComponent->text, field->text());
    EXPECT_FALSE(field->placeholder->enabled());

    // Three presses remove l, l and the whole two-byte é. Removing single bytes would leave a
    // broken character after the H.
    scene.events().KeyDown(KeyCode::Backspace);
    scene.events().KeyDown(KeyCode::Backspace);
    scene.events().KeyDown(KeyCode::Backspace);
    scene.events().KeyDown(KeyCode::Return);
    scene.engine().RunFrame();
    EXPECT_EQ(field->text(), "H");
    EXPECT_EQ(ended, "H");
    EXPECT_FALSE(field->isFocused());
}

TEST(InputFieldTest, APressElsewhereEndsTheEdit) {
    UiTestScene scene;
    GameObject* canvas = scene.Canvas("Canvas", 0);
    auto* field = UiTestScene::Panel("Field", canvas, {0, 0, 300, 60})->AddComponent<InputField>();
    UiTestScene::Panel("Elsewhere", canvas, {500, 500, 100, 100});
    int ends = 0;
    field->onEndEdit.AddListener([&](const std::string&) { ++ends; });
    scene.Tap({10, 10});
    // The other panel has no handlers of its own; pressing it is still enough to take the focus
    // away, and the edit ends once, not again on release.
    scene.Tap({550, 550});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace engine::ui
