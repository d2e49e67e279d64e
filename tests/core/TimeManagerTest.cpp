/*
 * Steps the engine second by second and checks that TimeManager calls the quest and drop hooks
 * together, once for each full minute.
 */
#include <gtest/gtest.h>

#include "core/ScreenSlots.h"
#include "core/TimeManager.h"
#include "engine/Engine.h"

namespace Managers::Base {
namespace {

TEST(TimeManagerTest, TicksEveryMinuteOfPlayForTheQuestsAndTheDropEvent) {
    engine::Engine engine;
    // Raised above the one-second steps below, so that a step is not cut short.
    engine.time().maximumDeltaTime = 10;
    int quests = 0, drops = 0;
    CoreTest::ScreenSlots screens;
    screens.doPlayTimeQuest = [&] { ++quests; };
    screens.tryDropEvent = [&] { ++drops; };

    TimeManager time;
    time.StartTimeCheck();
    for (int second = 1; second <= 125; ++second) {
        engine.Step(1);
        // Whole minutes so far: 0 at second 59, 1 at 60 and 2 at 125.
        const int minutes = second / 60;
        ASSERT_EQ(quests, minutes) << second;
        ASSERT_EQ(drops, minutes) << second;
    }
}

}  // namespace
}  // namespace Managers::Base
