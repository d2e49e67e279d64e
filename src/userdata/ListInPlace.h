#pragma once

#include <vector>

#include "data/DbField.h"

namespace Data {

// The list a field holds, for the edits made to it in place (claims append to it, a new month
// or season empties it), which announce nothing, unlike a write of the field.
template <class T>
std::vector<T>& InPlace(DbField<std::vector<T>>& field) {
    // The field owns a non-const list; only its accessor is const.
    return const_cast<std::vector<T>&>(field.Value());
}

}  // namespace Data
