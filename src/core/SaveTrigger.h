#pragma once

#include <cstdint>

#include "core/EnumNames.h"
#include "core/Seam.h"

// The reason of a local save; it is logged with the save and changes nothing else.
#define IDLE_MEMBERS_(X)  \
    X(CLEAR_STAGE, 0) X(SUMMON, 1) X(USECOUPON, 2) X(PURCHASE, 3) \
    X(PURCHASE_PASS, 4) X(PURCHASE_EVENT, 5) X(LOCAL_MAIL_REWARD, 6) X(SERVER_MAIL_REWARD_ALL, 7) \
    X(DELETE_ALL_REWARD_MAIL, 8) X(CHANGE_ABILITY, 9) X(BIBLE_LEVEL_UP, 10) X(GET_MAIL_REWARD, 11) \
    X(PASS_RESET, 12) X(GROWTH, 13) X(PAUSE, 14) X(RESET_LEVEL, 15) \
    X(ACCOUNT_SETTING, 16) X(OFFLINE_REWARD, 17) X(BOOKSHELF, 18) X(QUEST_REWARD, 19) \
    X(CHANGE_EQUIP, 20) X(POWER_SAVE, 21) X(Main_QUEST, 22) X(CREATE_GUILD, 23) \
    X(AD, 24) X(PASS_REWARD, 25) X(ALEVEL_UP, 26) X(LEVEL_UP, 27) \
    X(STAT_LEVEL_UP, 28) X(SALARY, 29) X(REMOVE_SKILL, 30) X(VIP, 31) \
    X(WISDOM, 32) X(EXIT, 33)
IDLE_ENUM(FORCESAVE, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

// What the managers and the live rows ask of the local save (BackendManager.ForceSave): save now,
// with no follow-up and no exit.
class ISaveTrigger {
public:
    virtual ~ISaveTrigger() = default;
    virtual void ForceSave(FORCESAVE reason) = 0;

protected:
    ISaveTrigger() = default;
    ISaveTrigger(const ISaveTrigger&) = default;
    ISaveTrigger& operator=(const ISaveTrigger&) = default;
};

Utils::Seam<ISaveTrigger>& SaveTrigger();
