/*
 * Start hides every page before showing the one at order; a turn swaps two pages.
 */
#include "services/PageCarousel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Managers {

void Log::Start() {
    for (engine::GameObject* page : list) page->SetActive(false);
    if (!list.empty()) list[order]->SetActive(true);
}

void Log::Turn(int step) {
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    list[order]->SetActive(false);
    // Adding count keeps a left turn from going negative: with 4 pages, (0 - 1 + 4) % 4 is 3.
    order = (order + step + count) % count;
    list[order]->SetActive(true);
}

void Log::Test() { engine::Log::Info("button"); }

}  // namespace Managers
