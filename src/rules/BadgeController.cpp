/*
 * Computes the dots of the badge row from the player's data and recomputes them as that data
 * changes. Init builds the flag lists, runs each rule once and ends with Watch, which subscribes
 * the On... handlers to the fields they depend on. A handler evaluates its rule afresh and writes
 * the result into the row, so the row holds the state that the Is... queries read and the Check...
 * methods clear. Init has to run before the handlers, because it creates goldStats_ and gives the
 * lists their sizes.
 */
#include "rules/BadgeController.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/DbGoldStat.h"
#include "data/DbPromotion.h"
#include "data/DbQuest.h"
#include "rules/AttendController.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "rules/NecklaceController.h"
#include "rules/StatController.h"
#include "userdata/DbUserAccessory.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserQuest.h"
#include "userdata/DbUserRelic.h"
#include "userdata/DbUserSkill.h"
#include "userdata/DbUserTitle.h"
#include "userdata/DbUserWeapon.h"
#include "userdata/LiveRow.h"

namespace Controller {
namespace {

using Data::CurrencyType;
using Data::DbUserBadge;
using Flags = Data::DbFieldList<bool>;

constexpr std::array kNormalBooks{CurrencyType::NormalBook1, CurrencyType::NormalBook2, CurrencyType::NormalBook3,
                                  CurrencyType::NormalBook4};
constexpr std::array kSealedBooks{CurrencyType::SealedBook1, CurrencyType::SealedBook2, CurrencyType::SealedBook3,
                                  CurrencyType::SealedBook4};
constexpr std::array kShelves{CurrencyType::Bookshelf1, CurrencyType::Bookshelf2, CurrencyType::Bookshelf3};

void WriteIfDiffers(Data::DbField<bool>& dot, bool on) {
    if (dot.Value() != on) dot.SetValue(on);
}

// An index past the end is ignored. This also covers a negative quest id, which turns into a huge
// std::size_t in OnQuestUpdated and fails the bound test.
void WriteIfDiffers(Flags& dots, std::size_t index, bool on) {
    if (index < dots.Count() && dots.Value()[index]->Value() != on) dots.SetValue(static_cast<int>(index), on);
}

// Flags bound to the badge row, as the list's own elements are.
Flags::Elements NewFlags(DbUserBadge& badge, const std::vector<bool>& values) {
    Flags::Elements elements;
    for (const bool value : values) elements.push_back(std::make_unique<Flags::Element>(value, badge.Id(), &badge));
    return elements;
}

// One flag per id from 1 to the largest id of the table, each from on(row); ids without a row
// get a false flag.
template <class Row, class On>
std::vector<bool> FlagsById(On on) {
    // The first pass finds the size, the second fills the flags. Ids 1, 2 and 5 make five flags:
    // row 5 lands at index 4, and indexes 2 and 3 stay false. A table without rows gives an empty
    // list.
    std::int32_t largest = 0;
    Row::ForEach([&](Row& row) { largest = std::max(largest, row.Id()); });
    std::vector<bool> flags(static_cast<std::size_t>(largest), false);
    Row::ForEach([&](Row& row) {
        // An id below 1 has no place in the list, since its index would be negative.
        if (row.Id() >= 1) flags[static_cast<std::size_t>(row.Id() - 1)] = on(row);
    });
    return flags;
}

bool AnyOn(const Flags& dots) {
    return dots.Have([](bool on) { return on; });
}

// An index outside the list reads as off, so callers may pass id - 1 without checking the id
// first.
bool IsOn(const Flags& dots, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < dots.Count() &&
           dots.Value()[static_cast<std::size_t>(index)]->Value();
}

// Writes false even when the dot is already off. CheckEquipment tests IsOn beforehand and so skips
// that write.
void Clear(Flags& dots, std::int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < dots.Count()) dots.SetValue(index, false);
}

void ClearAll(Flags& dots) {
    for (std::size_t i = 0; i < dots.Count(); ++i) dots.SetValue(static_cast<int>(i), false);
}

bool CanRewardQuest(std::int32_t id) {
    const Data::DbUserQuest* quest = Data::DbUserQuest::Get(id);
    return quest && quest->CanRewarded();
}

// One flag per quest id from 0 to the largest id, as the flags are read by id.
std::vector<bool> QuestFlags() {
    // Starting at -1 makes an empty quest table give largest + 1 = 0 flags. With a largest id of 7
    // there are eight flags, and the index is the id itself, unlike the item lists, which use id -
    // 1.
    std::int32_t largest = -1;
    Data::DbQuest::ForEach([&largest](const Data::DbQuest& quest) { largest = std::max(largest, quest.Id); });
    std::vector<bool> flags(static_cast<std::size_t>(largest + 1), false);
    // An id in a gap of the table, or one the user has no quest row for, gets false from
    // CanRewardQuest.
    for (std::size_t id = 0; id < flags.size(); ++id) flags[id] = CanRewardQuest(static_cast<std::int32_t>(id));
    return flags;
}

bool HeldRelic(const Data::DbUserRelic& relic) { return relic.Count.Value() > 0; }

// A shelf can take a book: owned, and empty or done counting.
bool ShelfIsFree(std::size_t index) {
    const Data::DbUserCurrency& wallet = Data::DbUserCurrency::Wallet();
    if (!wallet.Holds(kShelves[index])) return false;
    for (const auto& shelf : wallet.BookShelves.Value()) {
        const auto& values = shelf->Value();
        if (values && values->Index == static_cast<std::int32_t>(index)) {
            return !values->HaveBook.Value() || values->LeftTime <= 0;
        }
    }
    return false;
}

// Looks the kinds up with find, so a kind missing from the wallet counts as none held and no entry
// is created for it.
bool HoldsAny(const auto& kinds) {
    const auto& books = Data::DbUserCurrency::Wallet().Books;
    return std::any_of(kinds.begin(), kinds.end(), [&](CurrencyType kind) {
        const auto book = books.find(kind);
        return book != books.end() && book->second.Value() > 0;
    });
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// StatController, and std::unique_ptr needs the complete type to delete it.
BadgeController::BadgeController() = default;
BadgeController::~BadgeController() = default;

DbUserBadge& BadgeController::Data() { return Data::LiveRow<DbUserBadge>("DbUserBadge"); }

// Init runs the shop dot's rule, so shopRules has to be set before Init or this throws.
const IBadgeShopRules& BadgeController::ShopRules() {
    if (!shopRules) throw std::logic_error("BadgeController::shopRules is not set");
    return *shopRules;
}

// goldStats_ is null when Init found no gold stats. Both callers get here from a walk over the
// DbGoldStat rows, so an empty table never reaches the dereference.
bool BadgeController::CanRaiseGoldStat(const Data::DbGoldStat& row) const {
    return goldStats_->Get(row.Id).CanLevelUp(1, true) > 0;
}

void BadgeController::Init() {
    // The old subscriptions end before anything is rebuilt, so a second Init neither doubles the
    // handlers nor lets old ones write into lists that are being replaced.
    watches_.clear();
    firstCopies_.clear();
    goldStats_ = Data::DbGoldStat::Count() > 0 ? std::make_unique<StatController>() : nullptr;
    DbUserBadge& badge = Data();
    // These flags are stored in the order of the table walk, not by id. OnStatUpdated counts along
    // the same walk, so the two must keep the same order.
    std::vector<bool> stats;
    Data::DbGoldStat::ForEach([&](const Data::DbGoldStat& row) { stats.push_back(CanRaiseGoldStat(row)); });
    badge.Stats.SetValue(NewFlags(badge, stats));
    badge.Quests.SetValue(NewFlags(badge, QuestFlags()));
    // Weapon, accessory and skill dots start off whatever is owned, because they mark a first copy
    // gained after Init; WatchFirstCopies turns them on. Relic dots instead start from the held
    // count.
    badge.Weapons.SetValue(NewFlags(badge, FlagsById<Data::DbUserWeapon>([](auto&) { return false; })));
    badge.Accessories.SetValue(NewFlags(badge, FlagsById<Data::DbUserAccessory>([](auto&) { return false; })));
    badge.Skills.SetValue(NewFlags(badge, FlagsById<Data::DbUserSkill>([](auto&) { return false; })));
    badge.Relics.SetValue(NewFlags(badge, FlagsById<Data::DbUserRelic>(HeldRelic)));

    OnSummonUpdated();
    badge.Necklace.SetValue(NecklaceController::I().CheckCanUpgrade());
    badge.NecklaceGrowth.SetValue(NecklaceController::I().CanGrowthOrMerge.Value());

    OnLevelPointUpdated();
    OnExpUpdated();
    OnDungeonUpdated();
    OnSalaryOrPromotionUpdated();
    OnInGameShopsUpdated();
    OnTitleUpdated();
    OnBookUpdated();
    OnAttendUpdated();
    // Subscribing comes last, so each list has its final size before a change event can make a
    // handler write to it.
    Watch();
}

void BadgeController::Watch() {
    // Ties a handler without parameters to a field's change event and drops the event's arguments.
    // The subscription is kept in watches_, where the next Init ends it.
    auto on = [this](Data::DbFieldBase& field, auto handler) {
        watches_.push_back(field.ValueChanged.Subscribe([this, handler](auto&, auto&) { (this->*handler)(); }));
    };
    Data::DbUserCurrency& wallet = Data::DbUserCurrency::Wallet();
    CurrencyController& currencies = CurrencyController::I();
    Data::DbUserLevel& level = LevelController::Data();
    on(currencies.GetMoneyModel(CurrencyType::Gold), &BadgeController::OnStatUpdated);
    on(currencies.GetEtcModel(CurrencyType::LevelPoint), &BadgeController::OnLevelPointUpdated);
    on(level.Exp, &BadgeController::OnExpUpdated);
    // A change in any one ticket makes the handler look through all tickets again, since one dot
    // stands for all of them.
    for (auto& [type, ticket] : wallet.Tickets) on(ticket, &BadgeController::OnDungeonUpdated);
    on(wallet.Salaries, &BadgeController::OnSalaryOrPromotionUpdated);
    on(level.Promotion, &BadgeController::OnSalaryOrPromotionUpdated);
    on(level.MaxStage, &BadgeController::OnSalaryOrPromotionUpdated);
    Data::DbUserQuest::ForEach([&](Data::DbUserQuest& quest) {
        const std::int32_t id = quest.Id();
        // The id is captured by value, so the handler does not depend on this loop's variables.
        // Both subscriptions below take a copy of it.
        auto run = [this, id](auto&, auto&) { OnQuestUpdated(id); };
        watches_.push_back(quest.Count.ValueChanged.Subscribe(run));
        const Data::DbQuest* meta = quest.Meta();
        // Repeat quests, and quests without a design row, are followed by Count alone; the others
        // also react when IsRewarded changes.
        if (meta && meta->Cycle != Data::QuestCycleType::Repeat) {
            watches_.push_back(quest.IsRewarded.ValueChanged.Subscribe(run));
        }
    });
    for (auto* summon : {&level.WeaponSummonLevel, &level.WeaponSummonReward, &level.AccessorySummonLevel,
                         &level.AccessorySummonReward, &level.SkillSummonLevel, &level.SkillSummonReward}) {
        on(*summon, &BadgeController::OnSummonUpdated);
    }
    WatchFirstCopies<Data::DbUserWeapon>(&DbUserBadge::Weapons);
    WatchFirstCopies<Data::DbUserAccessory>(&DbUserBadge::Accessories);
    WatchFirstCopies<Data::DbUserSkill>(&DbUserBadge::Skills);
    Data::DbUserRelic::ForEach([&](Data::DbUserRelic& relic) {
        const std::int32_t id = relic.Id();
        watches_.push_back(relic.Count.ValueChanged.Subscribe([this, id](auto&, auto&) { OnRelicUpdated(id); }));
    });
    // The events of these two necklace flags are subscribed with handlers that take no arguments,
    // so they do not go through the helper above, whose lambda expects two.
    watches_.push_back(NecklaceController::I().CanUpgrade.ValueChanged.Subscribe([this] { OnNecklaceUpdated(); }));
    watches_.push_back(
        NecklaceController::I().CanGrowthOrMerge.ValueChanged.Subscribe([this] { OnNecklaceGrowthUpdated(); }));
    on(wallet.Buy, &BadgeController::OnInGameShopsUpdated);
    Data::DbUserTitle::ForEach([&](Data::DbUserTitle& title) {
        // Only titles still at level 0 are watched. For such a title both its progress and its
        // level can change the answer.
        if (title.Level.Value() != 0) return;
        on(title.DoCount, &BadgeController::OnTitleUpdated);
        on(title.Level, &BadgeController::OnTitleUpdated);
    });
    for (const CurrencyType kind : kNormalBooks) {
        if (const auto book = wallet.Books.find(kind); book != wallet.Books.end()) {
            on(book->second, &BadgeController::OnBookUpdated);
        }
    }
    // A shelf entry may hold no values; it is skipped, as there is no HaveBook field to follow.
    for (const auto& shelf : wallet.BookShelves.Value()) {
        if (shelf->Value()) on(shelf->Value()->HaveBook, &BadgeController::OnBookUpdated);
    }
}

// Follows the rows not owned yet and turns on the item's dot in the given list when Have changes.
// Rows already owned are skipped, so further copies of them light nothing.
template <class Row>
void BadgeController::WatchFirstCopies(Flags DbUserBadge::*list) {
    Row::ForEach([&](Row& row) {
        if (row.Have.Value()) return;
        // Each subscription sits in its own heap object because the handler keeps a reference to
        // it. Growing firstCopies_ moves the pointers, not the objects, so that reference stays
        // valid.
        auto& watch = *firstCopies_.emplace_back(std::make_unique<engine::Subscription>());
        const std::int32_t id = row.Id();
        watch = row.Have.ValueChanged.Subscribe([list, id, &watch](auto&, auto&) {
            Flags& dots = Data().*list;
            // Id 1 is index 0, and the last valid id equals the list's count.
            if (id >= 1 && static_cast<std::size_t>(id) <= dots.Count()) dots.SetValue(id - 1, true);
            // Ending the subscription is the last step, so no captured value is read after it.
            watch.Reset();
        });
    });
}

bool BadgeController::IsStatBadgeOn() const { return AnyOn(Data().Stats); }
bool BadgeController::IsQuestBadgeOn(std::int32_t id) const { return IsOn(Data().Quests, id); }
bool BadgeController::IsQuestBadgeOn() const { return AnyOn(Data().Quests); }

// The position in the list is the quest id, which is how a flag finds its design row and cycle. A
// flag whose id has no design row is passed over.
bool BadgeController::IsQuestBadgeOn(Data::QuestCycleType cycle) const {
    const Flags& dots = Data().Quests;
    for (std::size_t id = 0; id < dots.Count(); ++id) {
        const Data::DbQuest* quest = Data::DbQuest::Get(static_cast<std::int32_t>(id));
        if (dots.Value()[id]->Value() && quest && quest->Cycle == cycle) return true;
    }
    return false;
}

bool BadgeController::IsWeaponBadgeOn() const { return AnyOn(Data().Weapons); }
bool BadgeController::IsAccessoryBadgeOn() const { return AnyOn(Data().Accessories); }
bool BadgeController::IsRelicBadgeOn() const { return AnyOn(Data().Relics); }
bool BadgeController::IsSkillBadgeOn() const { return AnyOn(Data().Skills); }

// Item ids start at 1 and list indexes at 0, hence id - 1. Id 0 becomes -1 and reads as off.
bool BadgeController::IsEquipment(Data::EquipmentType type, std::int32_t id) const {
    switch (type) {
        case Data::EquipmentType::Weapon: return IsOn(Data().Weapons, id - 1);
        case Data::EquipmentType::Accessory: return IsOn(Data().Accessories, id - 1);
        default: return IsOn(Data().Skills, id - 1);
    }
}

void BadgeController::CheckWeapon(std::int32_t id) { Clear(Data().Weapons, id - 1); }
void BadgeController::CheckAccessory(std::int32_t id) { Clear(Data().Accessories, id - 1); }
void BadgeController::CheckSkill(std::int32_t id) { Clear(Data().Skills, id - 1); }

void BadgeController::CheckEquipment(Data::EquipmentType type, std::int32_t id) {
    if (type == Data::EquipmentType::Weapon && IsOn(Data().Weapons, id - 1)) CheckWeapon(id);
    if (type == Data::EquipmentType::Accessory && IsOn(Data().Accessories, id - 1)) CheckAccessory(id);
}

void BadgeController::CheckAllWeapon() { ClearAll(Data().Weapons); }
void BadgeController::CheckAllAccessory() { ClearAll(Data().Accessories); }
void BadgeController::CheckAllSkills() { ClearAll(Data().Skills); }

// One change of gold can alter several stats, so all of them are tested again, but only flags that
// differ are written.
void BadgeController::OnStatUpdated() {
    std::size_t index = 0;
    Data::DbGoldStat::ForEach(
        [&](const Data::DbGoldStat& row) { WriteIfDiffers(Data().Stats, index++, CanRaiseGoldStat(row)); });
}

void BadgeController::OnLevelPointUpdated() {
    WriteIfDiffers(Data().LevelPoint, CurrencyController::I().GetEtcModel(CurrencyType::LevelPoint).Value() > 0);
}

void BadgeController::OnExpUpdated() { WriteIfDiffers(Data().LevelUp, LevelController::I().CanLevelUp()); }

void BadgeController::OnDungeonUpdated() {
    const auto& tickets = Data::DbUserCurrency::Wallet().Tickets;
    WriteIfDiffers(Data().Dungeon, std::any_of(tickets.begin(), tickets.end(),
                                               [](const auto& entry) { return entry.second.Value() > 0; }));
}

// On when the next promotion is open or a salary is waiting. If the next row asks for stage 50, a
// MaxStage of 50 is enough; at 49 the salary decides. After the last promotion next is null and
// the salary alone counts. The shop rules are not asked when the promotion already lights the dot.
void BadgeController::OnSalaryOrPromotionUpdated() {
    const Data::DbUserLevel& level = LevelController::Data();
    const Data::DbPromotion* next = Data::DbPromotion::Get(level.Promotion.Value() + 1);
    const bool canPromote = next && next->IsOnUI && level.MaxStage.Value() >= next->UnlockCondition;
    WriteIfDiffers(Data().Promotion, canPromote || ShopRules().CanGetAnySalary());
}

void BadgeController::OnQuestUpdated(std::int32_t id) {
    WriteIfDiffers(Data().Quests, static_cast<std::size_t>(id), CanRewardQuest(id));
}

void BadgeController::OnSummonUpdated() { WriteIfDiffers(Data().Summon, LevelController::I().CanAnyGetSummonReward()); }

// The dot follows the count both ways: it goes on above 0 and off again at 0. An unknown relic or
// an id beyond the list changes nothing.
void BadgeController::OnRelicUpdated(std::int32_t id) {
    const Data::DbUserRelic* relic = Data::DbUserRelic::Get(id);
    Flags& dots = Data().Relics;
    if (relic && id >= 1 && static_cast<std::size_t>(id) <= dots.Count()) dots.SetValue(id - 1, HeldRelic(*relic));
}

void BadgeController::OnNecklaceUpdated() {
    WriteIfDiffers(Data().Necklace, NecklaceController::I().CanUpgrade.Value());
}

void BadgeController::OnNecklaceGrowthUpdated() {
    WriteIfDiffers(Data().NecklaceGrowth, NecklaceController::I().CanGrowthOrMerge.Value());
}

void BadgeController::OnInGameShopsUpdated() { Data().InGameShop.SetValue(ShopRules().CanBuyAnyAdShopRow()); }

void BadgeController::OnTitleUpdated() {
    WriteIfDiffers(Data().Title,
                   Data::DbUserTitle::HaveAny([](const Data::DbUserTitle& title) { return title.CanHave(); }));
}

// A held normal book lights the dot by itself. A sealed book lights it only together with a free
// shelf, so three sealed books with every shelf counting down leave it off. The loop stops at the
// first free shelf.
void BadgeController::OnBookUpdated() {
    bool on = HoldsAny(kNormalBooks);
    if (!on && HoldsAny(kSealedBooks)) {
        for (std::size_t shelf = 0; shelf < kShelves.size() && !on; ++shelf) on = ShelfIsFree(shelf);
    }
    Data().Book.SetValue(on);
}

void BadgeController::OnAttendUpdated() { WriteIfDiffers(Data().Attend, AttendController::I().CanAnyAttend()); }

}  // namespace Controller
