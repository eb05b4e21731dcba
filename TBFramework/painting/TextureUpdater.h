#pragma once

#include <cstdint>
#include <vector>

#include "TBFramework/painting/RainbowColorProvider.h"
#include "TBFramework/painting/Statistic.h"

namespace TB::Painting {

class PaintProperties;

// The part of a stamp an application uses: `pixels` of a stamp `stride` pixels wide, from
// (x, y) inside it.
struct StampPart {
    const std::uint8_t* pixels = nullptr;
    int stride = 0;
    int x = 0;
    int y = 0;
};

// The painter's pixel arithmetic over a live RGBA buffer (row 0 at the bottom), beside the
// pixels the texture had when it was set up (what Restore brings back). Main thread only.
class TextureUpdater {
public:
    TextureUpdater(std::vector<std::uint8_t> originalTexture, int textureWidth, int textureHeight, bool textureIsEmpty);

    // Applies the brush's drawing type to the width × height block at (posX, posY). A drawing
    // type outside the known ones: std::out_of_range.
    void Draw(const StampPart& stamp, int posX, int posY, int width, int height, const PaintProperties& properties);
    void CutOut(const StampPart& stamp, int posX, int posY, int width, int height, const PaintProperties& properties);

    void RegisterStatistic(IStatistic* statistic) { _statistic.Register(statistic); }
    void UnregisterStatistic(IStatistic* statistic) { _statistic.Unregister(statistic); }

    std::vector<std::uint8_t>& TexturePixels() { return _pixels; }
    const std::vector<std::uint8_t>& TexturePixels() const { return _pixels; }
    RainbowColorProvider& Rainbow() { return _rainbow; }
    bool TextureIsEmpty() const { return _textureIsEmpty; }

private:
    void DrawOver(const StampPart& stamp, int posX, int posY, int width, int height, const PaintProperties& properties);
    void Restore(const StampPart& stamp, int posX, int posY, int width, int height, const PaintProperties& properties);
    void DrawRainbow(const StampPart& stamp, int posX, int posY, int width, int height, const PaintProperties& properties);
    void Fill(const PaintProperties& properties);

    std::vector<std::uint8_t> _original;
    std::vector<std::uint8_t> _pixels;
    int _width;
    int _height;
    bool _textureIsEmpty;
    RainbowColorProvider _rainbow;
    Statistic _statistic;
};

}  // namespace TB::Painting
