/*
 * Pushes the looked-up text into a setter, subscribing to locale changes while enabled.
 */
#include "engine/localization/LocalizeText.h"

namespace engine {

void LocalizeText::SetTarget(Target target) {
    target_ = std::move(target);
    if (isActiveAndEnabled()) Refresh();
}

void LocalizeText::SetString(LocalizedString reference) {
    reference_ = std::move(reference);
    if (isActiveAndEnabled()) Refresh();
}

void LocalizeText::Refresh() {
    // With no target or an empty reference, the text already shown is left alone.
    if (target_ && !reference_.IsEmpty()) target_(reference_.GetLocalizedString());
}

void LocalizeText::OnEnable() {
    if (Localization::HasCurrent()) {
        localeChanged_ = Localization::Current().SubscribeLocaleChanged([this](const std::string&) { Refresh(); });
    }
    // Catches up with a target, reference or locale changed while disabled.
    Refresh();
}

void LocalizeText::OnDisable() { localeChanged_.Reset(); }

}  // namespace engine
