/*
 * Uploads the changed blocks of the painted buffer to the texture. Each record with changes is
 * clipped to the texture, its rows are packed into _block, and the platform writer receives that
 * block. The buffer must have the texture's width and height, since row offsets are computed from
 * _width.
 */
#include "TBFramework/painting/TextureWriter.h"

#include <algorithm>
#include <cstring>

#include "TBFramework/painting/PaintingUtils.h"

namespace TB::Painting {

// Sizes are read from _info because the parameter has been moved from. Without a texture both are
// 0, so every block clips to nothing.
TextureWriter::TextureWriter(TextureInfo textureInfo)
    : _info(std::move(textureInfo)), _writer(std::make_unique<EditorTextureWriter>()),
      _width(_info.Texture ? _info.Texture->width() : 0), _height(_info.Texture ? _info.Texture->height() : 0) {}

void TextureWriter::Write(std::vector<PaintingModificationData>& modifications,
                          std::span<const std::uint8_t> textureToApply) {
    for (auto& record : modifications) {
        if (!record.HasChanges) continue;
        const int x = std::clamp(record.SmallX, 0, _width);
        const int y = std::clamp(record.SmallY, 0, _height);
        // Measured from the clipped x: on a texture 10 wide, SmallX 6 and BigX 14 give min(8, 4) =
        // 4.
        const int width = std::clamp(record.BigX - x, 0, _width - x);
        const int height = std::clamp(record.BigY - y, 0, _height - y);
        if (width > 0 && height > 0) {
            const size_t row = static_cast<size_t>(width) * 4;
            _block.resize(row * static_cast<size_t>(height));
            for (int r = 0; r < height; ++r)
                std::memcpy(_block.data() + static_cast<size_t>(r) * row,
                            textureToApply.data() + (static_cast<size_t>(y + r) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4,
                            row);
            _writer->Write(_info, _block, x, y, width, height);
        }
        // Also done when the clipped block was empty, so the record is not looked at again until
        // something new changes.
        record.Reset();
    }
}

}  // namespace TB::Painting
