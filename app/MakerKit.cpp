/*
 * Supplies the login with the maker's terms pages, the update check and the notifications, all on
 * top of one desktop kit. It also turns a locale into one of the cultures the game supports. The
 * web site comes from the build setting, and the compile stops without it.
 */
#include "MakerKit.h"

#include <array>
#include <utility>

#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "rules/SettingController.h"

#ifndef IDLE_MAKER_SITE
#error "IDLE_MAKER_SITE, the maker's web site, is a setting of the build"
#endif

namespace Game {

std::string DesktopCulture(std::string_view locale) {
    // With no locale given, the device's own culture decides.
    if (locale.empty()) return Controller::SettingController::DeviceCulture();
    constexpr std::array<std::pair<std::string_view, const char*>, 8> kCultures = {{{"en", "en-US"},
                                                                                    {"ko", "ko-KR"},
                                                                                    {"zh-hans", "zh-CN"},
                                                                                    {"zh-hant", "zh-TW"},
                                                                                    {"ja", "ja-JP"},
                                                                                    {"es", "es-ES"},
                                                                                    {"de", "de-DE"},
                                                                                    {"th", "th-TH"}}};
    const std::string code = engine::Localization::NormalizeLocale(locale);
    // The match is exact on the normalized code: "ja" gives "ja-JP", while "fr" is not in the
    // table and falls through to "en-US".
    for (const auto& [available, culture] : kCultures) {
        if (code == available) return culture;
    }
    return "en-US";
}

Managers::TermsPages MakerPages() { return {IDLE_MAKER_SITE}; }

// The one device object fills all three roles that each notification service asks for.
MakerLoginKit::MakerLoginKit(platform::kit::DesktopKit& device, platform::browser::IWebPages& browser)
    : device_(device),
      browser_(browser),
      update_(device),
      localPush_(device, device, device),
      push_(device, device, device) {}

void MakerLoginKit::ProcessTerms(engine::GameObject& terms, std::function<void()> accepted) {
    // Reuses a consent component already on the object, so a repeated call does not stack a second
    // one. Its pages are set before ProcessTerms runs.
    auto* consent = terms.GetOrAddComponent<Managers::Terms>();
    consent->SetPages(MakerPages(), browser_);
    consent->ProcessTerms(std::move(accepted));
}

void MakerTermsPage::OpenTermsOfService() { browser_.Open(MakerPages().TermsOfService()); }

engine::Routine MakerLoginKit::CheckForUpdate() { return update_.CheckForUpdate(); }

void MakerLoginKit::SetUpNotifications() {
    // Clears earlier notifications before local push is initialized, so old ones do not linger
    // into this session.
    localPush_.CancelAllNotifications();
    localPush_.InitializeAndroidLocalPush();
    push_.InitializePushMessaging();
}

}  // namespace Game
