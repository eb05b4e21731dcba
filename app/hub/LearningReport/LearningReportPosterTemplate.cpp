#include <algorithm>
#include <string>
#include <vector>

#include "app/hub/LearningReport/LearningReportPosterGenerator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::LearningReport {
namespace {

using engine::Color;
using engine::Vector2;

const Color Paper(1.0f, 0.97f, 0.9f, 1.0f);
const Color Ink(0.2f, 0.18f, 0.16f, 1.0f);
const Color Card(0.99f, 0.86f, 0.55f, 1.0f);

// Far from every scene's own view, so only the generator's camera sees it.
const engine::Vector3 Place(5000.0f, 0.0f, 0.0f);

}  // namespace

LearningReportPosterGenerator* LearningReportPosterGenerator::Create(const std::vector<std::string>& characters) {
    auto* root = engine::GameObject::Create("LearningReportPosterGenerator");
    root->transform()->SetPosition(Place);
    auto* eye = engine::GameObject::Create("PosterCamera", root->transform());
    eye->transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.3f, 0.3f, 0.3f, 1.0f));
    // Off the screen: between posters it draws into a target of its own.
    camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(1, 1));

    const engine::ui::UINode canvas = engine::ui::UIBuilder::CreateCanvas("PosterCanvas", root->transform(), camera);
    // The poster stands upright in the visual, which lies turned a quarter across the screen.
    const float height = static_cast<float>(engine::Screen::height());
    engine::ui::UINode visual = canvas.Child("Visual").Size({height / 1.7786666f, height});
    visual.AddImage(Paper);
    visual.Child("Title").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -40.0f}).Size({0.0f, 80.0f})
        .AddText("Quillora 识字", 44)
        ->SetColor(Ink);
    auto* date = visual.Child("Date").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Position({0.0f, -130.0f})
                     .Size({0.0f, 110.0f})
                     .AddText("", 38);
    date->SetColor(Ink);
    engine::ui::UINode cards = visual.Child("Cards").Anchors({0.0f, 0.5f}, {1.0f, 0.5f}).Position({0.0f, 20.0f}).Size({0.0f, 260.0f});
    const int count = static_cast<int>(characters.size());
    const int perRow = 4;
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i % perRow) - (std::min(count, perRow) - 1) / 2.0f) * 120.0f;
        const float y = (i / perRow == 0 ? 60.0f : -70.0f);
        engine::ui::UINode card = cards.Child("Card" + std::to_string(i)).Position({x, y}).Size({104.0f, 118.0f});
        card.AddImage(Card);
        card.Child("Character").Stretch().AddText(characters[i], 72)->SetColor(Ink);
    }
    auto* description = visual.Child("Description").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Position({0.0f, 80.0f})
                            .Size({-40.0f, 160.0f})
                            .AddText("", 28);
    description->SetColor(Ink);
    description->SetSupportRichText(true);

    auto* poster = visual.Add<LearningReportPoster>();
    poster->_dateText = date;
    poster->_descriptionText = description;
    auto* generator = root->AddComponent<LearningReportPosterGenerator>();
    generator->_poster = poster;
    generator->_camera = camera;
    generator->_visualTransform = static_cast<engine::RectTransform*>(visual.gameObject()->transform());
    generator->_canvas = static_cast<engine::RectTransform*>(canvas.gameObject()->transform());
    return generator;
}

}  // namespace TB::QL::LearningReport
