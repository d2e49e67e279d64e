/*
 * Shared setup for guide tests: it loads the given quests, copies the overlay's assets into the
 * test folder and makes the hub build a guide manager with the caller's steps. Popup events and
 * quest checks raised by the UI are routed to that manager.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/Manager.h"
#include "core/ScreenFixture.h"
#include "core/UI_Popup.h"
#include "data/DbGuideQuest.h"
#include "ui/hud/guide/GuideManager.h"
#include "userdata/DbUserMainQuest.h"
#include "userdata/UserDataTest.h"

namespace GuideTest {

// The hub with the guide manager the test registers its steps in, the guide quests the test
// names, the game's overlay template and atlases, and the UI manager's popups reaching the guide.
class GuideFixture : public Managers::test::ScreenFixture {
protected:
    GuideFixture(const std::vector<Data::DbGuideQuest>& quests,
                 std::function<void(Managers::Game::GuideManager&)> registerSteps) {
        UserDataTest::LoadTable(quests);
        Data::DbUserMainQuest().Set(std::nullopt);
        const std::filesystem::path assets(IDLE_ASSET_DIR);
        std::filesystem::create_directories(folder_.path() / "Prefabs/UI/Scene");
        // With no overwrite option this copy throws if the file already exists, so the test folder
        // must not hold a UI_Guide.json of its own.
        std::filesystem::copy(assets / "Prefabs/UI/Scene/UI_Guide.json",
                              folder_.path() / "Prefabs/UI/Scene/UI_Guide.json");
        std::filesystem::copy(assets / "Atlases", folder_.path() / "Atlases", std::filesystem::copy_options::recursive);
        // The factory owns the callback because it can run after the constructor's parameter is
        // gone. Steps are registered before the manager is handed over, so its first check already
        // knows them.
        hub_.guide = [registerSteps = std::move(registerSteps)] {
            auto guide = Managers::MakeOwnedManager<Managers::Game::GuideManager>();
            registerSteps(*guide);
            return guide;
        };
        // Both hooks look the manager up when they are called, so they hold no pointer to it.
        screens_.guideCheck = [](UIBases::UI_Popup& popup) { Guide().Check(popup); };
        screens_.guideCheckCurQuest = [] { Guide().CheckCurQuest(); };
    }

    static Data::DbGuideQuest Quest(std::int32_t id, std::int32_t effect) {
        Data::DbGuideQuest row;
        // With a goal of 3, a DoCount of 3 makes the quest claimable.
        row.Id = id, row.ToDo = Data::QuestType::MonsterKillCount, row.Goal = 3, row.EffectId = effect;
        return row;
    }
    static Managers::Game::GuideManager& Guide() { return *Managers::Manager::Guide(); }
};

}  // namespace GuideTest
