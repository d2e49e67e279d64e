#include "userdata/ProfileInfo.h"

#include "userdata/EquipmentHooks.h"
#include "userdata/ProfileHooks.h"
#include "userdata/SaveRecord.h"
#include "userdata/UserInfo.h"

namespace Data {

ProfileInfo ProfileInfo::_saved;

void ProfileInfo::Created() {
    _saved = ProfileInfo();
    _saved.playerDisplayInfo = PlayerDisplayInfo::Empty();
}

void ProfileInfo::SetDisplayInfo() {
    const ProfileHooks& stats = ProfileSources();
    const auto packed = [](const auto& slot) { return UserInfo::Encode(AskHook(slot, platform::BigInteger())); };
    _saved.playerDisplayInfo =
        PlayerDisplayInfo::FromCurrentState(packed(stats.combatPower), packed(stats.attack), packed(stats.hp));
}

std::string ProfileInfo::ConvertDisplayInfo() { return WriteSaveText(_saved.playerDisplayInfo); }

}  // namespace Data
