/*
 * Checks which culture name a locale from the command line turns into, and that the login screen's
 * nation code for it equals the locale's index in the list of available locales.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "MakerKit.h"
#include "engine/localization/Localization.h"
#include "rules/SettingController.h"
#include "ui/hud/login/UI_Login.h"

namespace {

// The language asked for on the command line is the one the login screen picks.
TEST(DesktopCultureTest, EveryLocaleOfTheCommandLineLeadsTheLoginScreenToThatLocale) {
    const auto& locales = engine::Localization::AvailableLocales();
    for (std::size_t index = 0; index < locales.size(); ++index) {
        const std::string culture = Game::DesktopCulture(locales[index]);
        EXPECT_EQ(UIs::UI_Login::NationCode(culture), static_cast<int>(index)) << locales[index] << " as " << culture;
    }
    EXPECT_EQ(Game::DesktopCulture("ZH-HANT"), "zh-TW") << "letter case is ignored";
    EXPECT_EQ(Game::DesktopCulture("fr"), "en-US") << "a language the game lacks is English";
}

TEST(DesktopCultureTest, WithoutALocaleTheDevicesCultureIsTaken) {
    // An empty locale falls back to this replaceable function; it is cleared again below so that
    // the made-up culture does not reach other tests.
    Controller::SettingController::cultureName = [] { return std::string("ja-JP"); };
    EXPECT_EQ(Game::DesktopCulture(""), "ja-JP");
    Controller::SettingController::cultureName = nullptr;
}

}  // namespace
