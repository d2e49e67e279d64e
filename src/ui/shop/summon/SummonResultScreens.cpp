/*
 * Carries out a paid summon and passes the drawn items to the result popup. ShowResultPopup finds
 * or opens the popup and keeps a handle to it; Draw then picks the controller for the kind, which
 * grants the items, and forwards them with the product number and the currency paid. Call
 * ShowResultPopup first, or the handle has no popup to fill.
 */
#include "ui/shop/summon/SummonResultScreens.h"

#include <vector>

#include "core/EnumNames.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "rules/LevelController.h"
#include "rules/NecklaceController.h"
#include "rules/RelicController.h"
#include "rules/SkillController.h"
#include "rules/WeaponController.h"
#include "ui/shop/summon/UI_SummonResult.h"

namespace UIs {

void SummonResultScreens::ShowResultPopup() {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    UI_SummonResult* open = ui.GetPopupUI<UI_SummonResult>();
    popup_ = engine::Handle<UI_SummonResult>(open ? open : ui.ShowPopupUI<UI_SummonResult>());
}

void SummonResultScreens::Draw(Data::SummonType type, std::int32_t count, std::int32_t summonNumber,
                               Controller::SummonCurrency paidWith) {
    // The draws are granted whether or not the popup could be shown: they are paid for.
    UI_SummonResult* popup = popup_.Get();
    const int paid = static_cast<int>(paidWith);
    // AddRandom runs as the argument of this call, before the popup is tested, so a null popup
    // skips the display and not the grant.
    const auto show = [&](const auto& draws) {
        if (popup) popup->SetResult(draws, summonNumber, paid);
    };
    switch (type) {
        case Data::SummonType::Weapon:
        case Data::SummonType::Accessory: {
            const bool isWeapon = type == Data::SummonType::Weapon;
            const std::vector<Data::FullGradeType> draws = isWeapon
                                                               ? Controller::WeaponController::I().AddRandom(count)
                                                               : Controller::AccessoryController::I().AddRandom(count);
            // Weapons and accessories share one draw type, so the flag tells the popup which they
            // are.
            if (popup) popup->SetResult(isWeapon, draws, summonNumber, paid);
            return;
        }
        case Data::SummonType::Skill: return show(Controller::SkillController::I().AddRandom(count));
        case Data::SummonType::Relic: return show(Controller::RelicController::I().AddRandom(count));
        case Data::SummonType::Necklace: return show(Controller::NecklaceController::I().AddRandom(count));
    }
    // Reached for a kind without a case above, before anything has been drawn.
    throw Controller::NotDefinedSummonException("summonType " + Utils::EnumToString(type) + " is not defined");
}

}  // namespace UIs
