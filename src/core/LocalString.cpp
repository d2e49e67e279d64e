/*
 * Get resolves the reference that GetLocalized builds, so both look in the same table.
 */
#include "core/LocalString.h"

namespace Utils {

std::string LocalString::Get(int keyName) { return GetLocalized(keyName).GetLocalizedString(); }

engine::LocalizedString LocalString::GetLocalized(int keyName) { return engine::LocalizedString(kTable, keyName); }

}  // namespace Utils
