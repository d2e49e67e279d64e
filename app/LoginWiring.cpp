#include "LoginWiring.h"

#include <exception>

#include "core/DeviceSettings.h"
#include "data/DbLoadChecker.h"
#include "data/TableLoad.h"
#include "engine/Log.h"
#include "rules/SettingController.h"
#include "ui/hud/UI_Login.h"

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

engine::Routine LoginDataSteps::GetMyGuildInfo() { return EndsAtOnce(); }

engine::Routine LoginDataSteps::CheckMail() { return EndsAtOnce(); }

UIs::ILoginScreen* SceneLoginScreen::Current() { return UIs::UI_Login::I(); }

void LoggedErrorToast::Show(int textId) { engine::Log::Info("Toast ", textId); }

}  // namespace Game
