/*
 * Draws one dungeon's tile and opens that dungeon's entrance on a tap. Set does the main work and
 * splits three ways: the training and unlimited grounds show a countdown to their reset, a dungeon
 * with a ticket currency shows a watched ticket count, and one without hides the ticket line.
 * Countdown and ticket count share the text T_TicketCount, so a tile uses one or the other.
 * OnDisable stops whichever is running and OnEnable starts it again.
 */
#include "ui/world/dungeon/UI_Dungeon_Item.h"

#include <utility>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbDungeonMeta.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "ui/world/dungeon/GroundReset.h"
#include "ui/world/dungeon/UI_DungeonEntrance.h"

namespace UIs {
namespace {

using Data::FieldType;
using platform::DateTime;
using platform::TimeSpan;

// The feature lock of the dungeons that have one.
std::optional<Data::LockType> LockOf(FieldType dungeon) {
    // No value means no lock: Set then hides the lock icon and makes the tile respond to taps at
    // once.
    switch (dungeon) {
        case FieldType::Awakening: return Data::LockType::AwakeningDungeon;
        case FieldType::Pet: return Data::LockType::PetDungeon;
        case FieldType::WeaponGrowth: return Data::LockType::WeaponGrowthDungeon;
        case FieldType::AccessoryGrowth: return Data::LockType::AccessoryGrowthDungeon;
        default: return std::nullopt;
    }
}

}  // namespace

engine::ScreenDecl UI_Dungeon_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Dungeon_Item>(Managers::Base::UIManager::kSubItemFolder);
    using engine::Child;
    using engine::ui::Image;
    // These children are found by name at run time, not through Bindings, so the names must match
    // the constants used in the lookups.
    decl.children = {Child<Image>(kGate),
                     Child<Image>(kBackground),
                     Child<engine::ui::Text>(kName),
                     Child<engine::GameObject>(kLockIcon),
                     Child<Image>(kGlow),
                     Child<engine::GameObject>(kPortal),
                     Child<Image>(kTicket)};
    return decl;
}

bool UI_Dungeon_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

// The cast is there because the search is made on a non-const object; this method itself changes
// nothing.
engine::ui::Text* UI_Dungeon_Item::TextAt(const char* name) const {
    engine::GameObject* go = const_cast<engine::GameObject&>(gameObject()).FindInChildren(name, true);
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

// A missing child or one without an Image is skipped, so a tile lacking that part still draws the
// rest.
void UI_Dungeon_Item::SetSprite(const char* name, const std::string& sprite) const {
    engine::GameObject* go = const_cast<engine::GameObject&>(gameObject()).FindInChildren(name, true);
    if (auto* image = go ? go->GetComponent<engine::ui::Image>() : nullptr) {
        image->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(sprite, true);
    }
}

// False until Set has stored a dungeon, which lets OnDisable call it at any time. The guild raid
// is not counted here; Set handles it as a dungeon without tickets.
bool UI_Dungeon_Item::IsGround() const {
    return dungeon_ && (dungeon_->Id == FieldType::TrainingDungeon || dungeon_->Id == FieldType::UnlimitedDungeon);
}

void UI_Dungeon_Item::Set(const Data::DbDungeonMeta& dungeon) {
    Init();
    // Only the address is kept, so the row must outlive this tile; taps, language changes and the
    // countdown read it later.
    dungeon_ = &dungeon;
    SetSprite(kGate, dungeon.Resource);
    SetSprite(kBackground, "UI_" + dungeon.Resource);
    // Draws the name straight away; the handler ignores its argument, so an empty one will do.
    OnLanguageChanged({});
    if (engine::GameObject* tag = Get<engine::GameObject>(Objects::IMG_NewTag)) {
        tag->SetActive(dungeon.Id == FieldType::UnlimitedDungeon);
    }
    engine::GameObject* lockIcon = gameObject().FindInChildren(kLockIcon, true);
    if (const auto lock = LockOf(dungeon.Id)) {
        // The tap is not bound here but in the callback given to UI_Locked, so a locked dungeon's
        // tile has no tap handler from this method.
        gameObject().GetOrAddComponent<UI_Locked>()->Set(*lock, gameObject().GetComponent<engine::ui::Image>(),
                                                         lockIcon, nullptr, [this] { BindTap(); });
    } else {
        if (lockIcon) lockIcon->SetActive(false);
        BindTap();
    }
    engine::GameObject* glow = gameObject().FindInChildren(kGlow, true);
    if (IsGround()) {
        if (glow) glow->SetActive(false);
        if (engine::GameObject* portal = gameObject().FindInChildren(kPortal, true)) portal->SetActive(false);
        // The ticket icon becomes a timer, because the text beside it shows the time left to the
        // reset.
        SetSprite(kTicket, kTimerSprite);
        RestartCountdown();
        GroundReset::WatchBackground(*this, true);
    } else {
        if (auto* image = glow ? glow->GetComponent<engine::ui::Image>() : nullptr) {
            image->color = Define::GetDungeonColor(dungeon.Id);
        }
        if (dungeon.Use == Data::CurrencyType::None) {
            // The guild raid has no tickets: no ticket line to show or watch.
            if (engine::GameObject* ticket = gameObject().FindInChildren(kTicket, true)) ticket->SetActive(false);
            if (engine::ui::Text* count = Get<engine::ui::Text>(Texts::T_TicketCount)) count->text.clear();
        } else {
            SetSprite(kTicket, Controller::DesignRow<Data::DbCurrency>(dungeon.Use).Resource);
            // The address is kept and the same model is both watched and read, so it has to stay
            // in place as long as the tile uses it.
            ticket_ = &Controller::CurrencyController::I().GetTicketModel(dungeon.Use);
            Utils::EventsManager::Config watch;
            watch.handler = [this] { WhenTicketCountChanged(); };
            watch.updatedField = {ticket_};
            ticketEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
            // Shows the present count without waiting for a first change.
            WhenTicketCountChanged();
        }
    }
    if (engine::Localization::HasCurrent()) {
        languageWatch_ = engine::Localization::Current().SubscribeLocaleChanged(
            [this](const std::string& locale) { OnLanguageChanged(locale); });
    }
}

void UI_Dungeon_Item::BindTap() {
    Utils::Extension::BindEvent(
        &gameObject(), [] { return true; }, [this](auto&) { OpenDungeonEntrance(); });
}

void UI_Dungeon_Item::OpenDungeonEntrance() {
    if (dungeon_) Managers::Manager::UI()->OpenDungeonEntrance(dungeon_->Id, false);
}

void UI_Dungeon_Item::WhenTicketCountChanged() {
    // Grounds and the guild raid have no ticket model; leaving early keeps a ticket count from
    // overwriting the countdown.
    if (!ticket_) return;
    if (engine::ui::Text* count = Get<engine::ui::Text>(Texts::T_TicketCount)) {
        count->text = UI_DungeonEntrance::TicketLine(ticket_->Value());
    }
}

void UI_Dungeon_Item::OnLanguageChanged(const std::string&) {
    // Does nothing before Set has chosen a dungeon.
    if (engine::ui::Text* name = TextAt(kName); name && dungeon_)
        name->text = Utils::LocalString::Get(dungeon_->NameId);
}

void UI_Dungeon_Item::OnEnable() {
    UI_Base::OnEnable();
    // Resumes the ticket watch that OnDisable disposed of; there is none before the first Set or
    // for tiles without tickets.
    if (ticketEventManager_) ticketEventManager_->Reconnect(true);
    // The tile can be enabled before Set has run, and the countdown needs dungeon_, so both
    // conditions are checked first.
    if (isInit_ && IsGround()) {
        GroundReset::WatchBackground(*this, true);
        RestartCountdown();
    }
}

void UI_Dungeon_Item::OnDisable() {
    if (ticketEventManager_) ticketEventManager_->Dispose();
    if (IsGround()) {
        GroundReset::WatchBackground(*this, false);
        // A hidden tile must not go on writing its countdown; OnEnable starts a new one.
        engine::Engine::Current().scheduler().Kill(resetTimeRoutine_);
    }
    UI_Base::OnDisable();
}

void UI_Dungeon_Item::WhenBackFromBackground(TimeSpan, DateTime) {
    // The time spent away is not used; the countdown is simply started afresh.
    if (isInit_ && IsGround()) RestartCountdown();
}

void UI_Dungeon_Item::RestartCountdown() {
    engine::Scheduler& scheduler = engine::Engine::Current().scheduler();
    // Set, OnEnable and the return from the background can follow one another, so the old routine
    // is ended first; otherwise two would write to the same text. Callers must make sure dungeon_
    // is set, as it is dereferenced below.
    scheduler.Kill(resetTimeRoutine_);
    resetTimeRoutine_ = scheduler.Start(
        GroundReset::Countdown(dungeon_->Id, [this] { return Get<engine::ui::Text>(Texts::T_TicketCount); }), {},
        Life());
}

}  // namespace UIs
