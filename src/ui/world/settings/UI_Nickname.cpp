/*
 * Takes a name from entry to server and applies the answer. Each edit and each change of the dia
 * balance reruns CheckCondition, which paints the button and the rule text; a tap tests the same
 * NicknameCondition again before SetNickname sends anything. From then on waiting_ blocks both
 * taps and closing until Accepted or Refused clears it. Set must follow showing the popup, as it
 * picks the mode and resets the state, and ShowNickname does both in that order.
 */
#include "ui/world/settings/UI_Nickname.h"

#include <cstdint>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCost.h"
#include "data/DbForbidden.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/SettingController.h"
#include "services/BackendManager.h"
#include "ui/hud/main/UI_MainTop.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/world/settings/UI_NicknameIDCard.h"

namespace UIs {
namespace {

using Data::CurrencyType;
using Utils::Extension;
using Utils::UIEffectType;

Controller::CurrencyController& Currency() { return Controller::CurrencyController::I(); }

// The Latin-1 letters a name may hold: U+00BF plus each set bit's position.
constexpr std::uint64_t kLatinMask = 0x2894442528944425ULL;
constexpr char16_t kLatinFirst = 0x00BF;

// Spaces and ASCII punctuation match no range and are refused. So are both halves of a surrogate
// pair, which keeps out emoji and other characters beyond U+FFFF.
bool IsAllowed(char16_t c) {
    if (c >= 0xAC00 && c <= 0xD79D) return true;  // Hangul syllables, short of the last few
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return true;
    if (c >= 0x4E00 && c <= 0x9FD5) return true;  // CJK ideographs
    if (c >= 0x0E01 && c <= 0x0E5B) return true;  // Thai
    const int k = c - kLatinFirst;
    // The bounds are tested before the shift, because shifting by a negative count or by 64 and
    // more is undefined. With k from 0 to 61 the mask covers U+00BF to U+00FC.
    return k >= 0 && k < 62 && ((kLatinMask >> k) & 1U) != 0;
}

}  // namespace

Utils::Seam<INicknameBackend>& UI_Nickname::Backend() {
    static Utils::Seam<INicknameBackend> seam("UIs::UI_Nickname::Backend");
    return seam;
}

Utils::Seam<IPlayerInfoCard>& UI_Nickname::PlayerInfo() {
    static Utils::Seam<IPlayerInfoCard> seam("UIs::UI_Nickname::PlayerInfo");
    return seam;
}

engine::ScreenDecl UI_Nickname::Declaration() {
    return UIBases::DeclareScreen<UI_Nickname>(Managers::Base::UIManager::kPopupFolder);
}

// Length is judged before characters, so "a!" is reported as too short and "ab!" as holding a bad
// character. Ten Hangul syllables take 30 bytes in UTF-8 but count as 10 units, and pass.
int UI_Nickname::NameRule(std::string_view name) {
    const std::u16string units = Utils::Utf16Units(name);
    if (units.size() < kShortestName) return kTooShortText;
    if (units.size() > kLongestName) return kTooLongText;
    for (char16_t c : units) {
        if (!IsAllowed(c)) return kBadCharacterText;
    }
    return kAllowed;
}

int UI_Nickname::RenameCost() {
    const Data::DbCost* row = Data::DbCost::Get(Data::CostType::NicknameResetDia);
    // Without a price row a rename costs 0.
    return row ? row->Cost : 0;
}

bool UI_Nickname::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (auto* input = Get<engine::ui::InputField>(InputFields::InputField_Nickname)) {
        // The entry lives and dies with the popup, so the listener never outlives it.
        input->onValueChanged.AddListener([this](const std::string&) { CheckCondition(); });
    }
    Get<engine::ui::Text>(Texts::T_Cost)->text = std::to_string(RenameCost());
    Get<engine::ui::Text>(Texts::T_Info)->text.clear();
    for (Images button : {Images::B_Confirm, Images::B_Change}) {
        Extension::BindEvent(
            &Get<engine::ui::Image>(button)->gameObject(),
            [this] { return !waiting_ && NicknameCondition() == kAllowed; }, [this](auto&) { SetNickname(); });
    }
    Extension::BindEvent(
        Get<engine::GameObject>(Objects::IMG_Dimmed), [this] { return !isTutorial_; },
        [this](auto&) { ClosePopupUI(); }, UIEffectType::None, false);
    Utils::EventsManager::Config watch;
    watch.handler = [this] { CheckCondition(); };
    // Dia earned or spent while the popup is open can change whether the rename is affordable, so
    // the price colour and the button follow the balance.
    watch.updatedField = {&Currency().GetMoneyModel(CurrencyType::Dia)};
    diaHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    return true;
}

void UI_Nickname::OnEnable() {
    UI_Popup::OnEnable();
    // diaHandler_ is created in Init, so an enable that comes earlier has nothing to reconnect.
    if (!isInit_) return;
    diaHandler_->Reconnect(true);
    Get<engine::ui::Text>(Texts::T_Info)->text.clear();
}

void UI_Nickname::OnDisable() {
    if (diaHandler_) diaHandler_->Dispose();
    UI_Popup::OnDisable();
}

void UI_Nickname::Set(bool isTutorial) {
    // Init comes first because everything below uses the controls it binds.
    Init();
    isTutorial_ = isTutorial;
    waiting_ = false;
    // Holds popups open until Accepted sets the flag back to true; a rename leaves it alone here.
    if (isTutorial) Managers::Manager::UI()->CanClosePopup = false;
    Get<engine::ui::Image>(Images::B_Confirm)->gameObject().SetActive(isTutorial);
    Get<engine::ui::Image>(Images::B_Change)->gameObject().SetActive(!isTutorial);
    Get<engine::ui::InputField>(InputFields::InputField_Nickname)->SetText({});
    // Called outright, so the button and price are right for the new mode whether or not clearing
    // the text raised a change event.
    CheckCondition();
}

std::string UI_Nickname::Entry() const {
    const auto* input = Get<engine::ui::InputField>(InputFields::InputField_Nickname);
    return input ? input->text() : std::string();
}

engine::ui::Image* UI_Nickname::ModeButton() const {
    return Get<engine::ui::Image>(isTutorial_ ? Images::B_Confirm : Images::B_Change);
}

void UI_Nickname::CheckCondition() {
    const int result = NicknameCondition();
    if (engine::ui::Image* button = ModeButton()) button->material = Define::GetUIMaterial(result != kAllowed);
    // A rename short of dia has no rule text: the red price says it.
    const bool explain = result > kAllowed && !Entry().empty();
    Get<engine::ui::Text>(Texts::T_Info)->text = explain ? Utils::LocalString::Get(result) : std::string();
}

// Also repaints the price, so it is more than a query. A shortage of dia wins over the name: with
// a price of 100 and a balance of 99 it returns kNotEnoughDia without looking at the entry. The
// tutorial skips the price altogether.
int UI_Nickname::NicknameCondition() {
    if (!isTutorial_) {
        const bool short_ = Currency().GetMoneyModel(CurrencyType::Dia).Value() < RenameCost();
        Get<engine::ui::Text>(Texts::T_Cost)->color = short_ ? Define::ColorFF454A : engine::Color{1, 1, 1, 1};
        if (short_) return kNotEnoughDia;
    }
    return NameRule(Entry());
}

bool UI_Nickname::IsForbidden() const { return Data::DbForbidden::IsForbidden(Entry()); }

void UI_Nickname::ShowInfo(int textId) {
    Get<engine::ui::Text>(Texts::T_Info)->text = Utils::LocalString::Get(textId);
    ShowToast(textId);
}

// The checks that need no server come first. Only a rename is compared with the current name, and
// that case shows just a toast, while a forbidden word also fills the info text.
void UI_Nickname::SetNickname() {
    const std::string name = Entry();
    if (!isTutorial_ && name == Controller::SettingController::Nickname) return ShowToast(kSameNameToast);
    if (IsForbidden()) return ShowInfo(kForbiddenText);
    // Offline the service would send nothing and never answer: say so rather than wait silently.
    if (!Backend().Call(&INicknameBackend::IsOnline)) return Refused(Managers::BACKEND_ERROR_CODE::EXCEPTION);
    // Set before the request goes out, as the tap condition and CanClose both rely on it while the
    // answer is pending.
    waiting_ = true;
    // The answer comes on a later frame, when the popup may have been destroyed; the handle then
    // tests false and the answer is dropped.
    engine::Handle<UI_Nickname> self(this);
    Backend().Call(
        &INicknameBackend::UpdateNickname, name,
        [self](std::string accepted) {
            if (self) self->Accepted(accepted);
        },
        [self](Managers::BACKEND_ERROR_CODE code) {
            if (self) self->Refused(code);
        });
}

// Works with the name the server returned, which may differ from the entry because the service
// trims it. The name is stored before the popup closes, since the naming card that follows a
// tutorial reads it from SettingController.
void UI_Nickname::Accepted(const std::string& name) {
    // Cleared before ClosePopupUI, because CanClose refuses while it is set.
    waiting_ = false;
    Controller::SettingController::Nickname = name;
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    ui->CanClosePopup = true;
    if (auto* top = ui->GetSceneUI<UI_MainTop>()) top->SetNickname();
    // Copied before closing, so that the choice to pay does not read the popup's state afterwards.
    const bool rename = !isTutorial_;
    ClosePopupUI();
    if (rename) PayRename();
}

void UI_Nickname::Refused(Managers::BACKEND_ERROR_CODE code) {
    waiting_ = false;
    ShowInfo(Managers::NicknameErrorTextId(code));
    // Greyed by hand, because the local rules can still allow this name; the next CheckCondition
    // paints the button afresh.
    if (engine::ui::Image* button = ModeButton()) button->material = Define::GetUIMaterial(true);
}

// The price was checked before sending; should the dia be gone by the answer, nothing is logged
// as spent.
void UI_Nickname::PayRename() {
    const int cost = RenameCost();
    // The log takes the change in balance, so a price of 100 is logged as -100.
    if (Currency().TryUse(CurrencyType::Dia, cost)) Currency().SetDiaLog(platform::BigInteger(-cost));
}

// After the first naming the card appears and carries the story on; after a rename the player card
// is refreshed instead.
void UI_Nickname::WhenPopupClosed() {
    if (isTutorial_) {
        Managers::Manager::UI()->ShowSceneUI<UI_NicknameIDCard>();
    } else {
        PlayerInfo().Call(&IPlayerInfoCard::RefreshNickname);
    }
}

UI_Nickname* ShowNickname(bool isTutorial) {
    Managers::Base::UIManager* ui = Managers::Manager::UI();
    UI_Nickname* popup = ui ? ui->ShowPopupUI<UI_Nickname>() : nullptr;
    if (popup) popup->Set(isTutorial);
    return popup;
}

}  // namespace UIs
