#pragma once

#include "data/Enums.h"
#include "data/ICollectionChecker.h"

namespace Controller {

// The wisdom-collection test of an item kind: every item of the collection's grade, owned or
// not, is awakened at least the collection's Awakening times.
Data::ICollectionChecker& CollectionChecker(Data::EquipmentType type);

}  // namespace Controller
