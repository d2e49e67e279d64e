#pragma once

#include <string>

#include "data/Enums.h"

namespace Game {

// The story popup shown anew for the scripts, with its title.
void ShowStory(int startScriptId, int endScriptId, Data::StoryType type, const std::string& title);
// The story toast of a failed promotion run, from the rank's fail scenario; it starts the next
// run when it ends, and so does a rank without one, at once.
void ShowFailStory(int promotion);

}  // namespace Game
