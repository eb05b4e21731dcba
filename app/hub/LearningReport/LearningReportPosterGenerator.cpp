/*
 * Fills the poster, lays it on its side to fit the screen, and turns a camera render of it into
 * upright PNG bytes. Initialize sets the turn and scale, and PosterRect computes the matching part
 * of the screen from the same ratio test, so the two must change together. GeneratePoster crops to
 * that part and turns it back, so Initialize has to run first.
 */
#include "app/hub/LearningReport/LearningReportPosterGenerator.h"

#include <utility>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/render/RenderSystem.h"

namespace TB::QL::LearningReport {

void LearningReportPosterGenerator::Initialize(const std::vector<std::string>& characters, LocalDateTime date,
                                               const std::vector<std::shared_ptr<engine::Texture2D>>& writingImages,
                                               int studiedDays, int learnedCount, int totalCount,
                                               std::shared_ptr<engine::Texture2D> qrCode) {
    if (_poster) _poster->Initialize(characters, date, writingImages, studiedDays, learnedCount, totalCount, std::move(qrCode));
    if (!_visualTransform) return;
    _visualTransform->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 90.0f));
    const float screenRatio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    float scale = _posterRatio;
    // The visual is built height / ratio wide and height tall. On its side and scaled by the ratio
    // it fills the screen's height; on a narrower screen the canvas's width / height makes it fill
    // the width instead.
    if (!(_posterRatio < screenRatio) && _canvas) {
        const engine::Vector2 size = _canvas->rect().size();
        scale = size.y > 0.0f ? size.x / size.y : 1.0f;
    }
    _visualTransform->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
}

// A 2400 × 1080 screen gives x 239.52, width 1920.96 and the full height; 1024 × 768 gives the
// full width, y about 96.1 and height about 575.7.
engine::Rect LearningReportPosterGenerator::PosterRect() const {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    if (_posterRatio < width / height)
        return engine::Rect((width - _posterRatio * height) / 2.0f, 0.0f, _posterRatio * height, height);
    return engine::Rect(0.0f, (height - width / _posterRatio) / 2.0f, width, width / _posterRatio);
}

void LearningReportPosterGenerator::GeneratePoster(const std::function<void(std::vector<uint8_t>)>& completion) {
    std::vector<uint8_t> png;
    if (_camera) {
        if (!engine::render::RenderSystem::installed()) engine::render::RenderSystem::Install(true);
        auto target = std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height());
        const auto previous = _camera->targetTexture();
        _camera->SetTargetTexture(target);
        _camera->Render();
        const engine::Rect rect = PosterRect();
        engine::Texture2D read(static_cast<int>(rect.width), static_cast<int>(rect.height), engine::TextureFormat::RGB24);
        // ReadPixels takes its pixels from the active render texture, so the target must be active
        // before the read.
        engine::RenderTexture::SetActive(target.get());
        read.ReadPixels(rect, 0, 0);
        engine::RenderTexture::SetActive(nullptr);
        _camera->SetTargetTexture(previous);
        png = TurnQuarter(read).EncodeToPNG();
    }
    // Without a camera the completion still runs, with no bytes.
    if (completion) completion(std::move(png));
}

void LearningReportPosterGenerator::Close() { engine::Destroy(gameObject()); }

// A 3 × 2 picture becomes 2 × 3: (0, 0) goes to (0, 2) and (2, 1) to (1, 0).
engine::Texture2D LearningReportPosterGenerator::TurnQuarter(const engine::Texture2D& picture) {
    const int w = picture.width();
    const int h = picture.height();
    engine::Texture2D turned(h, w, engine::TextureFormat::RGB24);
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) turned.SetPixel(j, w - 1 - i, picture.GetPixel(i, j));
    turned.Apply();
    return turned;
}

}  // namespace TB::QL::LearningReport
