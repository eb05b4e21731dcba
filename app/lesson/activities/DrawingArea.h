#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/lesson/activities/DrawingItem.h"
#include "app/lesson/activities/DrawingStatistic.h"
#include "TBFramework/painting/Painting.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/graphics/MeshRenderer.h"

namespace TB::QL::Lesson {

// One canvas of the drawing activity: its picture, its brushes (the first decides whether it is
// coloured, painted back or rubbed away), its pixel target and the triggers around it. Done at
// most once. Main thread only.
class DrawingArea : public engine::Behaviour {
public:
    using Triggers = DrawingItem::Triggers;
    static constexpr float DEFAULT_FILL_PERCENT = 0.8f;

    Triggers OnStart, OnFinish, OnCorrectInit, OnWrongInit, OnCorrectStart, OnWrongStart, OnCorrectFinish, OnWrongFinish;
    float ReplaceDelay = 0;
    std::string Picture;
    bool IsCorrect = true;
    std::vector<engine::Ref<DrawingItem>> DrawingBrushes;
    engine::Ref<engine::MeshRenderer> AreaRenderer;
    engine::Ref<Painting::Painting> AreaPainting;
    int PixelCount = 0;
    int WrongPixelCount = 0;
    bool KeepAspectRatio = true;
    bool CustomFillPercent = false;
    float CorrectFillPercent = DEFAULT_FILL_PERCENT;
    float WrongFillPercent = DEFAULT_FILL_PERCENT;

    void Init(bool waitCanvasFinish, std::function<void()> dragWrongCallback, std::function<void(bool)> finishCallback);
    void UpdateMaterial(bool editorMode);
    Painting::PaintProperties* CreateNewProperties(const std::string& name);
    // Goes live: the canvas's statistic, registered with its painting.
    std::unique_ptr<DrawingStatistic> DoStart();
    void OnStartDrawing();
    void OnFinishDrawing();
    void ReplacePicture();
    static int ComputeColorPixels(const engine::Texture2D& picture);
    bool IsDone() const { return m_Done; }

private:
    DrawingBrushType Kind() const;
    void DrawOnceAtCentre(Painting::PaintProperties& properties);
    Painting::PaintProperties* PictureBrush(const std::string& name, Painting::DrawingType type);
    void Report();

    bool m_WaitCanvasFinish = false;
    std::function<void(bool)> m_FinishCallback;
    int m_DrawingId = 1073741823;
    bool m_Done = false;

    ENGINE_FIELDS(OnStart, OnFinish, OnCorrectInit, OnWrongInit, OnCorrectStart, OnWrongStart, OnCorrectFinish,
                  OnWrongFinish, ReplaceDelay, Picture, IsCorrect, DrawingBrushes, AreaRenderer, AreaPainting, PixelCount,
                  WrongPixelCount, KeepAspectRatio, CustomFillPercent, CorrectFillPercent, WrongFillPercent)
};

}  // namespace TB::QL::Lesson
