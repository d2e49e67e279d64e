#pragma once

#include <cstdint>

#include "core/UI_Base.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
}

namespace UIs {

// A guild flag is stored as these two values (a guild's "flagColor" and "flagSymbol").
enum class GuildColor : std::int32_t { None = -1, Sky, Green, Yellow, Red, Blue, Pink, Purple, Gray };
enum class GuildSymbol : std::int32_t { None = -1, Star, Hammer, Fire, Sword, Shield, Moon, Bomb, Thunder, Skull, Heart };

inline constexpr int kGuildColorCount = 8;
inline constexpr int kGuildSymbolCount = 10;

// The "UI" atlas sprite of a stored value; none for a value outside the table, as other clients
// may store.
const char* GuildColorSprite(int color);
const char* GuildSymbolSprite(int symbol);

// A guild's flag: the coloured banner with the symbol on it. It keeps what it last drew, so
// drawing the same value again loads nothing.
class UI_GuildSubFlag : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Images, IMG_GIcon_Flag, IMG_GIcon_Icon)
    using Bindings = UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    // Initialised when created, so that the row or page holding it can draw it at once.
    void Awake() override;
    bool Init() override;

    // Each draws nothing before Init.
    void SetFlag(int color, int symbol);
    void SetFlagColor(int color);
    void SetFlagSymbol(int symbol);

    int flagColor = -1;
    int flagSymbol = -1;

private:
    // A value outside the table hides the image rather than show a stale or blank picture.
    void Draw(Images image, const char* sprite);
};

}  // namespace UIs
