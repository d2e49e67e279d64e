/*
 * Copies the saved fields of a live quest, collection or title row into its record, overwriting
 * what the record held.
 */
#include "userdata/Record.h"

#include "userdata/DbUserCollection.h"
#include "userdata/DbUserQuest.h"
#include "userdata/DbUserTitle.h"

namespace Data {

void Quest::Set(const DbUserQuest& row) {
    id = row.Id();
    cnt = row.Count.Value();
    isRewarded = row.IsRewarded.Value();
}

void Collection::Set(const DbUserCollection& row) {
    id = row.Id();
    isRewarded = row.IsRewarded.Value();
}

void Title::Set(const DbUserTitle& row) {
    id = row.Id();
    doCnt = row.DoCount.Value();
    lv = row.Level.Value();
}

}  // namespace Data
