/*
 * Picks the first installed font file from each group of candidates, keeping the order of the
 * groups.
 */
#include "engine/text/FontFiles.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace engine::text {

std::vector<std::filesystem::path> DefaultFontFiles() {
    // One group per fallback step, best candidate first. A group with nothing installed adds no
    // file, so the result can be shorter than four, or empty.
    static const std::array<std::vector<const char*>, 4> kCandidates{{
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},
        {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
        {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
         "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
        {"/usr/share/fonts/truetype/tlwg/Loma.ttf", "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf"},
    }};
    std::vector<std::filesystem::path> files;
    for (const auto& group : kCandidates) {
        for (const char* candidate : group) {
            std::error_code error;
            // The error_code form returns false instead of throwing when a path cannot be
            // examined.
            if (!std::filesystem::is_regular_file(candidate, error)) continue;
            // Two groups share the CJK file. If both settle on it, it is listed once, at the
            // earlier place, and the group still ends.
            if (std::find(files.begin(), files.end(), candidate) == files.end()) files.emplace_back(candidate);
            break;
        }
    }
    return files;
}

}  // namespace engine::text
