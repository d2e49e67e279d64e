#pragma once

#include <cstdint>

#include "core/Define.h"
#include "core/Singleton.h"
#include "userdata/DbUserAttend.h"

namespace Controller {

// The monthly attendance: one diamond reward per calendar day of the month, sized by the kind of
// day.
class AttendController : public Utils::Singleton<AttendController> {
public:
    static Data::DbUserAttend& Data();

    // Pays one day of the month once; a day already claimed pays nothing and answers false.
    // A kind of day outside AttendType throws, naming it, before anything is paid.
    bool Attend(Define::AttendType type, std::int32_t day);
    bool IsRewarded(std::int32_t day) const;
    // Some day from the 1st to today is not claimed yet.
    bool CanAnyAttend() const;
};

}  // namespace Controller
