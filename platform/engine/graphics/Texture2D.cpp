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

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format) : _format(format) { Reinitialize(width, height); }

void Texture2D::Reinitialize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), Color32());
    ++_version;
}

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
            _pixels[static_cast<size_t>(dy) * static_cast<size_t>(_width) + static_cast<size_t>(dx)] =
                RenderTexture::Unpremultiply(target->pixels()[static_cast<size_t>(sy) * static_cast<size_t>(target->width()) +
                                                              static_cast<size_t>(sx)]);
        }
    }
    ++_version;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        Debug::LogError("Texture2D: no image data to decode");
        return false;
    }
    int w = 0, h = 0, channels = 0;
    const auto* data = bytes.data();
    const int size = static_cast<int>(bytes.size());
    if (!stbi_info_from_memory(data, size, &w, &h, &channels) || w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) {
        Debug::LogError(std::string("Texture2D: cannot decode the image") + (_name.empty() ? "" : " '" + _name + "'") +
                        (w > MaxSide || h > MaxSide ? ": larger than " + std::to_string(MaxSide) + " pixels a side"
                                                    : std::string(": ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown format")));
        return false;
    }
    stbi_uc* decoded = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!decoded) {
        Debug::LogError(std::string("Texture2D: cannot decode the image") + (_name.empty() ? "" : " '" + _name + "'") + ": " +
                        (stbi_failure_reason() ? stbi_failure_reason() : "corrupt data"));
        return false;
    }
    _width = w;
    _height = h;
    if (channels == 3 || channels == 1) _format = TextureFormat::RGB24;
    _pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Files store the top row first; the engine keeps row 0 at the bottom.
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::memcpy(&_pixels[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w)], decoded + rowBytes * static_cast<size_t>(y),
                    rowBytes);
    }
    stbi_image_free(decoded);
    ++_version;
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    const bool withAlpha = _format != TextureFormat::RGB24;
    std::vector<std::uint8_t> out;
    if (_pixels.empty()) return out;
    const int channels = withAlpha ? 4 : 3;
    std::vector<std::uint8_t> rows(static_cast<size_t>(_width) * static_cast<size_t>(_height) * static_cast<size_t>(channels));
    size_t at = 0;
    for (int y = _height - 1; y >= 0; --y) {
        const Color32* row = &_pixels[static_cast<size_t>(y) * static_cast<size_t>(_width)];
        for (int x = 0; x < _width; ++x) {
            rows[at++] = row[x].r;
            rows[at++] = row[x].g;
            rows[at++] = row[x].b;
            if (withAlpha) rows[at++] = row[x].a;
        }
    }
    stbi_write_png_to_func(AppendBytes, &out, _width, _height, channels, rows.data(), _width * channels);
    return out;
}

const std::vector<std::uint32_t>& Texture2D::premultiplied() const {
    if (_premultipliedVersion == _version) return _premultiplied;
    _premultiplied.resize(_pixels.size());
    for (size_t i = 0; i < _pixels.size(); ++i) _premultiplied[i] = RenderTexture::Premultiply(_pixels[i]);
    _premultipliedVersion = _version;
    return _premultiplied;
}

}  // namespace engine
