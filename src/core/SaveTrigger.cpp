/*
 * Holds the one seam through which local saves are requested.
 */
#include "core/SaveTrigger.h"

namespace {
Utils::Seam<ISaveTrigger> g_saveTrigger("SaveTrigger");
}  // namespace

Utils::Seam<ISaveTrigger>& SaveTrigger() { return g_saveTrigger; }
