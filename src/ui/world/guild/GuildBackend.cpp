/*
 * Holds the one guild seam that callers share, built on first use.
 */
#include "ui/world/guild/GuildBackend.h"

namespace UIs {

Utils::Seam<IGuildBackend>& GuildBackend() {
    static Utils::Seam<IGuildBackend> seam("UIs::GuildBackend");
    return seam;
}

}  // namespace UIs
