/*
 * Keeps the chosen index within the option list whenever it or the list changes, and refreshes the
 * caption after each such step.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Clamping uses the new list: index 4 with three new options becomes 2, and onValueChanged
    // stays silent about it.
    value_ = Clamped(value_);
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    const int chosen = Clamped(value);
    if (chosen == value_) return;
    SetValueWithoutNotify(chosen);
    onValueChanged.Invoke(chosen);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamped(value);
    ShowCaption();
}

std::string Dropdown::ChosenText() const {
    return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

void Dropdown::OnEnable() { ShowCaption(); }

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable() || options_.empty()) return;
    // With three options, index 2 gives (2 + 1) % 3 = 0. With a single option the result equals
    // the current value, so SetValue returns without notifying.
    SetValue((value_ + 1) % static_cast<int>(options_.size()));
}

int Dropdown::Clamped(int value) const {
    if (options_.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::ShowCaption() const {
    if (Text* caption = captionText.Get()) caption->text = ChosenText();
}

}  // namespace engine::ui
