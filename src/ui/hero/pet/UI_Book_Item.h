#pragma once

#include <memory>

#include "core/EventsManager.h"
#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbBook;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// A book kind the player holds, in the pet popup's book list: its icon and copies. A touch opens
// the book popup.
class UI_Book_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Images, IMG_Book)
    IDLE_BIND_ENUM(Texts, T_Count)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void Set(const Data::DbBook& book);
    const Data::DbBook* Book() const { return book_; }

private:
    void WhenCountChanged();

    std::unique_ptr<Utils::EventsManager> bookCountEventHandler_;
    const Data::DbBook* book_ = nullptr;
};

}  // namespace UIs
