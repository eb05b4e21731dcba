#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/QLDateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"
#include "engine/math/Rect.h"

namespace engine {
class Camera;
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine

namespace TB::QL::LearningReport {

// The learning-report poster's figures: the date line and the description with the peer share.
class LearningReportPoster : public engine::Behaviour {
public:
    static constexpr const char* _numberColor = "<color=#F9772E>";
    static constexpr const char* _numberpostfix = "</color>";

    engine::Ref<engine::ui::Text> _dateText;
    engine::Ref<engine::ui::Text> _descriptionText;

    // (learnt ÷ (2 × total) + 0.5) × 100 as "#0.00": 50.00 for none, 100.00 for all.
    static std::string PeerShare(int learnedCount, int totalCount);
    // "2024.1.5\n学习记录".
    static std::string DateText(LocalDateTime date);
    static std::string Description(int studiedDays, int learnedCount, int totalCount);

    void Initialize(const std::vector<std::string>& characters, LocalDateTime date, int studiedDays, int learnedCount,
                    int totalCount);
};

// Lays the poster out turned a quarter on its own camera and renders it to a PNG, upright again.
// Main thread only.
class LearningReportPosterGenerator : public engine::Behaviour {
public:
    engine::Ref<LearningReportPoster> _poster;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::RectTransform> _visualTransform;
    engine::Ref<engine::RectTransform> _canvas;
    float _posterRatio = 1.7786666f;

    // The poster scene object with its own camera (out of every other camera's sight), a card
    // per character.
    static LearningReportPosterGenerator* Create(const std::vector<std::string>& characters);

    void Initialize(const std::vector<std::string>& characters, LocalDateTime date, int studiedDays, int learnedCount,
                    int totalCount);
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
