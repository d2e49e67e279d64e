/*
 * Ties each child of the Languages object to the available locale with the same index. A tap only
 * asks the localization service for a new locale and touches no sprite itself. The marks move when
 * the service's change notice reaches OnLanguageChanged, so a locale changed from elsewhere is
 * shown as well. Init calls the same method once by hand to draw the first state.
 */
#include "ui/world/settings/UI_LanguageSet.h"

#include <algorithm>

#include "core/Extension.h"
#include "core/Functions.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"

namespace UIs {
namespace {

using Utils::Extension;
using Utils::UIEffectType;

const std::vector<std::string>& Locales() { return engine::Localization::AvailableLocales(); }

}  // namespace

engine::ScreenDecl UI_LanguageSet::Declaration() {
    return UIBases::DeclareScreen<UI_LanguageSet>(Managers::Base::UIManager::kPopupFolder);
}

bool UI_LanguageSet::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::IMG_Dimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        UIEffectType::None);
    auto& resources = *Managers::Manager::Resource();
    // The order matters: OnLanguageChanged indexes this array with 0 for a plain button and 1 for
    // the selected one.
    btnSprites_ = {resources.Load<engine::Sprite>(kButtonSprite), resources.Load<engine::Sprite>(kSelectedSprite)};
    engine::GameObject* buttons = Get<engine::GameObject>(GameObjects::Languages);
    for (std::size_t i = 0; i < buttons->childCount(); ++i) {
        engine::GameObject* button = buttons->GetChild(i);
        Extension::BindEvent(
            button, [this, i] { return !IsCurrentSelected(i); }, [this, i](auto&) { SetLanguage(i); });
        // Pushed even when the child has no Image, so that position i in languageBtns_ stays
        // button i; OnLanguageChanged skips the null entries.
        languageBtns_.push_back(button->GetComponent<engine::ui::Image>());
    }
    engine::Localization& localization = engine::Localization::Current();
    localeWatch_ =
        localization.SubscribeLocaleChanged([this](const std::string& locale) { OnLanguageChanged(locale); });
    OnLanguageChanged(localization.SelectedLocale());
    return true;
}

void UI_LanguageSet::SetLanguage(std::size_t idx) {
    if (idx < Locales().size()) engine::Localization::Current().SetLocale(Locales()[idx]);
}

bool UI_LanguageSet::IsCurrentSelected(std::size_t idx) const {
    return idx < Locales().size() && Locales()[idx] == engine::Localization::Current().SelectedLocale();
}

void UI_LanguageSet::OnLanguageChanged(const std::string& locale) {
    // The position in the locale list is also the button's index: with three locales and the last
    // one selected this gives 2, and button 2 gets the selected sprite.
    const auto selected =
        static_cast<std::size_t>(std::find(Locales().begin(), Locales().end(), locale) - Locales().begin());
    for (std::size_t i = 0; i < languageBtns_.size(); ++i) {
        if (languageBtns_[i]) languageBtns_[i]->sprite = btnSprites_[i == selected ? 1 : 0];
    }
}

}  // namespace UIs
