/*
 * Draws a guild's flag from two stored numbers, one for the banner's colour and one for the symbol
 * on it. Each number is range checked and turned into a sprite name, which Draw loads, or hides
 * the image when there is no name. The last values are kept in flagColor and flagSymbol, which the
 * setters compare against to skip a repeated load.
 */
#include "ui/world/guild/UI_GuildSubFlag.h"

#include <array>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace UIs {
namespace {

// By value: colour n and symbol n are entry n.
constexpr std::array<const char*, kGuildColorCount> kColorSprites{
    "flag_skyblue", "flag_green", "flag_yellow", "flag_red", "flag_blue", "flag_pink", "flag_purple", "flag_gray"};
// The order has to match GuildSymbol, since stored guilds hold the number: moving a name changes
// their flags. A name too few would still compile and leave a null entry at the end.
constexpr std::array<const char*, kGuildSymbolCount> kSymbolSprites{
    "simbol_star", "simbol_hammer", "simbol_fire",    "simbol_sword", "simbol_shield",
    "simbol_moon", "simbol_bomb",   "simbol_thunder", "simbol_skull", "simbol_heart"};

template <std::size_t N>
const char* SpriteAt(const std::array<const char*, N>& sprites, int value) {
    // Valid values run from 0 to N - 1: with eight colours, 7 gives flag_gray, while 8 and -1 give
    // null.
    return value >= 0 && static_cast<std::size_t>(value) < N ? sprites[static_cast<std::size_t>(value)] : nullptr;
}

}  // namespace

const char* GuildColorSprite(int color) { return SpriteAt(kColorSprites, color); }
const char* GuildSymbolSprite(int symbol) { return SpriteAt(kSymbolSprites, symbol); }

engine::ScreenDecl UI_GuildSubFlag::Declaration() {
    return UIBases::DeclareScreen<UI_GuildSubFlag>(Managers::Base::UIManager::kSubItemFolder);
}

void UI_GuildSubFlag::Awake() {
    UI_Base::Awake();
    Init();
}

bool UI_GuildSubFlag::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_GuildSubFlag::SetFlag(int color, int symbol) {
    if (!isInit_) return;
    SetFlagColor(color);
    SetFlagSymbol(symbol);
}

void UI_GuildSubFlag::SetFlagColor(int color) {
    if (!isInit_ || color == flagColor) return;
    Draw(Images::IMG_GIcon_Flag, GuildColorSprite(color));
    flagColor = color;
}

void UI_GuildSubFlag::SetFlagSymbol(int symbol) {
    if (!isInit_ || symbol == flagSymbol) return;
    Draw(Images::IMG_GIcon_Icon, GuildSymbolSprite(symbol));
    flagSymbol = symbol;
}

void UI_GuildSubFlag::Draw(Images image, const char* sprite) {
    engine::ui::Image* target = Get<engine::ui::Image>(image);
    if (!target) return;
    target->sprite = sprite ? Managers::Manager::Resource()->Load<engine::Sprite>(sprite) : nullptr;
    // Set both ways, so an image hidden for an unknown value comes back with the next valid one.
    target->SetEnabled(sprite != nullptr);
}

}  // namespace UIs
