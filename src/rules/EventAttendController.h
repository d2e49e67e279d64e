#pragma once

#include <functional>

#include "core/Singleton.h"
#include "userdata/DbUserEventAttend.h"

namespace Controller {

// The dated seven-day attendance event: the next reward row of the running event, at most once a
// day (the row's day-change step opens the claim).
class EventAttendController : public Utils::Singleton<EventAttendController> {
public:
    // Shows the reward toast; the seven-day screen runs it when its own animation allows.
    using ShowToast = std::function<void()>;

    static Data::DbUserEventAttend& Data();

    // Pays the next reward of the running event at the server time, then hands the follow-up the
    // toast action. Nothing is paid (false, the follow-up not called) while the claim is closed or
    // the event has no reward row left, so a repeated call pays once.
    bool Attend(const std::function<void(ShowToast)>& followUp);
};

}  // namespace Controller
