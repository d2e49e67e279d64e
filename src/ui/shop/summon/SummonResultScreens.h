#pragma once

#include <cstdint>

#include "data/Enums.h"
#include "engine/Object.h"
#include "rules/WalletParts.h"

namespace UIs {

class UI_SummonResult;

// What a paid summon shows: the result popup (the open one, else a new one) receives the items
// the kind's controller draws and grants.
class SummonResultScreens final : public Controller::ISummons {
public:
    void ShowResultPopup() override;
    void Draw(Data::SummonType type, std::int32_t count, std::int32_t summonNumber,
              Controller::SummonCurrency paidWith) override;

private:
    engine::Handle<UI_SummonResult> popup_;
};

}  // namespace UIs
