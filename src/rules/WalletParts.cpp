/*
 * Gives the wallet and level rules one place to reach the parts they depend on. The pointers sit
 * in a single WalletParts object, and each static getter reads its pointer through a null check
 * before handing out a reference, so callers need no check of their own.
 */
#include "rules/WalletParts.h"

#include <stdexcept>
#include <string>

namespace Controller {
namespace {

template <class T>
T& Need(T* part, const char* name) {
    if (!part) throw std::logic_error(std::string(name) + " is not installed for the wallet and levels");
    return *part;
}

}  // namespace

WalletParts& WalletParts::Installed() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static WalletParts parts;
    return parts;
}

IFinalStats& WalletParts::Stats() { return Need(Installed().stats, "IFinalStats"); }
IQuests& WalletParts::Quests() { return Need(Installed().quests, "IQuests"); }
IItemOwners& WalletParts::Items() { return Need(Installed().items, "IItemOwners"); }
IRewardDisplay& WalletParts::Rewards() { return Need(Installed().rewards, "IRewardDisplay"); }
ILocalSave& WalletParts::Save() { return Need(Installed().save, "ILocalSave"); }
ISummons& WalletParts::Summons() { return Need(Installed().summons, "ISummons"); }
const IEquippedPets& WalletParts::Pets() { return Need(Installed().pets, "IEquippedPets"); }
IWalletScreens& WalletParts::Screens() { return Need(Installed().screens, "IWalletScreens"); }
engine::Scheduler& WalletParts::Scheduler() { return Need(Installed().scheduler, "the wallet's scheduler"); }

}  // namespace Controller
