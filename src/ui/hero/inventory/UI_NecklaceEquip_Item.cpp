/*
 * Runs the equip slot of one necklace grade. Set stores the grade and builds two watchers, one on
 * the field that holds the equipped necklace and one on the owned flags of all necklaces of that
 * grade. WhenEquipChanged is the hub: while the slot is empty it keeps the owned flags watched for
 * the badge, and once a necklace is worn it watches that necklace's row instead. It ends by
 * passing the worn necklace, or null, to SetNecklace, which draws the slot.
 */
#include "ui/hero/inventory/UI_NecklaceEquip_Item.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/RepeatingScale.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbNecklace.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/EquipController.h"
#include "ui/hero/inventory/NecklaceDisplay.h"
#include "ui/hero/inventory/UI_NecklaceGrowth.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserNecklace.h"

namespace UIs {

engine::ScreenDecl UI_NecklaceEquip_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_NecklaceEquip_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::GameObject>(kStars)};
    return decl;
}

bool UI_NecklaceEquip_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* stars = gameObject().FindChild(kStars)) {
        starUI_ = engine::Handle<UI_Star>(Utils::Extension::GetOrAddComponent<UI_Star>(*stars));
    }
    // Bound once for the whole slot; ShowNecklaceInfo decides at the moment of the tap between the
    // popup and the toast.
    Utils::Extension::BindEvent(
        &gameObject(), [] { return true; }, [this](auto&) { ShowNecklaceInfo(); });
    Utils::Extension::GetOrAddComponent<Features::RepeatingScale>(*Get<engine::GameObject>(GameObjects::IMG_Badge));
    if (engine::Localization::HasCurrent()) {
        languageWatch_ = engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) {
            // The slot may be empty when the language changes, and then there is no grade text to
            // rewrite.
            if (necklace_) NecklaceDisplay::GradeText(Get<engine::ui::Text>(Texts::T_Grade), *necklace_);
        });
    }
    return true;
}

void UI_NecklaceEquip_Item::Set(Data::GradeType grade) {
    Init();
    grade_ = grade;
    Utils::EventsManager::Config equip;
    equip.handler = [this] { WhenEquipChanged(); };
    // The grade's number is the index into the Necklaces list, so the list needs an entry for
    // every grade that gets a slot.
    equip.updatedField = {
        Controller::EquipController::Data().Necklaces.Value().at(static_cast<std::size_t>(grade)).get()};
    equipEventHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(equip));
    Utils::EventsManager::Config owned;
    owned.handler = [this] { CheckCanEquipAnything(); };
    for (const Data::DbNecklace* row : Data::DbNecklace::GradeToNecklaces[grade]) {
        // Necklaces without a user row have no owned flag to follow and are left out.
        if (Data::DbUserNecklace* necklace = Data::DbUserNecklace::Get(row->Id))
            owned.updatedField.emplace_back(&necklace->Have);
    }
    // Must exist before WhenEquipChanged runs, which uses it without a null test on both of its
    // paths.
    checkCanEquipEventHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(owned));
    // Watched only while the slot is empty.
    checkCanEquipEventHandler_->Dispose();
    WhenEquipChanged();
}

void UI_NecklaceEquip_Item::OnEnable() {
    UI_Base::OnEnable();
    // This watcher is null until Set has run, so the test also keeps WhenEquipChanged from running
    // on a slot with no grade. That call then picks which of the other two watchers should be
    // live, so they are not reconnected here.
    if (equipEventHandler_) {
        equipEventHandler_->Reconnect(false);
        WhenEquipChanged();
    }
}

void UI_NecklaceEquip_Item::OnDisable() {
    if (equipEventHandler_) equipEventHandler_->Dispose();
    if (checkCanEquipEventHandler_) checkCanEquipEventHandler_->Dispose();
    if (necklaceEventsManager_) necklaceEventsManager_->Dispose();
    UI_Base::OnDisable();
}

void UI_NecklaceEquip_Item::WhenEquipChanged() {
    const std::int32_t id = Controller::EquipController::I().GetEquippedNecklace(grade_);
    // An id of -1 means nothing is worn. An id without a user row gives null as well, and is
    // treated the same way.
    Data::DbUserNecklace* worn = id == -1 ? nullptr : Data::DbUserNecklace::Get(id);
    if (!worn) {
        checkCanEquipEventHandler_->Reconnect(true);
        if (necklaceEventsManager_) necklaceEventsManager_->Dispose();
    } else {
        checkCanEquipEventHandler_->Dispose();
        // The check that drives the badge stops while the slot is filled, so the badge has to be
        // hidden here.
        Show(GameObjects::IMG_Badge, false);
        if (necklaceEventsManager_) {
            // Points the existing watcher at the new row. After a swap from one necklace to
            // another, changes to the first no longer redraw the slot.
            necklaceEventsManager_->Set([this] { WhenNecklaceChanged(); }, std::vector<Utils::WatchedEntity>{worn});
        } else {
            Utils::EventsManager::Config row;
            row.handler = [this] { WhenNecklaceChanged(); };
            row.updatedEntity = {worn};
            necklaceEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(row));
        }
    }
    SetNecklace(worn);
}

void UI_NecklaceEquip_Item::SetNecklace(Data::DbUserNecklace* necklace) {
    necklace_ = necklace;
    // The stars are a child of Have, so hiding it for an empty slot hides them as well.
    Show(GameObjects::Have, necklace != nullptr);
    Show(GameObjects::T_Empty, necklace == nullptr);
    if (!necklace) return;
    NecklaceDisplay::GradeText(Get<engine::ui::Text>(Texts::T_Grade), *necklace);
    NecklaceDisplay::Icon(Get<engine::ui::Image>(Images::IMG_Necklace), *necklace);
    NecklaceDisplay::GradeFrame(Get<engine::ui::Image>(Images::IMG_Grade), *necklace);
    // Level, count and stars are the parts that change while the necklace stays worn, so the row
    // watcher reruns only this method.
    WhenNecklaceChanged();
}

void UI_NecklaceEquip_Item::WhenNecklaceChanged() {
    if (!necklace_) return;
    Get<engine::ui::Text>(Texts::T_Level)->text = NecklaceDisplay::LevelText(*necklace_);
    Get<engine::ui::Text>(Texts::T_Count)->text = NecklaceDisplay::CountText(*necklace_);
    NecklaceDisplay::Stars(starUI_.Get(), *necklace_);
}

void UI_NecklaceEquip_Item::CheckCanEquipAnything() {
    bool any = false;
    for (const Data::DbNecklace* row : Data::DbNecklace::GradeToNecklaces[grade_]) {
        const Data::DbUserNecklace* necklace = Data::DbUserNecklace::Get(row->Id);
        // A necklace without a user row counts as not owned. With flags false, true and no row,
        // any ends up true, and an empty slot shows its badge.
        any = any || (necklace && necklace->Have.Value());
    }
    // A necklace may have been worn since the request.
    Show(GameObjects::IMG_Badge, any && !necklace_);
}

void UI_NecklaceEquip_Item::ShowNecklaceInfo() {
    if (necklace_) {
        if (auto* popup = Managers::Manager::UI()->ShowPopupUI<UI_NecklaceGrowth>()) popup->Set(*necklace_);
        return;
    }
    // An empty slot has no necklace to open, so the message names the slot's grade instead.
    ShowToast(Utils::FormatText(Utils::LocalString::Get(kEmptySlotText), NoticeParts::GradeName(grade_)));
}

void UI_NecklaceEquip_Item::Show(GameObjects member, bool shown) const {
    if (engine::GameObject* go = Get<engine::GameObject>(member)) go->SetActive(shown);
}

}  // namespace UIs
