/*
 * Owns one process-wide seam for each rules interface and hands it out by reference. Callers all
 * reach the same four objects, so game code can call the rules without knowing who implements
 * them.
 */
#include "userdata/CurrencyRules.h"
#include "userdata/ItemRules.h"
#include "userdata/QuestRules.h"
#include "userdata/StatRules.h"

namespace Data {
namespace {
Utils::Seam<IStatRules> g_statRules("Data::StatRules");
Utils::Seam<IQuestRules> g_questRules("Data::QuestRules");
Utils::Seam<IItemRules> g_itemRules("Data::ItemRules");
Utils::Seam<ICurrencyRules> g_currencyRules("Data::CurrencyRules");
}  // namespace

Utils::Seam<IStatRules>& StatRules() { return g_statRules; }
Utils::Seam<IQuestRules>& QuestRules() { return g_questRules; }
Utils::Seam<IItemRules>& ItemRules() { return g_itemRules; }
Utils::Seam<ICurrencyRules>& CurrencyRules() { return g_currencyRules; }

}  // namespace Data
