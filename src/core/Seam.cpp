/*
 * Tracks the live seams, which enter the list on construction and leave it on destruction, and
 * reports calls that find nothing installed.
 */
#include "core/Seam.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace Utils {
namespace {

// Built on first use, so global seams in other files can register whatever the initialisation
// order.
std::vector<const SeamBase*>& Registry() {
    static std::vector<const SeamBase*> seams;
    return seams;
}

}  // namespace

SeamNotInstalledException::SeamNotInstalledException(std::string_view seam)
    : std::logic_error(std::string(seam) + " is not installed") {}

// Only a view of the name is kept, so its characters must outlive the seam, as a literal's do.
SeamBase::SeamBase(std::string_view name) : name_(name) { Registry().push_back(this); }

SeamBase::~SeamBase() { std::erase(Registry(), this); }

const std::vector<const SeamBase*>& SeamBase::All() { return Registry(); }

void SeamBase::ReportMissing() const {
#ifdef NDEBUG
    engine::Log::Error(name_, " is not installed");
#else
    throw SeamNotInstalledException(name_);
#endif
}

}  // namespace Utils
