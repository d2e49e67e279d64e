#pragma once

#include "core/UI_Scene.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbUserBookshelf;
}
namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
}

namespace UIs {

// The opening of a shelf's book: a short animation over everything, at whose end the book's pets
// and stones are granted and the shelf empties.
class UI_PetSummonEffect : public UIBases::UI_Scene {
public:
    static constexpr int kSortingOrder = 100;
    static constexpr const char* kOpenClip = "Open";

    IDLE_BIND_ENUM(Images, IMG_SealedBook)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }

    void Set(Data::DbUserBookshelf& shelf);
    // The end of the opening clip.
    void WhenAnimationDone();

private:
    Data::DbUserBookshelf* bookshelf_ = nullptr;
    engine::Handle<engine::Animator> animator_;
};

}  // namespace UIs
