#pragma once

#include <functional>
#include <map>
#include <type_traits>

#include "core/UIManager.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/hud/guide/UI_Guide.h"

namespace Managers::Game {

// Leads a new player through the guide quests: while the main quest is a guide quest that is not
// yet claimable, the step its EffectId names lies over the control to touch next, and every popup
// shown or brought back to the top reaches that step. Steps register by their effect id; an id
// with no step registered shows nothing. The hub makes one and keeps it for the process.
class GuideManager {
public:
    // Makes the step's overlay from the shared template; none when the template is missing.
    using StepMaker = std::function<UIs::UI_Guide*(Base::UIManager& ui)>;

    // std::logic_error when the id has a step already.
    void Register(int effectId, StepMaker make);
    template <class Step>
    void Register(int effectId) {
        static_assert(std::is_base_of_v<UIs::UI_Guide, Step>);
        Register(effectId, [](Base::UIManager& ui) -> UIs::UI_Guide* {
            return ui.ShowSceneUI<Step>(UIs::UI_Guide::kTemplateName);
        });
    }

    // Once per field start: follows the current quest from now on and opens its step.
    void Init();
    // Closes the open step and opens the one the current quest names, if it names one and is not
    // claimable yet.
    void CheckCurQuest();
    // Passes the screen to the open step. A step whose overlay went with the popup it lay in
    // opens again from its start, picking up from the popups still open.
    void Check(UIBases::UI_Base& popup);
    // The open step closed itself: it stays closed until the next CheckCurQuest.
    void StepClosed() { stepOpen_ = false; }

    // The open step, or none (also once its overlay was destroyed).
    UIs::UI_Guide* CurGuide() const { return curGuide_.Get(); }

private:
    std::map<int, StepMaker> steps_;
    engine::Handle<UIs::UI_Guide> curGuide_;
    // A step was opened and neither closed itself nor was closed here.
    bool stepOpen_ = false;
    engine::Subscription questChanged_;
};

}  // namespace Managers::Game
