#pragma once

#include <cstddef>
#include <optional>

#include "core/CheckerList.h"
#include "core/IBackgroundChecker.h"
#include "engine/Component.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Managers::Base {

// Tells the game how long it spent in the background. After a long absence the current run
// ends and the offline reward opens; on every return the checkers catch up and a local save
// follows. Pauses are ignored until the field scene is running.
class BackgroundManager : public engine::Component {
public:
    // An absence longer than this ends the run.
    static constexpr int kLongAbsenceSeconds = 100;

    // Registers it once, however often it is added.
    void Add(Utils::IBackgroundChecker* update);
    void Remove(Utils::IBackgroundChecker* update);
    std::size_t Count() const { return checks_.Count(); }

    // Registers the wallet and its shelves with time left.
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    // Handles a return here, where the frame's unscaled clock already holds the time away.
    void Update() override;

private:
    bool IsWatching();
    void ComeBack(platform::TimeSpan away);
    static void EndRunForAbsence(platform::TimeSpan away);

    CheckerList<Utils::IBackgroundChecker> checks_;
    // Server time of the last pause.
    platform::DateTime pauseTime_;
    bool checkCurrentScene_ = true;
    // Unscaled clock reading at the last pause, until its return is handled.
    std::optional<double> pausedAt_;
    bool returned_ = false;
};

}  // namespace Managers::Base
