#pragma once

#include "core/ScreenHooks.h"

namespace Game {

// The UI manager's popups reach the hub's guide manager (Manager.Guide); before the hub exists
// there is no guide to tell.
class HubGuide final : public Managers::Base::IGuide {
public:
    void Check(UIBases::UI_Popup& popup) override;
    void CheckCurQuest() override;
};

// The hub's guide at every field start.
void InitHubGuide();

}  // namespace Game
