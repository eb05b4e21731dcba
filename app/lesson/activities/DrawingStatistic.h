#pragma once

#include <functional>
#include <memory>
#include <string>

#include "TBFramework/painting/IModifyTextureStatistic.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"

namespace TB::Painting {
class Painting;
}

namespace TB::QL::Lesson {

enum class DrawingBrushType { DrawColor = 0, DrawPicture = 1, Erase = 2 };

// Counts a canvas's pixels that reached their target (the brush colour, the picture's own
// colour, or cleared) and finishes the canvas at the end of the draw call that brings the count
// to its finish count. Each pixel is a few comparisons: it runs for every painted pixel.
class DrawingStatistic : public Painting::IModifyTextureStatistic {
public:
    using Callback = std::function<void()>;

    // Colour, picture and erase statistics; each registers itself with the painting.
    DrawingStatistic(engine::Color32 targetColor, Painting::Painting* painting, int finishCount, Callback startCallback,
                     Callback finishCallback);
    DrawingStatistic(std::string targetPicture, Painting::Painting* painting, int finishCount, Callback startCallback,
                     Callback finishCallback);
    DrawingStatistic(Painting::Painting* painting, int finishCount, Callback startCallback, Callback finishCallback);
    ~DrawingStatistic() override;

    void RecordPixel(engine::Color32 currentPixelBeforeModification, engine::Color32 stampPixel, int posX, int posY) override;
    void UpdatePixel(engine::Color32 newPixel) override;
    void StartDrawCall() override {}
    void FinishDrawCall() override;

    bool Finished() const { return DrawCount >= m_FinishCount; }
    void ResetCount() { DrawCount = 0; }
    void SetPrecision(int precision) { m_Precision = precision; }

    int DrawCount = 0;

private:
    void Register();
    bool Same(engine::Color32 a, engine::Color32 b) const;

    int m_FinishCount = 0;
    Callback m_StartCallback;
    Callback m_FinishCallback;
    engine::Color32 m_CurrentPixel;
    engine::Ref<Painting::Painting> m_Painting;
    DrawingBrushType m_DrawingType = DrawingBrushType::DrawColor;
    engine::Color32 m_TargetColor;
    std::string m_TargetPicture;
    std::shared_ptr<engine::Texture2D> m_Picture;  // found once: read for every pixel
    int m_Precision = 1;
    bool m_Registered = false;
};

}  // namespace TB::QL::Lesson
