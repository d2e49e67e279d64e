/*
 * Holds a line of UTF-8 text that can be edited only at its end. A left click asks the event
 * system for the selection and sets focus; while focused, typed text and Backspace go through
 * Change, which updates the shown text and raises onValueChanged. SetText replaces the text
 * without that event. The edit ends in OnDeselect, which drops focus and raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CharacterCount(std::string_view text) {
    int count = 0;
    for (unsigned char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

// At most limit characters of text, never cutting a character in two.
std::string_view Leading(std::string_view text, int limit) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cut falls before the first byte of the character past the limit: with limit 2, "aéb"
        // keeps its first three bytes.
        if (!IsContinuation(static_cast<unsigned char>(text[i])) && count++ == limit) return text.substr(0, i);
    }
    return text;
}

}  // namespace

void InputField::SetText(std::string text) {
    if (characterLimit > 0) text = std::string(Leading(text, characterLimit));
    text_ = std::move(text);
    Show();
}

void InputField::Change(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::OnEnable() { Show(); }

void InputField::Show() const {
    if (Text* shown = textComponent.Get()) shown->text = text_;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    // Selection comes before the flag, so an OnDeselect raised during the switch cannot clear the
    // new focus.
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
    focused_ = true;
}

void InputField::OnTextInput(std::string_view typed) {
    if (!focused_ || !IsInteractable()) return;
    std::string_view accepted = typed;
    // The text may already exceed the limit, for instance after the limit was lowered. A negative
    // count would never match in Leading and would let everything through, hence the floor of 0.
    if (characterLimit > 0) accepted = Leading(typed, std::max(0, characterLimit - CharacterCount(text_)));
    if (!accepted.empty()) Change(text_ + std::string(accepted));
}

void InputField::OnKeyDown(KeyCode key) {
    if (!focused_) return;
    if (key == KeyCode::Backspace && !text_.empty()) {
        std::size_t cut = text_.size() - 1;
        while (cut > 0 && IsContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
        Change(text_.substr(0, cut));
    } else if (key == KeyCode::Return) {
        // focused_ stays set here; OnDeselect is what clears it.
        if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(nullptr);
    }
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the event, so a handler that causes another deselect does not raise onEndEdit
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

}  // namespace engine::ui
