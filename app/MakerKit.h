#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/browser/WebPage.h"
#include "platform/kit/DesktopKit.h"
#include "services/QuillfenKit.h"
#include "services/Terms.h"
#include "ui/hud/login/UI_Login.h"
#include "ui/shop/shop/UI_Shop.h"

namespace Game {

// The desktop's culture: that of the locale the command line asks for (such as "zh-hant", giving
// "zh-TW"), else the device's.
std::string DesktopCulture(std::string_view locale);

// The maker's pages, on the site the build names.
Managers::TermsPages MakerPages();

// The end of the login as the maker's kit has it: the terms consent on the login screen's
// object, then the update check, then the notifications, over the desktop's stand-ins.
class MakerLoginKit final : public UIs::ILoginKit {
public:
    MakerLoginKit(platform::kit::DesktopKit& device, platform::browser::IWebPages& browser);

    void ProcessTerms(engine::GameObject& terms, std::function<void()> accepted) override;
    engine::Routine CheckForUpdate() override;
    void SetUpNotifications() override;
    std::string CultureName() const override { return device_.CultureName(); }

private:
    const platform::kit::DesktopKit& device_;
    platform::browser::IWebPages& browser_;
    QuillfenKit::InAppUpdateManager update_;
    QuillfenKit::LocalPushManager localPush_;
    QuillfenKit::PushMessagingManager push_;
};

// The shop's terms-of-service link: the maker's page in the desktop's browser.
class MakerTermsPage final : public UIs::UI_Shop::ITermsPage {
public:
    explicit MakerTermsPage(platform::browser::IWebPages& browser) : browser_(browser) {}
    void OpenTermsOfService() override;

private:
    platform::browser::IWebPages& browser_;
};

}  // namespace Game
