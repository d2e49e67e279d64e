#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/DbReward.h"
#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"

namespace Data {
class DbInAppShop;
}

namespace engine {
class Scheduler;
}

namespace Controller {

// What the wallet, kill rewards and levels ask of rules that land later. Each is installed by
// the start-up; reaching one that is not installed throws std::logic_error naming it.

// TotalStatController's final stats.
class IFinalStats {
public:
    virtual ~IFinalStats() = default;
    virtual std::int64_t GetStat(Data::StatType type) const = 0;
    virtual void Apply(Data::StatType type) = 0;
};

// QuestController: DoQuests counts events, SetQuest sets an absolute state.
class IQuests {
public:
    virtual ~IQuests() = default;
    virtual void DoQuests(Data::QuestType type, std::int32_t count) = 0;
    virtual void SetQuest(Data::QuestType type, std::int64_t value) = 0;
};

// The item controllers' Add: weapons, accessories, skills, pets and necklaces by currency kind.
class IItemOwners {
public:
    virtual ~IItemOwners() = default;
    virtual void Add(Data::CurrencyType kind, std::int32_t id, std::int32_t count) = 0;
};

// The HUD's reward log and reward toast.
class IRewardDisplay {
public:
    virtual ~IRewardDisplay() = default;
    virtual void Log(Data::CurrencyType currency, const platform::BigInteger& count, std::int32_t id) = 0;
    virtual void Toast(std::int32_t textId, Data::CurrencyType currency, std::int64_t count, std::int32_t id) = 0;
};

// BackendManager.ForceSave with a reason's name ("LEVEL_UP", "BIBLE_LEVEL_UP", ...).
class ILocalSave {
public:
    virtual ~ILocalSave() = default;
    virtual void ForceSave(std::string_view reason) = 0;
};

// How a summon is paid.
enum class SummonCurrency { Dia = 0, Ticket = 1 };

// The summon result popup and the item controllers' random picks of a paid summon.
class ISummons {
public:
    virtual ~ISummons() = default;
    // Takes the open result popup, or shows it.
    virtual void ShowResultPopup() = 0;
    // Draws count items of the kind and hands them to the popup with the product and payment.
    virtual void Draw(Data::SummonType type, std::int32_t count, std::int32_t summonNumber, SummonCurrency paidWith) = 0;
};

// EquipController's sum of the book-unit HP bonuses of the equipped pets, in percent.
class IEquippedPets {
public:
    virtual ~IEquippedPets() = default;
    virtual std::int64_t GetPetHpBonus() const = 0;
};

// The shop's and wallet's screens: the one-time package offer and the toasts.
class IWalletScreens {
public:
    virtual ~IWalletScreens() = default;
    // UI_OncePackage filled with the row; filling it starts the package's window.
    virtual void ShowOncePackage(const Data::DbInAppShop& row) = 0;
    virtual void ShowToast(std::int32_t textId) = 0;
    virtual void ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& lines) = 0;
};

struct WalletParts {
    IFinalStats* stats = nullptr;
    IQuests* quests = nullptr;
    IItemOwners* items = nullptr;
    IRewardDisplay* rewards = nullptr;
    ILocalSave* save = nullptr;
    ISummons* summons = nullptr;
    IEquippedPets* pets = nullptr;
    IWalletScreens* screens = nullptr;
    // Runs the book payouts in chunks.
    engine::Scheduler* scheduler = nullptr;

    static WalletParts& Installed();

    static IFinalStats& Stats();
    static IQuests& Quests();
    static IItemOwners& Items();
    static IRewardDisplay& Rewards();
    static ILocalSave& Save();
    static ISummons& Summons();
    static const IEquippedPets& Pets();
    static IWalletScreens& Screens();
    static engine::Scheduler& Scheduler();
};

}  // namespace Controller
