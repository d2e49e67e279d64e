#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"
#include "engine/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

// A choice among option texts; its caption shows the chosen one. A click chooses the next option,
// the last one going back to the first, so the list needs no pop-up of its own.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Handle<Text> captionText;
    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    // Replaces the options; the value stays where it was, within the new list.
    void SetOptions(std::vector<std::string> options);
    int value() const { return value_; }
    // Kept within the options; notifies only on a change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // The text of the chosen option; empty without options.
    std::string ChosenText() const;

    void OnEnable() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    int Clamped(int value) const;
    void ShowCaption() const;

    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace engine::ui
