#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/QLDateTime.h"
#include "app/hub/LearningReport/LearningReportPoster.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace TB::QL::LearningReport {

// Lays the poster out turned a quarter on its own camera and renders it to a PNG, upright again.
// Main thread only.
class LearningReportPosterGenerator : public engine::Behaviour {
public:
    engine::Ref<LearningReportPoster> _poster;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::RectTransform> _visualTransform;
    engine::Ref<engine::RectTransform> _canvas;
    float _posterRatio = 1.7786666f;

    static constexpr const char* NormalCharacterCardTemplate = "LearningReport/NormalCharacterCard";
    static constexpr const char* WriteCharacterCardTemplate = "LearningReport/WriteCharacterCard";

    // The poster scene object with its own camera (out of every other camera's sight); the card
    // templates are registered on first use.
    static LearningReportPosterGenerator* Create();

    // Fills the poster (see LearningReportPoster::Initialize) and turns and scales the visual.
    void Initialize(const std::vector<std::string>& characters, LocalDateTime date,
                    const std::vector<std::shared_ptr<engine::Texture2D>>& writingImages, int studiedDays,
                    int learnedCount, int totalCount, std::shared_ptr<engine::Texture2D> qrCode);
    // The poster's part of the screen, in screen pixels.
    engine::Rect PosterRect() const;
    // Renders the camera once at screen size, reads the poster's part and hands it over as PNG
    // bytes, turned a quarter so that it stands upright: as tall as the part is wide.
    void GeneratePoster(const std::function<void(std::vector<uint8_t>)>& completion);
    void Close();

    // The picture turned a quarter: the pixel at (i, j) goes to (j, W − 1 − i).
    static engine::Texture2D TurnQuarter(const engine::Texture2D& picture);
};

}  // namespace TB::QL::LearningReport
