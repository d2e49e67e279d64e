/*
 * Ties the shelf rows to their records by child position, so the panel object needs at least
 * kShelfCount children, in shelf order.
 */
#include "ui/hero/pet/UI_Bookshelf.h"

#include "engine/GameObject.h"
#include "ui/hero/pet/PetParts.h"
#include "ui/hero/pet/UI_Bookshelf_Item.h"

namespace UIs {

engine::ScreenDecl UI_Bookshelf::Declaration() {
    return PetParts::DeclarePanel<UI_Bookshelf>(PetParts::kBookshelfPath);
}

bool UI_Bookshelf::Init() {
    if (!UI_Base::Init()) return false;
    for (int idx = 0; idx < kShelfCount; ++idx) {
        engine::GameObject* row = gameObject().GetChild(static_cast<std::size_t>(idx));
        UI_Bookshelf_Item* item = row->GetOrAddComponent<UI_Bookshelf_Item>();
        items_[static_cast<std::size_t>(idx)] = item;
        // Set also runs the row's Init, which needs the record Set finds first.
        item->Set(idx);
    }
    return true;
}

}  // namespace UIs
