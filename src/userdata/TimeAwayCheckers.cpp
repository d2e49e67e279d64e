#include "userdata/TimeAwayCheckers.h"

#include <vector>

#include "core/BackgroundManager.h"
#include "core/Manager.h"
#include "core/TimeAwayHooks.h"
#include "userdata/DbUserAttend.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserEventAttend.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/DbUserWisdom.h"
#include "userdata/WalletHooks.h"

namespace Data {
namespace {

std::vector<Utils::IBackgroundChecker*> CountingShelves() {
    std::vector<Utils::IBackgroundChecker*> shelves;
    if (DbUserCurrency* wallet = DbUserCurrency::Get(0)) {
        for (const auto& element : wallet->BookShelves.Value()) {
            if (element->Value()->LeftTime > 0) shelves.push_back(element->Value().get());
        }
    }
    return shelves;
}

// The background manager of a hub that exists; reaching it never makes the hub.
Managers::Base::BackgroundManager* Background() {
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

void PlugTimeAwayCheckers() {
    Managers::Base::TimeAwayHooks& hooks = Managers::Base::TimeAwayHook();
    hooks.background.wallet = [] { return DbUserCurrency::Get(0); };
    hooks.background.countingShelves = CountingShelves;
    hooks.dayDiff.wallet = [] { return DbUserCurrency::Get(0); };
    hooks.dayDiff.attend = [] { return DbUserAttend::Get(0); };
    hooks.dayDiff.level = [] { return DbUserLevel::Get(0); };
    hooks.dayDiff.seasonPass = [] { return DbUserSeasonPass::Get(0); };
    hooks.dayDiff.eventAttend = [] { return DbUserEventAttend::Get(0); };
    hooks.dayDiff.wisdom = [] { return DbUserWisdom::Get(0); };
}

IBackgroundCheckers& HubBackgroundCheckers() {
    static HubCheckers checkers;
    return checkers;
}

}  // namespace Data
