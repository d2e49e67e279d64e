#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Graphic;
class Text;

// A one-line text entry. A click selects it; typed text is appended, Backspace removes the
// last character and Return (or a press elsewhere) ends the edit.
class InputField : public Selectable, public IPointerClickHandler, public ISelectedHandler {
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;       // 0: no limit; counted in characters, not bytes
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool isFocused() const { return focused_; }

    void OnEnable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnTextInput(std::string_view text) override;
    void OnKeyDown(KeyCode key) override;
    void OnDeselect() override;

private:
    void Show() const;
    void Change(std::string text);

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::ui
