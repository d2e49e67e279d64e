/*
 * Decodes the variable-length parts of the stream and raises the reader's errors. Each method
 * moves the shared offset forward as it reads and throws ParseFailure on bad input, without
 * rewinding.
 */
#include "platform/nrbf/ByteReader.h"

namespace platform::nrbf {

void ByteReader::Fail(const std::string& message, std::size_t at) const {
    throw ParseFailure(message + " at offset " + std::to_string(at));
}

// Need calls this before the offset moves, so the offset reported is where the refused read would
// have begun.
void ByteReader::Truncated(std::size_t count) const {
    throw ParseFailure("truncated at offset " + std::to_string(offset_) + ": needed " + std::to_string(count) +
                       " bytes, " + std::to_string(Remaining()) + " left");
}

std::string ByteReader::ReadString() {
    const std::size_t start = offset_;
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) {
            Fail("string length longer than 5 bytes", start);
        }
        const std::uint8_t part = ReadByte();
        // The fifth byte starts at bit 28, which leaves room for three bits below 2^31, hence the
        // limit of 7.
        if (shift == 28 && part > 0x07) {
            Fail("string length over 2^31-1", start);
        }
        // Lower groups come first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) {
            break;
        }
    }
    // Has to precede the copy, which would otherwise run past the input or allocate for a length
    // the stream only claims.
    Need(length);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

char32_t ByteReader::ReadChar() {
    const std::size_t start = offset_;
    const std::uint8_t lead = ReadByte();
    int extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        code = lead & 0x07;
    } else {
        Fail("bad UTF-8 character", start);
    }
    for (int i = 0; i < extra; ++i) {
        const std::uint8_t next = ReadByte();
        if ((next & 0xC0) != 0x80) {
            Fail("bad UTF-8 character", start);
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

std::size_t ByteReader::ReadCount(const char* what, std::size_t minBytesEach) {
    const std::size_t start = offset_;
    const std::int32_t count = ReadInt32();
    if (count < 0) {
        Fail(std::string("negative ") + what + " count " + std::to_string(count), start);
    }
    const auto size = static_cast<std::size_t>(count);
    // Dividing avoids the overflow a multiplication could have. With 10 bytes left and 4 per item,
    // a count of 2 passes and 3 fails. A minBytesEach of 0 skips the check.
    if (minBytesEach > 0 && size > Remaining() / minBytesEach) {
        Fail(std::string("count over cap: ") + what + " count " + std::to_string(count) + " does not fit in the " +
                 std::to_string(Remaining()) + " bytes left",
             start);
    }
    return size;
}

} // namespace platform::nrbf
