/*
 * Runs the consent step of the login, from showing a panel to storing the acceptance. ProcessTerms
 * keeps the caller's continuation, subscribes to both panels and shows the one the locale asks
 * for. That panel waits until all its toggles are on, locks them, and after a delay runs its
 * completed list, which leads back to Terms::OnCompleted. Awake has to run before SetPages, which
 * works on the panels it found, and SetPages before ProcessTerms, which subscribes only to panel
 * components that exist by then.
 */
#include "services/Terms.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "platform/browser/WebPage.h"

namespace Managers {
namespace {

// A panel that Awake did not find is null and is skipped, so the other one can still be switched.
void SetShown(engine::GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// Language index 1 of the game's locales is Korean.
bool IsKoreanLocale() {
    // The size check guards the index: with a single locale there is no locales[1], and the answer
    // is false, which selects the European panel.
    const auto& locales = engine::Localization::AvailableLocales();
    return engine::Localization::HasCurrent() && locales.size() > 1 &&
           engine::Localization::Current().SelectedLocale() == locales[1];
}

}  // namespace

void UITerms::SetPages(const TermsPages& pages, platform::browser::IWebPages& browser) {
    // Only the addresses are kept, so both objects must outlive the panel's use of them.
    pages_ = &pages;
    browser_ = &browser;
}

void UITerms::Awake() {
    // The list comes from the derived panel. The controls are appended, not replaced, so this must
    // run once per panel.
    for (const Agreement& agreement : Agreements()) {
        Control control{.privacy = agreement.privacy};
        if (engine::GameObject* toggle = gameObject().FindChild(agreement.togglePath)) {
            control.toggle = toggle->GetComponent<engine::ui::Toggle>();
        }
        if (engine::GameObject* view = gameObject().FindChild(agreement.viewPath)) {
            control.view = view->GetComponent<engine::ui::Button>();
        }
        // The control is kept even without its toggle: CheckAgree then never finds all agreements
        // given, so the panel cannot complete with one missing.
        if (!control.toggle) engine::Log::Error("UITerms: no toggle at ", agreement.togglePath);
        controls_.push_back(control);
    }
}

void UITerms::OnEnable() {
    const engine::Handle<UITerms> self(this);
    for (Control& control : controls_) {
        if (control.toggle) {
            // Reset without notifying and before the listener is added, so clearing the toggles
            // does not run CheckAgree; the next line undoes the lock of an earlier completion.
            control.toggle->SetIsOnWithoutNotify(false);
            control.toggle->interactable = true;
            control.toggleListener = control.toggle->onValueChanged.AddListener([self](bool) {
                if (self) self->CheckAgree();
            });
        }
        if (control.view) {
            control.viewListener = control.view->onClick.AddListener([self, privacy = control.privacy] {
                if (self) self->OpenPage(privacy);
            });
        }
    }
}

void UITerms::OnDisable() {
    // Removed by the stored ids, or the next OnEnable would leave two listeners on each control.
    for (Control& control : controls_) {
        if (control.toggle) control.toggle->onValueChanged.RemoveListener(control.toggleListener);
        if (control.view) control.view->onClick.RemoveListener(control.viewListener);
    }
}

void UITerms::OpenPage(bool privacy) const {
    if (!pages_ || !browser_) return;
    browser_->Open(privacy ? pages_->PrivacyPolicy() : pages_->TermsOfService());
}

void UITerms::CheckAgree() {
    // Runs on every toggle change: with one of the Korean panel's two toggles on it stops here,
    // with both on it goes on.
    const bool all = std::all_of(controls_.begin(), controls_.end(),
                                 [](const Control& control) { return control.toggle && control.toggle->isOn(); });
    if (!all) return;
    // Locked so that no agreement can be taken back during the delay. No toggle is null here,
    // since the check above requires each one.
    for (Control& control : controls_) control.toggle->interactable = false;
    engine::Engine::Current().scheduler().Start(CloseLater(), {}, Life());
}

engine::Routine UITerms::CloseLater() {
    co_await engine::WaitForSeconds(kCloseDelay);
    Close();
}

void UITerms::Close() {
    // A copy: a completion may change the list.
    const auto actions = completed;
    for (const auto& action : actions) {
        if (action) action();
    }
}

std::vector<UITerms::Agreement> UITermsKR::Agreements() const {
    return {{Terms::kUsedToggle, Terms::kUsedView, false}, {Terms::kPersonalToggle, Terms::kPersonalView, true}};
}

std::vector<UITerms::Agreement> UITermEU::Agreements() const {
    // The GDPR agreement has no page of its own: its flag is true, so its button opens the privacy
    // policy.
    return {{Terms::kUsedToggle, Terms::kUsedView, false},
            {Terms::kPersonalToggle, Terms::kPersonalView, true},
            {Terms::kGdprToggle, Terms::kGdprView, true}};
}

void Terms::Awake() {
    objKoreanTerms = gameObject().FindChild(kKoreanPanel);
    objEuropeTerms = gameObject().FindChild(kEuropePanel);
    if (!objKoreanTerms || !objEuropeTerms) engine::Log::Error("Terms: a consent panel is missing");
}

void Terms::SetPages(TermsPages pages, platform::browser::IWebPages& browser) {
    // Stored first, because the panels keep a pointer to this member and not to the parameter.
    pages_ = std::move(pages);
    if (objKoreanTerms) objKoreanTerms->GetOrAddComponent<UITermsKR>()->SetPages(pages_, browser);
    if (objEuropeTerms) objEuropeTerms->GetOrAddComponent<UITermEU>()->SetPages(pages_, browser);
}

void Terms::ProcessTerms(std::function<void()> done) {
    done_ = std::move(done);
    const engine::Handle<Terms> self(this);
    for (engine::GameObject* panel : {objKoreanTerms, objEuropeTerms}) {
        auto* terms = panel ? panel->GetComponent<UITerms>() : nullptr;
        if (!terms) continue;
        terms->completed.push_back([self] {
            if (self) self->OnCompleted();
        });
    }
    SetData();
}

void Terms::SetData() {
    SetShown(objKoreanTerms, false);
    SetShown(objEuropeTerms, false);
    SetShown(IsKoreanLocale() ? objKoreanTerms : objEuropeTerms, true);
}

void Terms::OnCompleted() {
    // Stored and saved before the continuation runs, so whatever it starts already finds the
    // acceptance.
    engine::PlayerPrefs::SetInt(kTermsKey, 1);
    engine::PlayerPrefs::Save();
    SetShown(objKoreanTerms, false);
    SetShown(objEuropeTerms, false);
    // Once: a second completion finds nothing to go on with.
    if (auto done = std::exchange(done_, {})) done();
}

}  // namespace Managers
