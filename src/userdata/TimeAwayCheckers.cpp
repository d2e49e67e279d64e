/*
 * Lists the wallet's background checkers and passes later additions and removals on to the hub's
 * background manager.
 */
#include "userdata/TimeAwayCheckers.h"

#include "core/BackgroundManager.h"
#include "core/Manager.h"
#include "userdata/DbUserCurrency.h"

namespace Data {
namespace {

// The background manager of a hub that exists; reaching it never makes the hub.
Managers::Base::BackgroundManager* Background() {
    // Null without a hub, and then Add and Remove below do nothing.
    return Managers::Manager::Exists() ? Managers::Manager::Background() : nullptr;
}

class HubCheckers final : public IBackgroundCheckers {
public:
    void Add(Utils::IBackgroundChecker& checker) override {
        if (auto* background = Background()) background->Add(&checker);
    }
    void Remove(Utils::IBackgroundChecker& checker) override {
        if (auto* background = Background()) background->Remove(&checker);
    }
};

}  // namespace

std::vector<Utils::IBackgroundChecker*> WalletBackgroundCheckers() {
    DbUserCurrency* wallet = DbUserCurrency::Get(0);
    if (!wallet) return {};
    // The pointers are borrowed: the wallet and its shelves must outlive their use.
    std::vector<Utils::IBackgroundChecker*> checkers{wallet};
    for (const auto& element : wallet->BookShelves.Value()) {
        // A shelf with a LeftTime of 0 is left out; it can be added later through
        // HubBackgroundCheckers.
        if (element->Value()->LeftTime > 0) checkers.push_back(element->Value().get());
    }
    return checkers;
}

IBackgroundCheckers& HubBackgroundCheckers() {
    static HubCheckers checkers;
    return checkers;
}

}  // namespace Data
