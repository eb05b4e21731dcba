/*
 * Takes one canvas from set-up to its final picture. Init finds the components, prepares the
 * triggers and brushes and, for a picture brush, cuts the picture out; it must run before DoStart,
 * which hands the painting found there to a new statistic. The statistic gets callbacks that lead
 * to OnStartDrawing and OnFinishDrawing. Finishing closes the canvas to its brushes, swaps in the
 * final picture and passes IsCorrect to the callback given to Init.
 */
#include "app/lesson/activities/DrawingArea.h"

#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/TextureCache.h"

namespace TB::QL::Lesson {

namespace {
void InitializeAll(const DrawingArea::Triggers& triggers) {
    for (const auto& trigger : triggers)
        if (trigger) trigger->DoInitialize();
}
void StartAll(const DrawingArea::Triggers& triggers) {
    for (const auto& trigger : triggers)
        if (trigger) trigger->StartInteract(nullptr);
}
constexpr const char* NoBrush = "there should be at least one drawing brush!";
}  // namespace

DrawingBrushType DrawingArea::Kind() const {
    return !DrawingBrushes.empty() && DrawingBrushes.front() ? DrawingBrushes.front()->BrushType : DrawingBrushType::DrawColor;
}

void DrawingArea::Init(bool waitCanvasFinish, std::function<void()> dragWrongCallback,
                       std::function<void(bool)> finishCallback) {
    // Content that places the canvas on its own object leaves these to be found there.
    if (!AreaRenderer) AreaRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!AreaPainting) AreaPainting = gameObject()->GetComponent<Painting::Painting>();
    m_WaitCanvasFinish = waitCanvasFinish;
    m_FinishCallback = std::move(finishCallback);
    InitializeAll(OnStart);
    InitializeAll(OnFinish);
    // Only the trigger lists for this canvas's side are initialised, and the same flag later picks
    // which lists to start. Changing IsCorrect after Init would therefore start triggers that
    // never had DoInitialize called.
    if (IsCorrect) {
        InitializeAll(OnCorrectInit);
        StartAll(OnCorrectInit);
        InitializeAll(OnCorrectStart);
        InitializeAll(OnCorrectFinish);
    } else {
        InitializeAll(OnWrongInit);
        StartAll(OnWrongInit);
        InitializeAll(OnWrongStart);
        InitializeAll(OnWrongFinish);
    }
    UpdateMaterial(false);
    for (const auto& brush : DrawingBrushes)
        if (brush) brush->Init(dragWrongCallback);
    // Comes after UpdateMaterial because the painting copies the material's texture; run earlier,
    // it would copy whatever texture was there before Picture.
    if (AreaPainting) AreaPainting->InitializeWithInspectorSettings();
    if (DrawingBrushes.empty()) {
        engine::Debug::LogError(NoBrush);
        return;
    }
    if (Kind() == DrawingBrushType::DrawPicture) {
        DrawOnceAtCentre(*PictureBrush("CutBrush", Painting::DrawingType::CutOut));
    }
}

void DrawingArea::UpdateMaterial(bool) {
    if (!AreaRenderer) return;
    // The canvas's own material: the picture, which its painting copies and paints on.
    AreaRenderer->material()->SetTexture("_MainTex", Picture);
}

Painting::PaintProperties* DrawingArea::CreateNewProperties(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(transform(), false);
    return go->AddComponent<Painting::PaintProperties>();
}

Painting::PaintProperties* DrawingArea::PictureBrush(const std::string& name, Painting::DrawingType type) {
    // The picture itself as the stamp, unblended and over empty pixels too.
    auto* brush = CreateNewProperties(name);
    brush->SetDrawingType(type);
    brush->_stampTexture = Picture;
    brush->SetAlphaBlend(false);
    brush->SetDrawOnEmpty(true);
    brush->Initialize();
    return brush;
}

void DrawingArea::DrawOnceAtCentre(Painting::PaintProperties& properties) {
    if (!AreaPainting) return;
    // The stamp is centred in picture pixels: a 512 by 256 picture is stamped at (256, 128). If
    // the texture is not in the cache, the painting's own dimensions are used instead.
    const auto picture = engine::TextureCache::Find(Picture);
    const engine::Vector2 size = picture ? engine::Vector2(static_cast<float>(picture->width()), static_cast<float>(picture->height()))
                                         : AreaPainting->TextureDimensions();
    const int id = m_DrawingId++;
    AreaPainting->StartDrawing(id, size * 0.5f, properties);
    AreaPainting->StopDrawing(id);
}

std::unique_ptr<DrawingStatistic> DrawingArea::DoStart() {
    const int count = IsCorrect ? PixelCount : WrongPixelCount;
    // The caller owns the statistic and may keep it longer than the canvas lives, so both
    // callbacks test this reference before using it.
    engine::Ref<DrawingArea> self(this);
    auto start = [self] { if (self) self->OnStartDrawing(); };
    auto finish = [self] { if (self) self->OnFinishDrawing(); };
    std::unique_ptr<DrawingStatistic> statistic;
    switch (Kind()) {
        case DrawingBrushType::DrawColor: {
            const engine::Color c = DrawingBrushes.empty() || !DrawingBrushes.front() ? engine::Color(0, 0, 1, 1) : DrawingBrushes.front()->DrawColor;
            statistic = std::make_unique<DrawingStatistic>(engine::Color32(c), AreaPainting.get(), count, start, finish);
            break;
        }
        case DrawingBrushType::DrawPicture:
            statistic = std::make_unique<DrawingStatistic>(Picture, AreaPainting.get(), count, start, finish);
            break;
        case DrawingBrushType::Erase: statistic = std::make_unique<DrawingStatistic>(AreaPainting.get(), count, start, finish); break;
    }
    // Brushes go live after the statistic has been built, so the counter exists before the first
    // stroke can land.
    for (const auto& brush : DrawingBrushes)
        if (brush) brush->DoStart();
    return statistic;
}

void DrawingArea::OnStartDrawing() {
    StartAll(OnStart);
    StartAll(IsCorrect ? OnCorrectStart : OnWrongStart);
}

void DrawingArea::OnFinishDrawing() {
    // The flag is set before any trigger or callback runs, so a second finish, even one raised
    // from inside this call, stops here.
    if (m_Done) return;
    m_Done = true;
    // DrawingItem::HandleDragging looks for its drawer in this same list, so a brush dragged onto
    // the canvas from now on counts as not allowed there.
    if (AreaPainting) AreaPainting->PaintingDrawers().clear();  // nothing paints it any more
    for (const auto& brush : DrawingBrushes)
        if (brush) brush->OnCanvasFinish();
    // Without a delay the final picture is in place before the finish triggers start. With a delay
    // of 0.5 they start at once, and the picture changes 0.5 later.
    if (ReplaceDelay <= 0) {
        ReplacePicture();
    } else {
        engine::Ref<DrawingArea> self(this);
        DelayInvoker::Invoke(this, ReplaceDelay, [self] { if (self) self->ReplacePicture(); });
    }
    StartAll(IsCorrect ? OnCorrectFinish : OnWrongFinish);
    if (!m_WaitCanvasFinish || OnFinish.empty()) {
        StartAll(OnFinish);
        Report();
        return;
    }
    engine::Ref<DrawingArea> self(this);
    bool first = true;
    // The first trigger that is set carries the report and the others run unobserved. For a list
    // of null, A, B the report waits for A, however long B takes.
    for (const auto& trigger : OnFinish) {
        if (!trigger) continue;
        if (first) {
            trigger->StartInteract([self](Core::FinishListener*) { if (self) self->Report(); });
            first = false;
        } else {
            trigger->StartInteract(nullptr);
        }
    }
    // With nothing but null entries no trigger would ever report, so the result goes out here.
    if (first) Report();
}

void DrawingArea::Report() {
    if (m_FinishCallback) m_FinishCallback(IsCorrect);
}

void DrawingArea::ReplacePicture() {
    if (DrawingBrushes.empty() || !DrawingBrushes.front()) {
        engine::Debug::LogError(NoBrush);
        return;
    }
    const DrawingItem& first = *DrawingBrushes.front();
    switch (first.BrushType) {
        case DrawingBrushType::Erase:
            if (AreaRenderer) AreaRenderer->SetEnabled(false);
            return;
        case DrawingBrushType::DrawPicture: {
            DrawOnceAtCentre(*PictureBrush("RestoreBrush", Painting::DrawingType::Restore));
            return;
        }
        case DrawingBrushType::DrawColor: {
            auto* fill = CreateNewProperties("FillBrush");
            fill->SetDrawingType(Painting::DrawingType::Fill);
            fill->_useCustomColor = true;
            fill->_customColor = first.DrawColor;
            // Leaves the empty pixels around the picture uncoloured, unlike the picture brush,
            // which stamps over them as well.
            fill->SetDrawOnEmpty(false);
            DrawingItem::UpdateProperties(*fill, first.BrushSize);
            fill->Initialize(*std::make_shared<engine::Texture2D>(1, 1));
            DrawOnceAtCentre(*fill);
            return;
        }
    }
}

int DrawingArea::ComputeColorPixels(const engine::Texture2D& picture) {
    int count = 0;
    // Alpha runs from 0 to 255 and the test is strict, so alphas 0, 1, 2 and 255 give a count of
    // 2.
    for (const auto& pixel : picture.GetPixels32())
        if (pixel.a > 1) ++count;
    return count;
}

}  // namespace TB::QL::Lesson
