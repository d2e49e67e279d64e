#include "MakerKit.h"

#include <utility>

#include "engine/GameObject.h"

#ifndef IDLE_MAKER_SITE
#error "IDLE_MAKER_SITE, the maker's web site, is a setting of the build"
#endif

namespace Game {

MakerLoginKit::MakerLoginKit(platform::kit::DesktopKit& device, platform::browser::IWebPages& browser)
    : browser_(browser), update_(device), localPush_(device, device, device), push_(device, device, device) {}

void MakerLoginKit::ProcessTerms(engine::GameObject& terms, std::function<void()> accepted) {
    auto* consent = terms.GetOrAddComponent<Managers::Terms>();
    consent->SetPages({IDLE_MAKER_SITE}, browser_);
    consent->ProcessTerms(std::move(accepted));
}

engine::Routine MakerLoginKit::CheckForUpdate() { return update_.CheckForUpdate(); }

void MakerLoginKit::SetUpNotifications() {
    localPush_.CancelAllNotifications();
    localPush_.InitializeAndroidLocalPush();
    push_.InitializePushMessaging();
}

}  // namespace Game
