/*
 * Turns title and profile ids into what the UI shows, with a fallback for unknown ids.
 */
#include "ui/PlayerLook.h"

#include "core/Define.h"
#include "core/LocalString.h"
#include "data/DbProfile.h"
#include "data/DbTitle.h"

namespace UIs::PlayerLook {

std::string TitleText(std::int32_t title) {
    // Zero and negative ids skip the table and take the same fallback as an unknown title.
    const Data::DbTitle* row = title > 0 ? Data::DbTitle::Get(title) : nullptr;
    return row ? row->GetNameWithColor() : Utils::LocalString::Get(kNoTitleText);
}

std::string ProfileSprite(std::int32_t profile) {
    const Data::DbProfile* row = Data::DbProfile::Get(profile);
    return row ? row->Resource : std::string(Define::EmptySprite);
}

}  // namespace UIs::PlayerLook
