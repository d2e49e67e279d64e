/*
 * Collects the entries for a new guild and carries the creation through. A tap on the creation
 * button checks the name and the cost, a question popup asks for confirmation, and only then does
 * a routine charge the cost, send the request, read the guild back and save. The flag is not held
 * here: it is the shared selection in ServerLists, which the flag editor also writes. The routine
 * ends by running the createdGuild callback.
 */
#include "ui/world/guild/UI_GuildCreate.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/SaveTrigger.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbForbidden.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "rules/CurrencyController.h"
#include "services/ServerLists.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/world/guild/GuildBackend.h"
#include "ui/world/guild/UI_GuildPopup.h"

namespace UIs {
namespace {

using Data::CurrencyType;
using Managers::ServerLists;
using Utils::Extension;
using Utils::UIEffectType;

Controller::CurrencyController& Currency() { return Controller::CurrencyController::I(); }

}  // namespace

engine::ScreenDecl UI_GuildCreate::Declaration() {
    return UIBases::DeclareScreen<UI_GuildCreate>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_GuildCreate::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    BindPress(Get<engine::GameObject>(Objects::B_Return), [this] { RunCallback(closed); });
    // The cost condition is passed as a function, not as a value, so it can be asked again when
    // the balance has changed.
    Extension::BindEvent(
        &Get<engine::ui::Image>(Images::B_Creation)->gameObject(), [this] { return CreateGuildCondition(); },
        [this](auto&) { OnCreation(); }, UIEffectType::None, true);
    BindPress(Get<engine::GameObject>(Objects::B_IconChange), [this] { RunCallback(flagEditCallback); });
    // The entries and toggles live and die with the page, so the listeners never outlive it.
    Get<engine::ui::InputField>(InputFields::InputField_GName)->onValueChanged.AddListener([this](auto&) {
        CheckName();
    });
    Get<engine::ui::InputField>(InputFields::InputField_GExplain)->onValueChanged.AddListener([this](auto&) {
        CheckDesc();
    });
    Get<engine::ui::Toggle>(Toggles::AutoJoin)->onValueChanged.AddListener([this](bool on) { OnAutoJoin(on); });
    Get<engine::ui::Toggle>(Toggles::ApprovalJoin)->onValueChanged.AddListener([this](bool on) { OnApprovalJoin(on); });
    EnablingCreateGuild();
    // Automatic joining is the starting choice, which also turns the approval toggle off.
    OnAutoJoin(true);
    return true;
}

void UI_GuildCreate::OnEnable() {
    UI_Base::OnEnable();
    if (!isInit_) return;
    // The shared flag selection and the balance may both have changed while the page was hidden.
    SetFlag();
    EnablingCreateGuild();
}

void UI_GuildCreate::OnDisable() {
    // Only closed is dropped here; flagEditCallback and createdGuild are left as they are.
    closed = nullptr;
    UI_Base::OnDisable();
}

void UI_GuildCreate::SetFlag() {
    if (auto* flag = Get<UI_GuildSubFlag>(Flags::UI_GuildSubFlag)) {
        flag->SetFlag(ServerLists::guildColor, ServerLists::guildSymbol);
    }
}

void UI_GuildCreate::EnablingCreateGuild() {
    // The flag passed on is the negated condition: true, for the greyed look, when the cost check
    // fails.
    Get<engine::ui::Image>(Images::B_Creation)->material = Define::GetUIMaterial(!CreateGuildCondition());
}

bool UI_GuildCreate::CreateGuildCondition() const {
    return Currency().CheckCreateGuildCurrency(CurrencyType::Dia, kCost);
}

// Each handler sets both toggles to opposite values, so switching one off selects the other:
// OnAutoJoin(false) turns approval on.
void UI_GuildCreate::OnAutoJoin(bool isOn) {
    Get<engine::ui::Toggle>(Toggles::AutoJoin)->SetIsOn(isOn);
    Get<engine::ui::Toggle>(Toggles::ApprovalJoin)->SetIsOn(!isOn);
}

void UI_GuildCreate::OnApprovalJoin(bool isOn) {
    Get<engine::ui::Toggle>(Toggles::AutoJoin)->SetIsOn(!isOn);
    Get<engine::ui::Toggle>(Toggles::ApprovalJoin)->SetIsOn(isOn);
}

std::string UI_GuildCreate::Entry(InputFields entry) const { return Get<engine::ui::InputField>(entry)->text(); }

// Lengths are counted in UTF-16 units, not bytes: five Korean syllables show as "5/12", while a
// character outside the basic plane counts as two. The limit is only text added to the count.
void UI_GuildCreate::ShowLength(Texts counter, InputFields entry, const char* limit) {
    Get<engine::ui::Text>(counter)->text = std::to_string(Utils::Utf16Units(Entry(entry)).size()) + limit;
}

void UI_GuildCreate::CheckName() { ShowLength(Texts::T_GuildName_TextLimit, InputFields::InputField_GName, kNameLimit); }

void UI_GuildCreate::CheckDesc() {
    ShowLength(Texts::T_GuildDesc_TextLimit, InputFields::InputField_GExplain, kDescLimit);
}

bool UI_GuildCreate::IsForbidden() const { return Data::DbForbidden::IsForbidden(Entry(InputFields::InputField_GName)); }

void UI_GuildCreate::OnCreation() {
    // The forbidden name is tested first because it is the one refusal here that shows a toast. A
    // failed cost check or a name of three units ends the tap without a message; four units pass.
    if (IsForbidden()) return ShowToast(kForbiddenToast);
    if (!CreateGuildCondition() || Utils::Utf16Units(Entry(InputFields::InputField_GName)).size() < kShortestName) {
        return;
    }
    // The answer can come after the page is gone, so the popup holds a handle that is tested
    // before use, not a bare pointer.
    engine::Handle<UI_GuildCreate> self(this);
    ShowGuildPopup(kCreateQuestion, false, [self] {
        if (!self || self->creating_) return;
        // Set before the routine starts, so that another confirmation already finds it true.
        self->creating_ = true;
        engine::Engine::Current().scheduler().Start(self->ICreateGuild(), {}, self->Life());
    });
}

engine::Routine UI_GuildCreate::ICreateGuild() {
    // The cost is taken before the guild is asked for and given back when it is refused, so a
    // guild whose read-back fails is not free and a refused one costs nothing.
    engine::Routine request;
    // Both lambdas below refer to locals of this routine, which stay alive across the awaits until
    // it ends.
    bool made = false;
    Currency().CreateGuild(
        CurrencyType::Dia, kCost,
        [&](std::function<void(bool)> answer) {
            // Only stores the routine; it is awaited below, so this lambda has to have run by the
            // time CreateGuild returns.
            request = GuildBackend().Call(&IGuildBackend::CreateGuild, Entry(InputFields::InputField_GName),
                                          Entry(InputFields::InputField_GExplain), ServerLists::guildColor,
                                          ServerLists::guildSymbol,
                                          Get<engine::ui::Toggle>(Toggles::AutoJoin)->isOn(), std::move(answer));
        },
        [&made](bool ok) { made = ok; });
    co_await std::move(request);
    // The read-back is awaited before the save, and it runs after a refusal too; the save is made
    // only for a created guild.
    co_await GuildBackend().Call(&IGuildBackend::GetMyGuildInfo, std::function<void(bool)>());
    if (made) SaveTrigger().Call(&ISaveTrigger::ForceSave, FORCESAVE::CREATE_GUILD);
    // Cleared before the callback, so a page shown again from there accepts a new creation. The
    // callback also follows a refusal, so being called does not prove that a guild exists.
    creating_ = false;
    RunCallback(createdGuild);
}

}  // namespace UIs
