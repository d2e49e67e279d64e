/*
 * Fills one row of the VIP grade list from whichever of three table rows it was given. SetInfo
 * stores the pointers and redraws; the three When methods return at once on a null pointer, so the
 * one that is set decides the texts, and Show writes them to the bound widgets. Enabling the row
 * and a change of locale run the same redraw, because the widgets hold text that is already
 * translated and formatted.
 */
#include "ui/shop/shop/UI_VIP_Item.h"

#include "core/Define.h"
#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbReward.h"
#include "data/DbSVIP.h"
#include "data/DbVIP.h"
#include "data/DbVVIP.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/bigint/BigInteger.h"
#include "ui/shop/shop/ShopParts.h"

namespace UIs {
namespace {

std::string Line(int textId, const std::string& value) {
    return Utils::FormatText(Utils::LocalString::Get(textId), value);
}

// The summon tickets a super-VIP grade pays daily; a later line of one kind replaces an earlier.
struct SVipTickets {
    std::int32_t weapon = 0;
    std::int32_t skill = 0;
};

SVipTickets TicketsOf(const Data::DbSVIP& row) {
    SVipTickets tickets;
    // Rewards are parsed from text, and currencies other than the two tickets are passed over.
    // Lines worth 10 weapon tickets and 5 skill tickets give {10, 5}; a kind without a line stays
    // 0.
    for (const std::string& text : row.Rewards) {
        const Data::DbReward reward(text);
        if (reward.currencyType == Data::CurrencyType::WeaponSummonTicket) {
            tickets.weapon = static_cast<std::int32_t>(reward.count);
        } else if (reward.currencyType == Data::CurrencyType::SkillSummonTicket) {
            tickets.skill = static_cast<std::int32_t>(reward.count);
        }
    }
    return tickets;
}

}  // namespace

engine::ScreenDecl UI_VIP_Item::Declaration() {
    return UIBases::DeclareScreen<UI_VIP_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_VIP_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_VIP_Item::OnEnable() {
    UI_Base::OnEnable();
    // Draws nothing until SetInfo has stored a row.
    Redraw();
}

void UI_VIP_Item::SetInfo(const Data::DbVIP* vip, const Data::DbVVIP* vvip, const Data::DbSVIP* svip) {
    // The widgets must be bound before Redraw writes to them.
    Init();
    // All three are overwritten, nulls included, so a reused row forgets its former tier. The rows
    // are not owned and must stay alive, since later redraws read them again.
    VIP_ = vip;
    VVIP_ = vvip;
    SVIP_ = svip;
    Redraw();
    if (engine::Localization::HasCurrent()) {
        // The callback captures this, so the subscription is held in a member; another SetInfo
        // replaces it.
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
}

void UI_VIP_Item::Redraw() {
    WhenVIPPointChanged();
    WhenVVIPBuying();
    WhenSVIPBuying();
}

void UI_VIP_Item::OnLanguageChanged() { Redraw(); }

// Each row shows its own grade: the grade tables number their ids from 1, so the id is no grade.
void UI_VIP_Item::WhenVIPPointChanged() {
    if (!VIP_) return;
    // This tier has a single line; the empty second one replaces text left by another tier.
    Show(VIP_->Grade, VIP_->Resources,
         Line(kVipDiaText, Define::AddUnit(platform::BigInteger(VIP_->TicketCount), 3, 2)), {});
}

void UI_VIP_Item::WhenVVIPBuying() {
    if (!VVIP_) return;
    Show(VVIP_->Grade, VVIP_->Resources, Line(kVVipOfflineText, std::to_string(VVIP_->OfflineReward)),
         Utils::FormatText(Utils::LocalString::Get(kVVipDungeonText), std::to_string(VVIP_->DungeonReward),
                           std::to_string(VVIP_->BookReward)));
}

void UI_VIP_Item::WhenSVIPBuying() {
    if (!SVIP_) return;
    const SVipTickets tickets = TicketsOf(*SVIP_);
    Show(SVIP_->Grade, SVIP_->Resources,
         Utils::FormatText(Utils::LocalString::Get(kSVipTicketsText), std::to_string(tickets.weapon),
                           std::to_string(tickets.skill)),
         Line(kSVipGoldText, std::to_string(SVIP_->Gold)));
}

void UI_VIP_Item::Show(std::int32_t grade, const std::string& badge, const std::string& line1,
                       const std::string& line2) {
    ShopParts::SetSprite(Get<engine::ui::Image>(Images::G_Rank), badge);
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Rank), Line(kGradeText, std::to_string(grade)));
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Explain_VIP1), line1);
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_Explain_VIP2), line2);
}

}  // namespace UIs
