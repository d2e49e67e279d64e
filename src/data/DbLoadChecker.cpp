/*
 * Counts load steps down and runs the preload starter on reaching exactly zero; a further step
 * only logs an error.
 */
#include "data/DbLoadChecker.h"

#include "engine/Log.h"

namespace Data {

void DbLoadChecker::Check() {
    --check_;
    engine::Log::Info("check = ", check_);
    if (check_ == 0) {
        // Set before the starter runs, so code it calls already sees IsAllLoaded as true.
        isAllLoaded_ = true;
        if (startPreload_) startPreload_();
    } else if (check_ < 0) {
        engine::Log::Error("check : ", check_);
    }
}

}  // namespace Data
