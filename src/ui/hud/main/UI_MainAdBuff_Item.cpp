#include "ui/hud/main/UI_MainAdBuff_Item.h"

#include <string>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "data/DbAdBuff.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/TotalStatController.h"
#include "ui/hud/main/UI_MainAdBuff.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "userdata/DbUserAdBuff.h"

namespace UIs {

engine::ScreenDecl UI_MainAdBuff_Item::Declaration() {
    engine::ScreenDecl decl =
        UI_MainLeft::DeclareWidget<UI_MainAdBuff_Item>(std::string(UI_MainAdBuff::kObjectName) + "/GoldBuff");
    decl.children = {engine::Child<engine::ui::Text>(kTimeText)};
    return decl;
}

void UI_MainAdBuff_Item::Set(Data::DbUserAdBuff& adBuff) {
    if (auto* image = gameObject().GetComponent<engine::ui::Image>()) {
        const Data::DbAdBuff* row = Data::DbAdBuff::Get(adBuff.AdBuffType);
        image->sprite = row ? Managers::Manager::Resource()->Load<engine::Sprite>(row->MainResource) : nullptr;
    }
    adBuff_ = &adBuff;
    WhenBuffChanged();
    usingWatch_ = adBuff.IsUsing.ValueChanged.Subscribe([this](auto&&...) { WhenBuffChanged(); });
}

void UI_MainAdBuff_Item::WhenBuffChanged() {
    const bool running = adBuff_->IsUsing.Value();
    gameObject().SetActive(running);
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // A buff switched off elsewhere stops its count-down, so it cannot end the buff a second time.
    scheduler.Kill(timeRoutine_);
    timeRoutine_ = running ? scheduler.Start(CountDown(), {}, Life()) : engine::RoutineHandle{};
}

engine::Routine UI_MainAdBuff_Item::CountDown() {
    // The buff lasts exactly the time it has left: it ends as that reaches zero, never below.
    int left = adBuff_->LeftTime;
    while (left > 0) {
        ShowMinutes(left);
        co_await engine::WaitForSecondsRealtime(1);
        --left;
        adBuff_->LeftTime = left;
    }
    // Done before the switch-off, whose watcher would otherwise kill this very routine.
    timeRoutine_ = {};
    adBuff_->IsUsing.SetValue(false);
    Controller::TotalStatController::I().Disapply(adBuff_->BuffType);
}

void UI_MainAdBuff_Item::ShowMinutes(int secondsLeft) {
    if (auto* text = Get<engine::ui::Text>(kTimeText)) text->text = std::to_string(secondsLeft / 60) + "m";
}

}  // namespace UIs
