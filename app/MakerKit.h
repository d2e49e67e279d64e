#pragma once

#include <functional>

#include "platform/browser/WebPage.h"
#include "platform/kit/DesktopKit.h"
#include "services/QuillfenKit.h"
#include "services/Terms.h"
#include "ui/hud/UI_Login.h"

namespace Game {

// The end of the login as the maker's kit has it: the terms consent on the login screen's
// object, then the update check, then the notifications, over the desktop's stand-ins.
class MakerLoginKit final : public UIs::ILoginKit {
public:
    MakerLoginKit(platform::kit::DesktopKit& device, platform::browser::IWebPages& browser);

    void ProcessTerms(engine::GameObject& terms, std::function<void()> accepted) override;
    engine::Routine CheckForUpdate() override;
    void SetUpNotifications() override;

private:
    platform::browser::IWebPages& browser_;
    QuillfenKit::InAppUpdateManager update_;
    QuillfenKit::LocalPushManager localPush_;
    QuillfenKit::PushMessagingManager push_;
};

}  // namespace Game
