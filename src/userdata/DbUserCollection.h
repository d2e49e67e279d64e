#pragma once

#include <cstdint>
#include <optional>

#include "data/DbField.h"
#include "data/DbUserModel.h"
#include "data/DbWisdomCollection.h"

namespace Data {

// One wisdom collection of DbWisdomCollection: whether its reward was taken and whether it can
// be taken now.
class DbUserCollection : public DbUserModel<DbUserCollection> {
public:
    // Only reaches the table operations.
    DbUserCollection() = default;
    // A saved collection, before its claim is loaded.
    explicit DbUserCollection(std::int32_t id) : DbUserModel(id) {}
    explicit DbUserCollection(const DbWisdomCollection& meta) : DbUserCollection(meta.Id, false) {}
    // From the save, which keeps the id and the claim only.
    DbUserCollection(std::int32_t id, bool isRewarded) : DbUserModel(id), IsRewarded(isRewarded, id, this) {}

    DbField<bool> IsRewarded{false, Id(), this};
    // Complete and not yet claimed; set at load and by CheckCanRewarded.
    bool CanRewarded = false;

    // The design row, taken at load.
    const DbWisdomCollection* Meta() const { return meta_; }

    // Loads the rows, then takes each one's design row and whether it can be claimed.
    void Set(std::optional<Rows> saved) override;
    // Loads the rows and takes each one's design row only, for a load that sets the tables the
    // collection checkers read after this one; JudgeAll then runs once they are all set.
    static void SetUnjudged(std::optional<Rows> saved);
    // Whether each collection can be claimed now; a claimed one never can.
    static void JudgeAll();
    // Adds the collections new to DbWisdomCollection. Saved collections that it no longer has are
    // left out of the table; their save records stay.
    Rows AdjustDataModification(Rows saved) override;

    // Asks the collection checker of the item kind (DbSelector), which must be set; stores and
    // returns whether the collection is complete and not yet claimed.
    bool CheckCanRewarded();
    // Pays the wisdom experience, marks the collection claimed and refreshes the red dots; false,
    // with nothing paid, when it was claimed before.
    bool GetReward();

protected:
    Rows GetInitials() override;

private:
    const DbWisdomCollection* meta_ = nullptr;
};

}  // namespace Data
