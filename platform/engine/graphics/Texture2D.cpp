/*
 * Holds a picture as rows of Color32 and moves it between that array, PNG or JPEG bytes, the
 * active render texture and a premultiplied copy. Methods that write pixels raise _version, and
 * premultiplied() rebuilds its copy when _premultipliedVersion lags behind, so a new writing
 * method must raise it too. Encoded input goes through the checks in the anonymous namespace
 * before stb decodes it. Rows are flipped on the way in and out, because files start at the top
 * and this array at the bottom.
 */
#include "engine/graphics/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "engine/diagnostics/Debug.h"
#include "engine/graphics/RenderTexture.h"

namespace engine {
namespace {

// Callback for stb's writers: context is the output vector, and each call appends, since the JPEG
// writer delivers its file in pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// A JPEG whose Huffman tables list more than 256 codes overruns the decoder's tables (the
// check is missing from the decoder this build uses), so such files are refused first. The
// decoder skips stray bytes between markers, so every place that reads as a table marker is
// checked, as the decoder would read it (past the end, bytes read as zero).
bool HuffmanTablesAreSound(std::span<const std::uint8_t> bytes) {
    const size_t size = bytes.size();
    // The JPEG reader takes only data that starts, after fill bytes, with a start of image.
    size_t first = 0;
    while (first < size && bytes[first] == 0xFF) ++first;
    // Data that is no JPEG, a PNG for one, passes here: there are no Huffman tables to judge.
    if (first == 0 || first >= size || bytes[first] != 0xD8) return true;
    auto at = [&](size_t i) -> unsigned { return i < size ? bytes[i] : 0u; };
    for (size_t p = 0; p + 1 < size; ++p) {
        if (bytes[p] != 0xFF || bytes[p + 1] != 0xC4) continue;
        // The declared length counts its own two bytes. A length of 31 leaves 29, which is exactly
        // one table with 12 codes: 17 + 12.
        long left = static_cast<long>((at(p + 2) << 8) | at(p + 3)) - 2;
        size_t table = p + 4;
        while (left > 0) {
            const unsigned q = at(table);
            // The high half of this byte is the table class (0 or 1), the low half its slot (0 to
            // 3).
            if ((q >> 4) > 1 || (q & 15) > 3) break;  // the decoder stops here itself
            unsigned codes = 0;
            // Sixteen counts follow, one for each code length from 1 to 16 bits; their sum can
            // reach 16 * 255 = 4080.
            for (size_t i = 1; i <= 16; ++i) codes += at(table + i);
            if (codes > 256) return false;
            // One byte of class and slot, sixteen counts, then one byte per code. As at least 17
            // come off each time, the loop ends even when reading zeros past the end.
            table += 17 + codes;
            left -= static_cast<long>(17 + codes);
        }
    }
    return true;
}

// The PNG reader sizes its buffer by the lengths chunks declare before it reads them, so a
// few bytes that declare a chunk of gigabytes make it allocate that much: every chunk must fit
// in the data.
bool PngChunksFitTheData(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) return true;  // not a PNG
    size_t at = 8;
    while (at + 8 <= bytes.size()) {
        // Lengths are big-endian. Held in 64 bits, the sum below cannot wrap even for the largest
        // length.
        const std::uint64_t length = (static_cast<std::uint64_t>(bytes[at]) << 24) | (bytes[at + 1] << 16) |
                                     (bytes[at + 2] << 8) | bytes[at + 3];
        // A chunk is 4 bytes of length, 4 of type, the data and 4 of checksum, so 12 + length. A
        // 13-byte IHDR at 8 ends at 33.
        if (at + 12 + length > bytes.size()) return false;
        // Nothing after IEND is checked.
        if (std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at) + 8,
                       reinterpret_cast<const std::uint8_t*>("IEND")))
            return true;
        at += 12 + static_cast<size_t>(length);
    }
    // Data that stops without an IEND passes too; the decoder judges it.
    return true;
}

// The type sits four bytes into the chunk, after the length. The caller must make sure that at + 8
// lies within the data.
bool IsChunk(std::span<const std::uint8_t> bytes, size_t at, const char* type) {
    return std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at) + 8,
                      reinterpret_cast<const std::uint8_t*>(type));
}

// An empty IDAT chunk is legal but the decoder copies its zero bytes from a buffer it has not
// made yet; dropping such chunks changes nothing in the picture. Call after PngChunksFitTheData.
std::vector<std::uint8_t> WithoutEmptyPngDataChunks(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin())) return out;
    bool dropped = false;
    size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const size_t length = (static_cast<size_t>(bytes[at]) << 24) | (static_cast<size_t>(bytes[at + 1]) << 16) |
                              (static_cast<size_t>(bytes[at + 2]) << 8) | bytes[at + 3];
        if (length == 0 && IsChunk(bytes, at, "IDAT")) {
            // Copying starts only at the first empty chunk, with all that came before it, so an
            // ordinary file costs a scan and no copy.
            if (!dropped) out.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
            dropped = true;
        } else if (dropped) {
            out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 12 + length));
        }
        // By now IEND itself has been copied if anything was dropped; bytes behind it are left
        // out.
        if (IsChunk(bytes, at, "IEND")) return out;
        at += 12 + length;
    }
    // Without an IEND, the tail too short to be a chunk is kept. The earlier check guarantees that
    // at has not passed the end.
    if (dropped) out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
    return out;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format) : _format(format) { Reinitialize(width, height); }

// Sides below 1 become 1, so the pixel array is not empty afterwards. Old pixels are not kept,
// even at the same size.
void Texture2D::Reinitialize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Color32());
    ++_version;
}

// Coordinates outside the picture read the nearest edge pixel, whereas SetPixel ignores them.
Color32 Texture2D::GetPixel(int x, int y) const {
    if (_pixels.empty()) return {};
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] = color;
    ++_version;
}

// The count must match exactly; otherwise the pixels and the version stay as they were.
bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != _pixels.size()) {
        Debug::LogError("Texture2D: SetPixels32 got " + std::to_string(pixels.size()) + " pixels for a " +
                        std::to_string(_width) + "x" + std::to_string(_height) + " texture");
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), _pixels.begin());
    ++_version;
    return true;
}

// Source coordinates are cut to whole pixels. Pixels outside the target or this texture are
// skipped, not clamped: a source 4 wide at destX 6 fills only columns 6 and 7 of a texture 8 wide.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const RenderTexture* target = RenderTexture::active();
    if (!target) {
        Debug::LogError("Texture2D: ReadPixels without an active render texture reads nothing");
        return;
    }
    const int x0 = static_cast<int>(source.x), y0 = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    for (int y = 0; y < h; ++y) {
        const int sy = y0 + y, dy = destY + y;
        if (sy < 0 || sy >= target->height() || dy < 0 || dy >= _height) continue;
        for (int x = 0; x < w; ++x) {
            const int sx = x0 + x, dx = destX + x;
            if (sx < 0 || sx >= target->width() || dx < 0 || dx >= _width) continue;
            // The target holds premultiplied colours and this array straight ones, hence the
            // conversion.
            _pixels[static_cast<size_t>(dy) * static_cast<size_t>(_width) + static_cast<size_t>(dx)] =
                RenderTexture::Unpremultiply(target->pixels()[static_cast<size_t>(sy) * static_cast<size_t>(target->width()) +
                                                              static_cast<size_t>(sx)]);
        }
    }
    ++_version;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    std::string error;
    if (DecodeImage(bytes, &error)) return true;
    Debug::LogError(error);
    return false;
}

// All failures return before the first member is written, so a failed decode leaves the old
// picture and version in place. error may be null.
bool Texture2D::DecodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    // stb takes the size as an int, so longer data is refused before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return fail("Texture2D: no image data to decode");
    }
    if (!HuffmanTablesAreSound(bytes) || !PngChunksFitTheData(bytes)) {
        return fail(std::string("Texture2D: cannot decode the image") + (_name.empty() ? "" : " '" + _name + "'") + ": corrupt data");
    }
    // Must stay in scope until decoding is done, since bytes may become a view of it.
    const std::vector<std::uint8_t> mended = WithoutEmptyPngDataChunks(bytes);
    if (!mended.empty()) bytes = mended;
    int w = 0, h = 0, channels = 0;
    const auto* data = bytes.data();
    const int size = static_cast<int>(bytes.size());
    // Only the header is read here, so an oversized picture is refused before memory for its
    // pixels is taken.
    if (!stbi_info_from_memory(data, size, &w, &h, &channels) || w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) {
        return fail(std::string("Texture2D: cannot decode the image") + (_name.empty() ? "" : " '" + _name + "'") +
                    (w > MaxSide || h > MaxSide ? ": larger than " + std::to_string(MaxSide) + " pixels a side"
                                                : std::string(": ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown format")));
    }
    // The last argument asks for four channels whatever the file holds, which matches Color32;
    // channels still reports the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!decoded) {
        return fail(std::string("Texture2D: cannot decode the image") + (_name.empty() ? "" : " '" + _name + "'") + ": " +
                    (stbi_failure_reason() ? stbi_failure_reason() : "corrupt data"));
    }
    _width = w;
    _height = h;
    if (channels == 3 || channels == 1) _format = TextureFormat::RGB24;
    _pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Files store the top row first; the engine keeps row 0 at the bottom.
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With h = 3, file row 0 lands in row 2 and file row 2 in row 0.
        std::memcpy(&_pixels[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w)], decoded + rowBytes * static_cast<size_t>(y),
                    rowBytes);
    }
    stbi_image_free(decoded);
    ++_version;
    return true;
}

// Packs the pixels tightly for the encoders; with 3 channels alpha is left out. The pixel array
// must not be empty, which both callers check first.
std::vector<std::uint8_t> Texture2D::FileRows(int channels) const {
    std::vector<std::uint8_t> rows(static_cast<size_t>(_width) * static_cast<size_t>(_height) * static_cast<size_t>(channels));
    size_t at = 0;
    // Files store the top row first.
    for (int y = _height - 1; y >= 0; --y) {
        const Color32* row = &_pixels[static_cast<size_t>(y) * static_cast<size_t>(_width)];
        for (int x = 0; x < _width; ++x) {
            rows[at++] = row[x].r;
            rows[at++] = row[x].g;
            rows[at++] = row[x].b;
            if (channels == 4) rows[at++] = row[x].a;
        }
    }
    return rows;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    if (_pixels.empty()) return out;
    const int channels = _format != TextureFormat::RGB24 ? 4 : 3;
    const std::vector<std::uint8_t> rows = FileRows(channels);
    // The last argument is the stride in bytes; rows have no padding.
    stbi_write_png_to_func(AppendBytes, &out, _width, _height, channels, rows.data(), _width * channels);
    return out;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    std::vector<std::uint8_t> out;
    if (_pixels.empty()) return out;
    const std::vector<std::uint8_t> rows = FileRows(3);
    // JPEG has no alpha, hence three channels. Quality is held to 1 to 100, so 0 encodes as 1.
    stbi_write_jpg_to_func(AppendBytes, &out, _width, _height, 3, rows.data(), std::clamp(quality, 1, 100));
    return out;
}

// A view, not a copy: it starts with the bottom row and is void once the pixel array is
// reallocated.
std::span<const std::uint8_t> Texture2D::GetRawTextureData() const {
    static_assert(sizeof(Color32) == 4);
    return {reinterpret_cast<const std::uint8_t*>(_pixels.data()), _pixels.size() * 4};
}

bool Texture2D::SetPixelBlock(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    // Comparing x with _width - width rather than adding x and width avoids integer overflow for
    // large arguments.
    if (x < 0 || y < 0 || width < 0 || height < 0 || x > _width - width || y > _height - height ||
        bytes.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Debug::LogError("Texture2D: SetPixelBlock " + std::to_string(width) + "x" + std::to_string(height) + " at (" +
                        std::to_string(x) + ", " + std::to_string(y) + ") with " + std::to_string(bytes.size()) +
                        " bytes does not fit a " + std::to_string(_width) + "x" + std::to_string(_height) + " texture");
        return false;
    }
    // An empty block changes nothing, so the version stays and the premultiplied copy remains
    // current.
    if (width == 0 || height == 0) return true;
    auto* pixels = reinterpret_cast<std::uint8_t*>(_pixels.data());
    const size_t row = static_cast<size_t>(width) * 4;
    // Must be read before the version is raised, after which the two would differ.
    const bool copyCurrent = _premultipliedVersion == _version;
    ++_version;
    // With a stale copy only the pixels are written; premultiplied() redoes the whole picture when
    // next asked.
    if (!copyCurrent) {
        for (int r = 0; r < height; ++r)
            std::memcpy(pixels + (static_cast<size_t>(y + r) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4,
                        bytes.data() + static_cast<size_t>(r) * row, row);
        return true;
    }
    // The renderer's copy is current: only the rows this block changes become stale in it, so
    // they alone are premultiplied again (a painted block is mostly what it was).
    for (int r = 0; r < height; ++r) {
        const size_t base = static_cast<size_t>(y + r) * static_cast<size_t>(_width) + static_cast<size_t>(x);
        const std::uint8_t* source = bytes.data() + static_cast<size_t>(r) * row;
        std::uint8_t* target = pixels + base * 4;
        if (std::memcmp(target, source, row) == 0) continue;
        std::memcpy(target, source, row);
        RenderTexture::PremultiplyRow(_pixels.data() + base, _premultiplied.data() + base, static_cast<size_t>(width));
    }
    // Rows that differed were redone and the others were right already, so the copy counts as
    // current for the new version.
    _premultipliedVersion = _version;
    return true;
}

// Returns a reference to the cached copy, whose contents change with later calls after an edit;
// repeated calls without one cost only the comparison.
const std::vector<std::uint32_t>& Texture2D::premultiplied() const {
    if (_premultipliedVersion == _version) return _premultiplied;
    _premultiplied.resize(_pixels.size());
    RenderTexture::PremultiplyRow(_pixels.data(), _premultiplied.data(), _pixels.size());
    _premultipliedVersion = _version;
    return _premultiplied;
}

}  // namespace engine
