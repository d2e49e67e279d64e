#include "engine/render/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "engine/FileIO.h"
#include "engine/LoadedLibrary.h"
#include "engine/render/PngSize.h"

namespace engine {
namespace {

struct ImageLibrary {
    decltype(&IMG_Load) Load = nullptr;
};

// Null when the library or one of its functions is missing, with the reason in error.
const ImageLibrary* Library(std::string& error) {
    static ImageLibrary functions;
    static const std::string failure = [] {
        void* library = SDL_LoadObject("libSDL2_image-2.0.so.0");
        const bool bound = library && BindFunction(library, "IMG_Load", functions.Load);
        return bound ? std::string() : "cannot load SDL_image: " + std::string(SDL_GetError());
    }();
    error = failure;
    return failure.empty() ? &functions : nullptr;
}

void Put32(std::vector<Bytef>& to, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<Bytef>(value >> shift));
}

// A PNG chunk: its length, type, data and the checksum of type and data.
void PutChunk(std::vector<Bytef>& png, const char* type, const std::vector<Bytef>& data) {
    Put32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    Put32(png, static_cast<std::uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// One band of a deflate stream: raw deflate, ended by a sync flush so the next band's output
// follows on a byte boundary, or by the stream's final block for the last band.
bool DeflateBand(const Bytef* data, std::size_t size, bool last, std::vector<Bytef>& out) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    out.resize(deflateBound(&stream, static_cast<uLong>(size)) + 16);
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    return last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
}

// Row y of an ARGB8888 image as RGBA bytes.
void RgbaRow(const SDL_Surface& argb, std::size_t y, std::uint8_t* to) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb.pixels) +
                                                             y * static_cast<std::size_t>(argb.pitch));
    for (std::size_t x = 0; x < static_cast<std::size_t>(argb.w); ++x) {
        const std::uint32_t pixel = row[x];
        to[4 * x] = static_cast<std::uint8_t>(pixel >> 16);
        to[4 * x + 1] = static_cast<std::uint8_t>(pixel >> 8);
        to[4 * x + 2] = static_cast<std::uint8_t>(pixel);
        to[4 * x + 3] = static_cast<std::uint8_t>(pixel >> 24);
    }
}

// Rows [begin, end) behind the filter "up": each the difference from the row above.
std::vector<Bytef> FilterRows(const SDL_Surface& argb, std::size_t begin, std::size_t end) {
    const std::size_t rowBytes = static_cast<std::size_t>(argb.w) * 4;
    std::vector<Bytef> rows((rowBytes + 1) * (end - begin));
    std::vector<std::uint8_t> above(rowBytes, 0), current(rowBytes);
    if (begin > 0) RgbaRow(argb, begin - 1, above.data());
    for (std::size_t y = begin; y < end; ++y) {
        RgbaRow(argb, y, current.data());
        Bytef* out = rows.data() + (y - begin) * (rowBytes + 1);
        out[0] = 2;
        for (std::size_t i = 0; i < rowBytes; ++i) out[i + 1] = static_cast<Bytef>(current[i] - above[i]);
        std::swap(above, current);
    }
    return rows;
}

// A zlib stream of the image's filtered rows, bands of rows filtered and deflated side by side:
// a screenshot's compression is most of its cost, and the bands lose only their shared history
// across a boundary.
bool DeflateRows(const SDL_Surface& argb, std::vector<Bytef>& packed) {
    constexpr std::size_t kMinBand = 128 * 1024;
    const auto height = static_cast<std::size_t>(argb.h);
    const std::size_t imageBytes = (static_cast<std::size_t>(argb.w) * 4 + 1) * height;
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    const std::size_t bands = std::clamp<std::size_t>(imageBytes / kMinBand, 1, threads);
    const std::size_t bandRows = (height + bands - 1) / bands;
    std::vector<std::vector<Bytef>> outputs(bands);
    std::vector<uLong> checksums(bands, 1);
    std::vector<std::size_t> sizes(bands, 0);
    std::vector<char> ok(bands, 0);
    {
        std::vector<std::jthread> workers;
        for (std::size_t i = 0; i < bands; ++i) {
            workers.emplace_back([&, i] {
                const std::size_t begin = std::min(height, i * bandRows);
                const std::vector<Bytef> rows = FilterRows(argb, begin, std::min(height, begin + bandRows));
                sizes[i] = rows.size();
                checksums[i] = adler32(1, rows.data(), static_cast<uInt>(rows.size()));
                ok[i] = DeflateBand(rows.data(), rows.size(), i + 1 == bands, outputs[i]) ? 1 : 0;
            });
        }
    }
    if (std::ranges::count(ok, 0) > 0) return false;
    packed = {0x78, 0x01};  // deflate, 32 KB window, fastest level
    uLong checksum = checksums[0];
    for (std::size_t i = 0; i < bands; ++i) {
        packed.insert(packed.end(), outputs[i].begin(), outputs[i].end());
        if (i > 0) checksum = adler32_combine(checksum, checksums[i], static_cast<z_off_t>(sizes[i]));
    }
    Put32(packed, static_cast<std::uint32_t>(checksum));
    return true;
}

constexpr std::size_t kRgbaBytes = 4;

// The neighbour nearest to left + above - upper left; ties go to the left, then above.
int Paeth(int left, int above, int upperLeft) {
    const int toLeft = std::abs(above - upperLeft), toAbove = std::abs(left - upperLeft),
              toUpperLeft = std::abs(left + above - 2 * upperLeft);
    if (toLeft <= toAbove && toLeft <= toUpperLeft) return left;
    return toAbove <= toUpperLeft ? above : upperLeft;
}

// The five standard filters undone for one row of 4-byte pixels; false for an unknown filter.
// Left of the first pixel counts as zero.
bool Unfilter(std::uint8_t filter, const std::uint8_t* __restrict in, const std::uint8_t* __restrict above,
              std::uint8_t* __restrict row, std::size_t bytes) {
    constexpr std::size_t bpp = kRgbaBytes;
    switch (filter) {
    case 0:
        std::memcpy(row, in, bytes);
        return true;
    case 1:
        std::memcpy(row, in, bpp);
        for (std::size_t i = bpp; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(in[i] + row[i - bpp]);
        return true;
    case 2:
        for (std::size_t i = 0; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(in[i] + above[i]);
        return true;
    case 3:
        for (std::size_t i = 0; i < bpp; ++i) row[i] = static_cast<std::uint8_t>(in[i] + (above[i] >> 1));
        for (std::size_t i = bpp; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(in[i] + ((row[i - bpp] + above[i]) >> 1));
        return true;
    case 4:
        for (std::size_t i = 0; i < bpp; ++i) row[i] = static_cast<std::uint8_t>(in[i] + above[i]);
        for (std::size_t i = bpp; i < bytes; ++i) {
            row[i] = static_cast<std::uint8_t>(in[i] + Paeth(row[i - bpp], above[i], above[i - bpp]));
        }
        return true;
    default:
        return false;
    }
}

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// An 8-bit RGBA PNG without interlacing, as every image the game's tools write; null for any
// other kind or a damaged file, which SDL_image then reads or reports. libdeflate inflates a
// 1024x1024 atlas page several times faster than libpng with zlib.
SDL_Surface* ReadRgbaPng(std::span<const std::uint8_t> file) {
    if (file.size() < sizeof kPngSignature || std::memcmp(file.data(), kPngSignature, sizeof kPngSignature) != 0) {
        return nullptr;
    }
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> packed;
    bool ended = false;
    for (std::size_t at = sizeof kPngSignature; !ended;) {
        if (file.size() - at < 12) return nullptr;
        const std::uint32_t length = PngNumber(&file[at]);
        if (length > file.size() - at - 12) return nullptr;
        const std::uint8_t* type = &file[at + 4];
        const std::uint8_t* data = type + 4;
        if (libdeflate_crc32(0, type, std::size_t{length} + 4) != PngNumber(data + length)) return nullptr;
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        if (header != (at == sizeof kPngSignature)) return nullptr;
        if (header) {
            if (length != 13 || std::memcmp(data + 8, kPngRgba8, sizeof kPngRgba8) != 0) return nullptr;
            width = PngNumber(data);
            height = PngNumber(data + 4);
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            packed.insert(packed.end(), data, data + length);
        }
        ended = std::memcmp(type, "IEND", 4) == 0;
        at += std::size_t{length} + 12;
    }
    // SDL keeps sizes and pitches in ints.
    constexpr std::uint32_t kMaxSide = 1 << 14;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    // The rows are inflated into the image's own memory and undone in place, each moved down to
    // its pixel row: one image-sized block, not two, as touching a fresh page is much of the cost.
    const std::size_t rowBytes = width * kRgbaBytes;
    const std::size_t filteredBytes = (rowBytes + 1) * height;
    auto* pixels = static_cast<std::uint8_t*>(SDL_malloc(filteredBytes));
    const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater(libdeflate_alloc_decompressor());
    const bool inflated = pixels && inflater &&
                          libdeflate_zlib_decompress(inflater.get(), packed.data(), packed.size(), pixels, filteredBytes,
                                                     nullptr) == LIBDEFLATE_SUCCESS;
    const std::vector<std::uint8_t> blank(rowBytes, 0);
    std::vector<std::uint8_t> filteredRow(rowBytes + 1);
    bool undone = inflated;
    for (std::size_t y = 0; y < height && undone; ++y) {
        // Row y's filtered bytes start y + 1 bytes past its pixels, so they are copied out first.
        std::memcpy(filteredRow.data(), pixels + y * (rowBytes + 1), rowBytes + 1);
        std::uint8_t* row = pixels + y * rowBytes;
        undone = Unfilter(filteredRow[0], filteredRow.data() + 1, y == 0 ? blank.data() : row - rowBytes, row, rowBytes);
    }
    SDL_Surface* image = undone ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, static_cast<int>(width), static_cast<int>(height),
                                                                     32, static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGBA32)
                                : nullptr;
    if (!image) {
        SDL_free(pixels);
        return nullptr;
    }
    // The surface owns its pixels from here, SDL_FreeSurface freeing them, as SDL_image does it.
    image->flags &= ~static_cast<Uint32>(SDL_PREALLOC);
    return image;
}

}  // namespace

SDL_Surface* ReadImageRgba(const std::filesystem::path& file, std::string& error) {
    if (const auto bytes = files::ReadBytes(file)) {
        if (SDL_Surface* decoded = ReadRgbaPng(*bytes)) return decoded;
    }
    const ImageLibrary* image = Library(error);
    if (!image) return nullptr;
    SDL_Surface* loaded = image->Load(file.string().c_str());
    // An atlas image can be tens of megabytes: one already in the format is kept, not copied.
    if (loaded && loaded->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(loaded)) return loaded;
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!rgba) error = SDL_GetError();
    SDL_FreeSurface(loaded);
    return rgba;
}

bool WritePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    // Written here rather than by SDL_image, whose adaptive filters and default level took about
    // a hundred milliseconds for one screen: one filter and zlib's fastest level take a few. The
    // screen's own format is read as it is; any other is converted first.
    const bool direct = surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface);
    SDL_Surface* argb = direct ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        error = SDL_GetError();
        return false;
    }
    const auto width = static_cast<std::uint32_t>(argb->w), height = static_cast<std::uint32_t>(argb->h);
    std::vector<Bytef> packed;
    const bool deflated = DeflateRows(*argb, packed);
    if (!direct) SDL_FreeSurface(argb);
    if (!deflated) {
        error = "cannot compress the image";
        return false;
    }

    std::vector<Bytef> header;
    Put32(header, width);
    Put32(header, height);
    header.insert(header.end(), std::begin(kPngRgba8), std::end(kPngRgba8));
    std::vector<Bytef> png(std::begin(kPngSignature), std::end(kPngSignature));
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
