/*
 * Builds a character card's row of three stars and moves their fills to show a proficiency. Place
 * creates the objects and the component and leaves the stars empty. RefreshVisual looks up the
 * character's proficiency, and SetStar places the fills at once and records the star count and
 * fill. PlayStarPerformance compares a new proficiency with that record and, if it differs, starts
 * a coroutine that tweens one star after another. The record is the starting point of a
 * performance, so SetStar has to show the old value first.
 */
#include "app/cards/QRCodeCharacterCard.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "app/cards/CardRules.h"
#include "app/cards/MainHub.h"
#include "app/cards/MainHubSFX.h"
#include "app/data/Character.h"
#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIBuilder.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Cards {
namespace {

using engine::Color;
using engine::ui::UINode;
using Pictures = LearningTask::UI::LearningTaskTemplates;

constexpr float Epsilon = 0.0001f;
constexpr float StarGap = 130.0f;
constexpr const char* StarShape = "Cards/Star";

// A white five-pointed star, point up, its edges smoothed by 4 × 4 samples a pixel; tinted by
// the image that shows it.
std::shared_ptr<engine::Texture2D> DrawStar(int size) {
    std::array<engine::Vector2, 10> corners;
    const float centre = static_cast<float>(size) / 2.0f;
    // The ten corners lie 36 degrees apart, starting straight up, and alternate between tips and
    // notches. For size 128 the centre is 64, the first tip is at y = 64 + 61.44 = 125.44, and the
    // notches are 25.6 from the centre.
    for (int i = 0; i < 10; ++i) {
        const float angle = std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float reach = (i % 2 == 0 ? 0.48f : 0.2f) * static_cast<float>(size);
        corners[static_cast<size_t>(i)] = {centre + reach * std::cos(angle), centre + reach * std::sin(angle)};
    }
    const auto inside = [&corners](float x, float y) {
        bool in = false;
        // Even-odd test: each edge crossed to the right of the point flips the answer. Starting j
        // at the last corner closes the outline. The height comparison also skips horizontal
        // edges, so b.y - a.y is not zero in the division.
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const auto& a = corners[i];
            const auto& b = corners[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                                   static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f);
            // The alpha is the share of the 16 samples inside the star: 8 hits give 127, all 16
            // give 255. Multiplying before dividing keeps the integer division from cutting
            // partial cover to zero.
            texture->SetPixel(x, y, engine::Color32(255, 255, 255, static_cast<std::uint8_t>(hits * 255 / 16)));
        }
    return texture;
}

}  // namespace

engine::GameObject* QRCodeCharacterCard::BuildStarEffect(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("StarFillParticles", parent);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->SetLoop(false);
    particles->SetDuration(0.3f);
    particles->SetStartLifetime(0.6f);
    particles->SetEmissionRate(60.0f);
    particles->SetStartSpeed(2.5f);
    particles->SetSpreadAngle(360.0f);
    particles->SetStartColor(Color(1.0f, 0.86f, 0.3f, 1.0f));
    return go;
}

QRCodeCharacterCard* QRCodeCharacterCard::Place(engine::Transform* parent, float y) {
    // Both resources are registered once and shared by later cards; they have to be there before
    // the images and LoadPrefab below ask for them by name.
    if (!engine::Resources::IsPrefabRegistered(StarEffectPath)) engine::Resources::RegisterPrefab(StarEffectPath, &BuildStarEffect);
    if (!engine::TextureCache::Find(StarShape)) engine::TextureCache::RegisterDrawn(StarShape, [] { return DrawStar(128); });
    UINode root(parent->gameObject());
    auto* card = root.Add<QRCodeCharacterCard>();
    UINode row = root.Child("Stars").Position({0.0f, y}).Size({StarGap * StarNumber, StarSize});
    for (int i = 0; i < StarNumber; ++i) {
        const std::string n = std::to_string(i);
        // The 1.0f is the middle index of three stars, giving x = -130, 0 and 130; another star
        // count needs another offset to stay centred.
        UINode star = row.Child("Star" + n).Position({(static_cast<float>(i) - 1.0f) * StarGap, 0.0f}).Size({StarSize, StarSize});
        // Behind the star: a warm glow while it rises, a cold one while it falls.
        const auto glow = [&star](const char* name, const Color& colour) {
            UINode node = star.Child(name).Size({StarSize * 1.6f, StarSize * 1.6f});
            node.AddImage(colour, Pictures::GlowPicture)->SetRaycastTarget(false);
            node.Active(false);
            return node.gameObject();
        };
        card->_starIncreaseAnimators.emplace_back(glow("Increase", Color(1.0f, 0.78f, 0.2f, 0.9f)));
        card->_starDecreaseAnimators.emplace_back(glow("Decrease", Color(0.45f, 0.55f, 0.75f, 0.9f)));
        star.Child("Empty").Size({StarSize, StarSize}).AddImage(Color(0.86f, 0.84f, 0.8f, 1.0f), StarShape)->SetRaycastTarget(false);
        // The mask stays still and has the star's size, so a fill moved down by the full 110 is
        // out of sight and one at -55 has half its height showing.
        UINode mask = star.Child("Mask").Size({StarSize, StarSize});
        mask.Add<engine::ui::RectMask2D>();
        UINode fill = mask.Child("Fill").Size({StarSize, StarSize});
        fill.AddImage(Color(1.0f, 0.76f, 0.16f, 1.0f), StarShape)->SetRaycastTarget(false);
        card->_stars.emplace_back(fill.rectTransform());
        auto* effect = star.Child("Effect").Add<Utils::EffectPlayer>();
        effect->particlePrefab = engine::Resources::LoadPrefab(StarEffectPath);
        card->_starEffects.emplace_back(effect);
    }
    card->SetStar(0);
    return card;
}

void QRCodeCharacterCard::RefreshVisual(const Character* character) {
    UguiCharacterCard::RefreshVisual(character);
    // Stays 0, which empties the stars, when there are no records or no character.
    int proficiency = 0;
    if (const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData(); records && character)
        proficiency = records->GetCharacterData(character->ID).proficiency;
    SetStar(proficiency);
}

// The star being filled is counted too, so fillAmount belongs to star starCount - 1 and the stars
// before it are full.
void QRCodeCharacterCard::GetStarCountAndFillAmount(int proficiency, int& starCount, float& fillAmount) {
    CardRules::GetStarCount(proficiency, starCount, fillAmount);
}

void QRCodeCharacterCard::SetStarPosition(int index, float y) {
    if (index < 0 || index >= static_cast<int>(_stars.size()) || !_stars[static_cast<size_t>(index)]) return;
    auto* star = _stars[static_cast<size_t>(index)].get();
    star->SetAnchoredPosition({star->anchoredPosition().x, y});
}

void QRCodeCharacterCard::SetStar(int proficiency) {
    GetStarCountAndFillAmount(proficiency, _starCount, _fillAmount);
    // Whole stars are placed first, then the last counted one is corrected to its part. For
    // starCount 2 and fillAmount 0.25 the three fills stand at 0, -82.5 and -110.
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i) SetStarPosition(i, i < _starCount ? _fullPercentPosition : _zeroPercentPosition);
    if (_starCount > 0) SetStarPosition(_starCount - 1, FillPosition(_fillAmount));
}

// The reverse of FillPosition, read from where the fill stands, so it also follows a running
// tween: -82.5 gives 27.5 / 110 = 0.25. A missing star counts as empty.
float QRCodeCharacterCard::StarFill(int index) const {
    if (index < 0 || index >= static_cast<int>(_stars.size()) || !_stars[static_cast<size_t>(index)]) return 0.0f;
    const float span = _fullPercentPosition - _zeroPercentPosition;
    return span == 0.0f ? 0.0f : (_stars[static_cast<size_t>(index)]->anchoredPosition().y - _zeroPercentPosition) / span;
}

void QRCodeCharacterCard::PlayStarPerformance(int proficiency) {
    int starCount = 0;
    float fillAmount = 0.0f;
    GetStarCountAndFillAmount(proficiency, starCount, fillAmount);
    if (starCount == _starCount && std::abs(fillAmount - _fillAmount) < Epsilon) return;
    StartCoroutine(StarPerformance(starCount, fillAmount));
}

void QRCodeCharacterCard::ToggleObject(const std::vector<engine::Ref<engine::GameObject>>& objects, int index, bool on) {
    if (index >= 0 && index < static_cast<int>(objects.size()) && objects[static_cast<size_t>(index)])
        objects[static_cast<size_t>(index)]->SetActive(on);
}

// Plays the stars one at a time, from the last recorded star to the target. Rising from one star
// to three at 0.25 fills stars 0 and 1, then star 2 to a quarter, in 6 s. Falling from three to
// one at 0.5 empties star 2, then star 1, then lowers star 0 to half.
engine::Routine QRCodeCharacterCard::StarPerformance(int starCount, float fillAmount) {
    const bool rising = starCount > _starCount || (starCount == _starCount && fillAmount > _fillAmount);
    const int from = _starCount - 1;
    const auto tweenStar = [this](int index, float target) {
        if (index < 0 || index >= static_cast<int>(_stars.size()) || !_stars[static_cast<size_t>(index)]) return;
        // The tween's functions keep their own Ref and test it at each step, because the star may
        // go away while the tween runs.
        engine::Ref<engine::RectTransform> star = _stars[static_cast<size_t>(index)];
        std::erase_if(_tweeners, [](const tween::Tween& running) { return !running.IsActive(); });
        _tweeners.push_back(tween::To([star] { return star ? star->anchoredPosition().y : 0.0f; },
                                      [star](float y) {
                                          if (star) star->SetAnchoredPosition({star->anchoredPosition().x, y});
                                      },
                                      target, StarPerformanceDuration));
    };
    if (rising) {
        for (int i = from < 0 ? 0 : from; i <= starCount - 1; ++i) {
            MainHub::SFX().PlaySound(MainHubSFX::Type::ScoreUp);
            const float target = i == starCount - 1 ? FillPosition(fillAmount) : _fullPercentPosition;
            ToggleObject(_starIncreaseAnimators, i, true);
            tweenStar(i, target);
            co_await engine::WaitForSeconds(StarPerformanceDuration);
            if (std::abs(target - _fullPercentPosition) < Epsilon) {
                MainHub::SFX().PlaySound(MainHubSFX::Type::StarFill);
                if (i < static_cast<int>(_starEffects.size()) && _starEffects[static_cast<size_t>(i)]) _starEffects[static_cast<size_t>(i)]->Play();
            }
            ToggleObject(_starIncreaseAnimators, i, false);
        }
        co_return;
    }
    // With no stars left starCount - 1 is -1, which matches no index below, so each star down to 0
    // sinks to empty.
    const int to = starCount - 1 < 0 ? 0 : starCount - 1;
    for (int i = from; i >= to; --i) {
        MainHub::SFX().PlaySound(MainHubSFX::Type::ScoreDown);
        const float target = i == starCount - 1 ? FillPosition(fillAmount) : _zeroPercentPosition;
        ToggleObject(_starDecreaseAnimators, i, true);
        tweenStar(i, target);
        co_await engine::WaitForSeconds(StarPerformanceDuration);
        ToggleObject(_starDecreaseAnimators, i, false);
    }
}

void QRCodeCharacterCard::OnDestroy() {
    // Ends tweens still under way, so none moves a star after the card is gone.
    for (auto& tweener : _tweeners) tweener.Kill();
    _tweeners.clear();
}

}  // namespace TB::QL::Cards
