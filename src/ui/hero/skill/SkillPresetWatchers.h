#pragma once

#include <functional>
#include <memory>

#include "core/EventsManager.h"
#include "data/UIField.h"

namespace UIs {

// The two watchers of a skill-preset button: the preset its screen has chosen and the preset boss
// stages use. The button reconnects them, with a refresh, when shown and disposes them when hidden.
class SkillPresetWatchers {
public:
    // Replaces any earlier watch; runs neither handler.
    void Watch(engine::Component& owner, Data::UIField<int>& chosen, std::function<void()> whenChosen,
               std::function<void()> whenBossPreset);
    void Reconnect();
    void Dispose();

private:
    std::unique_ptr<Utils::EventsManager> selection_;
    std::unique_ptr<Utils::EventsManager> bossPreset_;
};

}  // namespace UIs
