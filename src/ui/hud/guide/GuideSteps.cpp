/*
 * Registers the guide's step classes with the guide manager, taking each effect id from the
 * class's place in one type list. The list is expanded at compile time, so a class in it must be
 * complete here.
 */
#include "ui/hud/guide/GuideSteps.h"

#include <utility>

#include "ui/hud/guide/GuideManager.h"
#include "ui/hud/guide/UI_Guide_Hero.h"
#include "ui/hud/guide/UI_Guide_Inventory.h"
#include "ui/hud/guide/UI_Guide_Skill.h"

namespace UIs {
namespace {

template <class... Steps>
struct StepList {};

// Step n is the n-th class of the list.
using AllSteps = StepList<UI_Guide_1, UI_Guide_2, UI_Guide_3, UI_Guide_4, UI_Guide_5, UI_Guide_6, UI_Guide_7, UI_Guide_8,
                          UI_Guide_9, UI_Guide_10, UI_Guide_11, UI_Guide_12, UI_Guide_13, UI_Guide_14, UI_Guide_15,
                          UI_Guide_16, UI_Guide_17, UI_Guide_18, UI_Guide_19, UI_Guide_20, UI_Guide_21, UI_Guide_22,
                          UI_Guide_23, UI_Guide_24, UI_Guide_25, UI_Guide_26, UI_Guide_27, UI_Guide_28, UI_Guide_29,
                          UI_Guide_30, UI_Guide_31, UI_Guide_32, UI_Guide_33, UI_Guide_34, UI_Guide_35, UI_Guide_36,
                          UI_Guide_37>;

template <class... Steps>
void RegisterAll(Managers::Game::GuideManager& guide, StepList<Steps...>) {
    // The comma fold runs left to right, giving UI_Guide_1 id 1 and UI_Guide_37 id 37. Inserting a
    // class mid-list would shift the id of those behind it.
    int effectId = 0;
    (guide.Register<Steps>(++effectId), ...);
}

}  // namespace

void RegisterGuideSteps(Managers::Game::GuideManager& guide) { RegisterAll(guide, AllSteps{}); }

}  // namespace UIs
