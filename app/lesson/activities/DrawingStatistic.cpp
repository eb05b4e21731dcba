/*
 * Measures painting progress towards one target by listening to a painting's pixel changes.
 * Construction fixes the kind of target and registers the object. RecordPixel must then run before
 * UpdatePixel for the same pixel, because it stores the old colour, and for a picture the target
 * colour, that UpdatePixel compares against. UpdatePixel raises DrawCount, and FinishDrawCall
 * tests that count, unregisters and calls the finish callback.
 */
#include "app/lesson/activities/DrawingStatistic.h"

#include <cstdlib>

#include "TBFramework/painting/Painting.h"
#include "engine/graphics/TextureCache.h"

namespace TB::QL::Lesson {

DrawingStatistic::DrawingStatistic(engine::Color32 targetColor, Painting::Painting* painting, int finishCount,
                                   Callback startCallback, Callback finishCallback)
    : m_FinishCount(finishCount), m_StartCallback(std::move(startCallback)), m_FinishCallback(std::move(finishCallback)),
      m_Painting(painting), m_DrawingType(DrawingBrushType::DrawColor), m_TargetColor(targetColor) {
    Register();
}

DrawingStatistic::DrawingStatistic(std::string targetPicture, Painting::Painting* painting, int finishCount,
                                   Callback startCallback, Callback finishCallback)
    : m_FinishCount(finishCount), m_StartCallback(std::move(startCallback)), m_FinishCallback(std::move(finishCallback)),
      m_Painting(painting), m_DrawingType(DrawingBrushType::DrawPicture), m_TargetPicture(std::move(targetPicture)),
      m_Picture(engine::TextureCache::Find(m_TargetPicture)) {
    Register();
}

DrawingStatistic::DrawingStatistic(Painting::Painting* painting, int finishCount, Callback startCallback,
                                   Callback finishCallback)
    : m_FinishCount(finishCount), m_StartCallback(std::move(startCallback)), m_FinishCallback(std::move(finishCallback)),
      m_Painting(painting), m_DrawingType(DrawingBrushType::Erase) {
    Register();
}

DrawingStatistic::~DrawingStatistic() {
    // Once FinishDrawCall has unregistered the object, m_Registered is false, so the painting is
    // not asked a second time.
    if (m_Registered && m_Painting) m_Painting->UnregisterStatistic(this);
}

void DrawingStatistic::Register() {
    if (!m_Painting) return;
    m_Painting->RegisterStatistic(this);
    m_Registered = true;
}

bool DrawingStatistic::Same(engine::Color32 a, engine::Color32 b) const {
    // m_Precision is the largest difference allowed per channel, not in total: at 1, a red of 200
    // matches 199 to 201, and one channel off by 2 fails the whole match.
    return std::abs(a.r - b.r) <= m_Precision && std::abs(a.g - b.g) <= m_Precision && std::abs(a.b - b.b) <= m_Precision &&
           std::abs(a.a - b.a) <= m_Precision;
}

void DrawingStatistic::RecordPixel(engine::Color32 currentPixelBeforeModification, engine::Color32, int posX, int posY) {
    m_CurrentPixel = currentPixelBeforeModification;
    if (m_DrawingType == DrawingBrushType::DrawPicture) {
        if (m_Picture) m_TargetColor = m_Picture->GetPixel(posX, posY);
    }
}

void DrawingStatistic::UpdatePixel(engine::Color32 newPixel) {
    if (newPixel == m_CurrentPixel) return;
    // Erasing looks at alpha alone, so leftover red, green or blue does not matter.
    const bool reached = m_DrawingType == DrawingBrushType::Erase ? newPixel.a <= m_Precision : Same(newPixel, m_TargetColor);
    if (!reached) return;
    if (DrawCount < 1 && m_StartCallback) m_StartCallback();
    ++DrawCount;
}

void DrawingStatistic::FinishDrawCall() {
    if (!m_Registered || DrawCount < m_FinishCount) return;
    if (m_Painting) m_Painting->UnregisterStatistic(this);
    // Cleared before the callback, so a FinishDrawCall made from inside it returns at once.
    m_Registered = false;
    if (m_FinishCallback) m_FinishCallback();
}

}  // namespace TB::QL::Lesson
