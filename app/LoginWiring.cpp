#include "LoginWiring.h"

#include <exception>

#include "core/DeviceSettings.h"
#include "data/DbLoadChecker.h"
#include "data/TableLoad.h"
#include "engine/Log.h"
#include "rules/SettingController.h"
#include "ui/hud/UI_Login.h"
#include "ui/hud/notices/UI_Toast.h"

namespace Game {
namespace {

engine::Routine EndsAtOnce() { co_return; }

}  // namespace

int LoginPreparation::SystemMemorySize() { return Scenes::DeviceSettings::SystemMemorySize(); }

void LoginPreparation::CreateSettings() {
    // The settings table is the countdown's first step, so each login counts from the top.
    Data::DbLoadChecker::I().Reset();
    Controller::SettingController::I().Init();
}

bool LoginPreparation::LoadDesignTables() {
    try {
        Data::LoadDesignTables();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Design tables: ", error.what());
        return false;
    }
}

// Any failure counts as being in no guild; the login goes on.
engine::Routine LoginDataSteps::GetMyGuildInfo() { return connection_.GetMyGuildInfo({}); }

engine::Routine LoginDataSteps::CheckMail() {
    // A load that stopped built no mail box to fill.
    if (!Data::DbLoadChecker::I().IsAllLoaded()) {
        engine::Log::Warning("Mail: the player's tables are not loaded; the mail box is not asked for");
        return EndsAtOnce();
    }
    return connection_.CheckMail();
}

UIs::ILoginScreen* SceneLoginScreen::Current() { return UIs::UI_Login::I(); }

void HudErrorToast::Show(int textId) { UIs::ShowToast(textId); }

void HudErrorToast::ShowSlowly(int textId, float speed) { UIs::ShowToast(textId, speed); }

}  // namespace Game
