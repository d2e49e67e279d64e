#include "engine/render/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/LoadedLibrary.h"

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

// A zlib stream of the data, its bands deflated side by side: a screenshot's compression is most
// of its cost, and the bands lose only their shared history across a boundary.
bool ParallelDeflate(const std::vector<Bytef>& data, std::vector<Bytef>& packed) {
    constexpr std::size_t kMinBand = 256 * 1024;
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    const std::size_t bands = std::clamp<std::size_t>(data.size() / kMinBand, 1, threads);
    const std::size_t bandSize = (data.size() + bands - 1) / bands;
    std::vector<std::vector<Bytef>> outputs(bands);
    std::vector<char> ok(bands, 0);
    {
        std::vector<std::jthread> workers;
        for (std::size_t i = 0; i < bands; ++i) {
            workers.emplace_back([&, i] {
                const std::size_t begin = std::min(data.size(), i * bandSize);
                const std::size_t size = std::min(bandSize, data.size() - begin);
                ok[i] = DeflateBand(data.data() + begin, size, i + 1 == bands, outputs[i]) ? 1 : 0;
            });
        }
    }
    if (std::ranges::count(ok, 0) > 0) return false;
    packed = {0x78, 0x01};  // deflate, 32 KB window, fastest level
    for (const std::vector<Bytef>& band : outputs) packed.insert(packed.end(), band.begin(), band.end());
    Put32(packed, static_cast<std::uint32_t>(adler32(1, data.data(), static_cast<uInt>(data.size()))));
    return true;
}

}  // namespace

SDL_Surface* ReadImageRgba(const std::filesystem::path& file, std::string& error) {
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
    // a hundred milliseconds for one screen: one filter and zlib's fastest level take a few.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    // Each row behind the filter "up" (the difference from the row above).
    const auto width = static_cast<std::size_t>(rgba->w), height = static_cast<std::size_t>(rgba->h);
    const std::size_t rowBytes = width * 4;
    std::vector<Bytef> rows((rowBytes + 1) * height);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + y * static_cast<std::size_t>(rgba->pitch);
        const std::uint8_t* above = y == 0 ? nullptr : row - rgba->pitch;
        Bytef* out = rows.data() + y * (rowBytes + 1);
        out[0] = 2;
        for (std::size_t i = 0; i < rowBytes; ++i) out[i + 1] = static_cast<Bytef>(row[i] - (above ? above[i] : 0));
    }
    SDL_FreeSurface(rgba);
    std::vector<Bytef> packed;
    if (!ParallelDeflate(rows, packed)) {
        error = "cannot compress the image";
        return false;
    }

    std::vector<Bytef> header;
    Put32(header, static_cast<std::uint32_t>(width));
    Put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlacing
    std::vector<Bytef> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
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
