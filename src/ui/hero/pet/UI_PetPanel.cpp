/*
 * Keeps a panel on its own canvas at a fixed distance above its popup, and shows and hides it.
 * SetOrder and Open both run Init first, so either may be the first call. Open stores the two
 * callbacks that OnAction and OnClose later take and run.
 */
#include "ui/hero/pet/UI_PetPanel.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace UIs {

bool UI_PetPanel::Init() {
    if (!UI_Base::Init()) return false;
    canvas_ = gameObject().GetOrAddComponent<engine::ui::Canvas>();
    SetUp();
    gameObject().SetActive(false);
    return true;
}

void UI_PetPanel::SetOrder(int order) {
    Init();
    parentOrder_ = order;
    // With a popup order of 10 and a distance of 2 the canvas sorts at 12.
    canvas_->SetSortingOrder(order + orderAbove_);
}

int UI_PetPanel::GetOrder() const { return canvas_ ? canvas_->sortingOrder() : parentOrder_ + orderAbove_; }

void UI_PetPanel::Open(std::function<void()> action, std::function<void()> afterClose) {
    Init();
    action_ = std::move(action);
    afterClose_ = std::move(afterClose);
    gameObject().SetActive(true);
}

// Each action is taken before it runs, so no later close runs it again.
void UI_PetPanel::OnAction() {
    std::function<void()> action = std::exchange(action_, {});
    if (action) action();
    OnClose();
}

void UI_PetPanel::OnClose() {
    std::function<void()> afterClose = std::exchange(afterClose_, {});
    if (afterClose) afterClose();
    gameObject().SetActive(false);
}

}  // namespace UIs
