/*
 * Answers goal, task and guide effect from the guide or the main table, chosen by IsOnGuide
 * because QuestId alone does not tell which table it belongs to.
 */
#include "userdata/DbUserMainQuest.h"

#include <stdexcept>
#include <string>

namespace Data {
namespace {

// Names the table and the id in the exception, so callers can use the row without a null check.
template <class Table>
const Table& Required(const Table* row, const char* table, std::int32_t id) {
    if (!row) throw std::runtime_error(std::string(table) + " has no quest " + std::to_string(id));
    return *row;
}

}  // namespace

const DbGuideQuest& DbUserMainQuest::Guide() const { return Required(GuideMeta(), "DbGuideQuest", QuestId.Value()); }

const DbMainQuest& DbUserMainQuest::Main() const { return Required(MainMeta(), "DbMainQuest", QuestId.Value()); }

std::int32_t DbUserMainQuest::Goal() const {
    return IsOnGuide.Value() ? Guide().Goal : Main().GetGoal(LoopCount.Value());
}

QuestType DbUserMainQuest::ToDo() const { return IsOnGuide.Value() ? Guide().ToDo : Main().ToDo; }

std::int32_t DbUserMainQuest::GuideEffect() const { return IsOnGuide.Value() ? Guide().EffectId : kNoGuideEffect; }

}  // namespace Data
