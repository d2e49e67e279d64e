#pragma once

#include <string>

namespace Data {

// Why a part of the save could not be loaded: the login shows it and the load goes no further.
struct SnapshotError {
    std::string part;  // the local record or server table: "Equip", "Currency", "Info", ...
    std::string message;
};

}  // namespace Data
