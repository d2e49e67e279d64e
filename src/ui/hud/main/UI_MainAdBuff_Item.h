#pragma once

#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbUserAdBuff;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One advertisement buff's timer on the candle: shown while the buff runs, with the whole
// minutes left. Its count-down is where a running buff's time goes: each real second lowers the
// row's time left, and at zero the buff goes off and its stat is removed.
class UI_MainAdBuff_Item : public UIBases::UI_Base {
public:
    // Read by name: every timer has one.
    static constexpr const char* kTimeText = "T_Time";
    using Bindings = UIBases::BindingList<>;

    static engine::ScreenDecl Declaration();

    void Set(Data::DbUserAdBuff& adBuff);

private:
    void WhenBuffChanged();
    engine::Routine CountDown();
    void ShowMinutes(int secondsLeft);

    Data::DbUserAdBuff* adBuff_ = nullptr;
    engine::RoutineHandle timeRoutine_;
    engine::Subscription usingWatch_;
};

}  // namespace UIs
