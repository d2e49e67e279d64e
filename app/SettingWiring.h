#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/browser/WebPage.h"
#include "services/BackendManager.h"
#include "services/BackendSave.h"
#include "ui/hud/login/UI_AccountSetting.h"
#include "ui/world/settings/UI_Setting.h"

namespace Game {

// The settings popup's coupons go to the backend connection, its copy to the desktop's clipboard
// and its privacy page to the desktop's browser.
class DesktopSettingServices final : public UIs::ISettingServices {
public:
    DesktopSettingServices(Managers::BackendManager& connection, platform::browser::IWebPages& browser)
        : connection_(connection), browser_(browser) {}

    std::optional<std::vector<Data::DbReward>> UseCoupon(const std::string& code) override {
        return connection_.UseCoupon(code);
    }
    // A run with no display has no clipboard: false, with a line.
    bool CopyText(const std::string& text) override;
    void OpenPrivacyPolicy() override;
    std::string AppVersion() const override;

private:
    Managers::BackendManager& connection_;
    platform::browser::IWebPages& browser_;
};

// The account popup's save is a local save of its own reason.
class LocalAccountSave final : public UIs::IAccountSave {
public:
    explicit LocalAccountSave(Managers::BackendSave& save) : save_(save) {}
    void SaveLocal(std::function<void()> saved) override { save_.ForceSave(FORCESAVE::ACCOUNT_SETTING, saved); }

private:
    Managers::BackendSave& save_;
};

}  // namespace Game
