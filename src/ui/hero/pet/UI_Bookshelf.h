#pragma once

#include <array>

#include "core/UI_Base.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace UIs {

class UI_Bookshelf_Item;

// The three bookshelves of the pet popup's Book tab, one row each in child order.
class UI_Bookshelf : public UIBases::UI_Base {
public:
    static constexpr int kShelfCount = 3;
    using Bindings = UIBases::BindingList<>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    UI_Bookshelf_Item* Item(int idx) const { return items_.at(static_cast<std::size_t>(idx)).Get(); }

private:
    std::array<engine::Handle<UI_Bookshelf_Item>, kShelfCount> items_{};
};

}  // namespace UIs
