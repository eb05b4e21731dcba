#include "TBFramework/painting/TextureWriter.h"

#include <algorithm>

#include "TBFramework/painting/PaintingUtils.h"

namespace TB::Painting {

TextureWriter::TextureWriter(TextureInfo textureInfo)
    : _info(std::move(textureInfo)), _writer(std::make_unique<EditorTextureWriter>()),
      _width(_info.Texture ? _info.Texture->width() : 0), _height(_info.Texture ? _info.Texture->height() : 0) {}

void TextureWriter::Write(std::vector<PaintingModificationData>& modifications,
                          std::span<const std::uint8_t> textureToApply) {
    for (auto& record : modifications) {
        if (!record.HasChanges) continue;
        const int x = std::clamp(record.SmallX, 0, _width);
        const int y = std::clamp(record.SmallY, 0, _height);
        const int width = std::clamp(record.BigX - x, 0, _width - x);
        const int height = std::clamp(record.BigY - y, 0, _height - y);
        if (width > 0 && height > 0) {
            const auto bytes = Utils::GetSubBytes(textureToApply, x, y, width, height, _width);
            _writer->Write(_info, bytes, x, y, width, height);
        }
        record.Reset();
    }
}

}  // namespace TB::Painting
