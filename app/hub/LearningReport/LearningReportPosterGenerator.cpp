#include "app/hub/LearningReport/LearningReportPosterGenerator.h"

#include <chrono>
#include <utility>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace TB::QL::LearningReport {

std::string LearningReportPoster::PeerShare(int learnedCount, int totalCount) {
    const double share = (static_cast<double>(learnedCount) / (2.0 * totalCount) + 0.5) * 100.0;
    return engine::FormatNumber(share, "#0.00");
}

std::string LearningReportPoster::DateText(LocalDateTime date) {
    const auto day = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{day};
    return std::to_string(static_cast<int>(ymd.year())) + "." + std::to_string(static_cast<unsigned>(ymd.month())) + "." +
           std::to_string(static_cast<unsigned>(ymd.day())) + "\n学习记录";
}

std::string LearningReportPoster::Description(int studiedDays, int learnedCount, int totalCount) {
    return std::string("这是在Tobrik坚持识字的第") + _numberColor + std::to_string(studiedDays) + _numberpostfix + "天，学习了" +
           _numberColor + std::to_string(learnedCount) + _numberpostfix + "个汉字，\n超过" + _numberColor +
           PeerShare(learnedCount, totalCount) + "%" + _numberpostfix + "的同龄人！";
}

void LearningReportPoster::Initialize(const std::vector<std::string>& /*characters*/, LocalDateTime date, int studiedDays,
                                      int learnedCount, int totalCount) {
    if (_dateText) _dateText->SetText(DateText(date));
    if (_descriptionText) _descriptionText->SetText(Description(studiedDays, learnedCount, totalCount));
}

void LearningReportPosterGenerator::Initialize(const std::vector<std::string>& characters, LocalDateTime date, int studiedDays,
                                               int learnedCount, int totalCount) {
    if (_poster) _poster->Initialize(characters, date, studiedDays, learnedCount, totalCount);
    if (!_visualTransform) return;
    _visualTransform->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 90.0f));
    const float screenRatio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    float scale = _posterRatio;
    if (!(_posterRatio < screenRatio) && _canvas) {
        const engine::Vector2 size = _canvas->rect().size();
        scale = size.y > 0.0f ? size.x / size.y : 1.0f;
    }
    _visualTransform->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
}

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
        engine::RenderTexture::SetActive(target.get());
        read.ReadPixels(rect, 0, 0);
        engine::RenderTexture::SetActive(nullptr);
        _camera->SetTargetTexture(previous);
        png = TurnQuarter(read).EncodeToPNG();
    }
    if (completion) completion(std::move(png));
}

void LearningReportPosterGenerator::Close() { engine::Destroy(gameObject()); }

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
