/*
 * Keeps the ranking display info in one shared instance and turns it into JSON. ConvertDisplayInfo
 * writes only what is stored, so SetDisplayInfo has to run first for the text to show the current
 * state.
 */
#include "userdata/ProfileInfo.h"

#include "userdata/SaveRecord.h"
#include "userdata/StatRules.h"
#include "userdata/UserInfo.h"

namespace Data {

ProfileInfo ProfileInfo::_saved;

void ProfileInfo::Created() {
    _saved = ProfileInfo();
    _saved.playerDisplayInfo = PlayerDisplayInfo::Empty();
}

void ProfileInfo::SetDisplayInfo() {
    // Takes the stat as a member pointer, so all three totals go through the same Encode.
    const auto packed = [](platform::BigInteger (IStatRules::*total)() const) {
        return UserInfo::Encode(StatRules().Call(total));
    };
    _saved.playerDisplayInfo = PlayerDisplayInfo::FromCurrentState(
        packed(&IStatRules::CombatPower), packed(&IStatRules::Attack), packed(&IStatRules::Hp));
}

std::string ProfileInfo::ConvertDisplayInfo() { return WriteSaveText(_saved.playerDisplayInfo); }

}  // namespace Data
