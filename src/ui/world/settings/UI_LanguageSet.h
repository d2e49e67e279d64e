#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/UI_Popup.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Image;
}

namespace UIs {

// The language picker: a button per available locale, in the locales' order, the selected one
// marked; a tap on another selects it.
class UI_LanguageSet : public UIBases::UI_Popup {
public:
    static constexpr const char* kButtonSprite = "UI_DefaultButton_round";
    static constexpr const char* kSelectedSprite = "UI_DefaultButton_round2";

    IDLE_BIND_ENUM(GameObjects, IMG_Dimmed, Languages)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::GameObject, GameObjects>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}
    void OnLanguageChanged(const std::string& locale);

    // A button past the available locales selects nothing.
    void SetLanguage(std::size_t idx);
    bool IsCurrentSelected(std::size_t idx) const;

private:
    std::array<const engine::Sprite*, 2> btnSprites_{};
    std::vector<engine::ui::Image*> languageBtns_;
    engine::Subscription localeWatch_;
};

}  // namespace UIs
