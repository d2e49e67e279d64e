/*
 * Lists the rows of one VIP table in a popup. Init binds the children and keeps handles to the
 * list's parent and scroll view; Set rewinds the scroll, then picks the table and title by index.
 * MakeRows only appends, so WhenPopupClosed has to empty the list before the next Set.
 */
#include "ui/shop/shop/UI_VIP_Grade.h"

#include <vector>

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbSVIP.h"
#include "data/DbVIP.h"
#include "data/DbVVIP.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/shop/shop/ShopParts.h"
#include "ui/shop/shop/UI_VIP_Item.h"

namespace UIs {
namespace {

// The overloads let MakeRows stay generic: the row's type decides which of the three pointers is
// set, and the other two are null.
void Fill(UI_VIP_Item& item, const Data::DbVIP& row) { item.SetInfo(&row, nullptr, nullptr); }
void Fill(UI_VIP_Item& item, const Data::DbVVIP& row) { item.SetInfo(nullptr, &row, nullptr); }
void Fill(UI_VIP_Item& item, const Data::DbSVIP& row) { item.SetInfo(nullptr, nullptr, &row); }

}  // namespace

engine::ScreenDecl UI_VIP_Grade::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_VIP_Grade>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::ui::Image>(kDimmed), engine::Child<engine::ui::ScrollRect>(kScrollView)};
    return decl;
}

bool UI_VIP_Grade::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        // The condition is constantly true, so a tap on the dimmed background can close the popup
        // at any time.
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None);
    }
    gParent_ = engine::Handle<engine::GameObject>(Get<engine::GameObject>(Objects::G_Parent));
    if (engine::GameObject* view = gameObject().FindChild(kScrollView)) {
        scrollRect_ = engine::Handle<engine::ui::ScrollRect>(view->GetComponent<engine::ui::ScrollRect>());
    }
    return true;
}

void UI_VIP_Grade::Set(int index) {
    Init();
    if (engine::ui::ScrollRect* scroll = scrollRect_.Get()) {
        // Movement is stopped before the position is reset, so a scroll still under way does not
        // carry the new list off its start.
        scroll->StopMovement();
        if (engine::ui::RectTransform* content = scroll->content.Get()) content->SetAnchoredPosition({0, 0});
    }
    // The index is the numeric value of a VIP enumerator. Any other number adds no rows and leaves
    // the title unchanged.
    switch (static_cast<VIP>(index)) {
        case VIP::VIP: MakeRows<Data::DbVIP>(kVipTitle); break;
        case VIP::VVIP: MakeRows<Data::DbVVIP>(kVVipTitle); break;
        case VIP::SVIP: MakeRows<Data::DbSVIP>(kSVipTitle); break;
        default: break;
    }
}

// Makes one item per row in the order ForEach visits them; the title is set even when the table
// has no rows.
template <class Row>
void UI_VIP_Grade::MakeRows(int titleId) {
    Managers::Base::UIManager& ui = *Managers::Manager::UI();
    Row::ForEach([&](const Row& row) {
        if (auto* item = ui.MakeSubItem<UI_VIP_Item>(gParent_.Get())) Fill(*item, row);
    });
    ShopParts::SetText(Get<engine::ui::Text>(Texts::T_VIP), Utils::LocalString::Get(titleId));
}

void UI_VIP_Grade::WhenPopupClosed() {
    engine::GameObject* parent = gParent_.Get();
    // The list's parent may already be gone, and then there is nothing to empty.
    if (!parent) return;
    std::vector<engine::GameObject*> rows;
    // The children are collected before any is destroyed, so the walk does not depend on a
    // changing list. Counting down with i - 1 keeps the unsigned index valid: 3 children give 2,
    // 1, 0, and none gives no pass.
    for (std::size_t i = parent->childCount(); i > 0; --i) rows.push_back(parent->GetChild(i - 1));
    for (engine::GameObject* row : rows) Managers::Manager::Resource()->Destroy(row);
    // A destroyed row stays a child until the frame ends; the next list must not count it.
    while (parent->childCount() > 0) parent->GetChild(parent->childCount() - 1)->SetParent(nullptr, false);
}

}  // namespace UIs
