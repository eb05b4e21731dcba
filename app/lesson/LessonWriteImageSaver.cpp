#include "app/lesson/LessonWriteImageSaver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/activities/Activity.h"
#include "app/activities/CharacterRenderUtility.h"
#include "app/activities/CharacterWritingStroke.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/SVGCharacterWriting.h"
#include "app/data/LessonReportCharacterCache.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/UserDataService.h"
#include "app/lesson/activities/WriteCharacterLesson.h"
#include "app/shell/GameManager.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"

namespace TB::QL::Lesson {
namespace {

using Base::EventAggregator::TBBaseEventAggregator;
using DataManagement::CharacterCacheType;
using engine::Vector2;

const engine::Color32 Ink(38, 33, 30, 255);
// Half the line's width, as a share of the picture's side: about a brush's width in the glyph.
constexpr float LineRadius = 0.03f;

// The glyph box is 1024 units square around the display root's origin, drawn at the creator's
// scale.
float GlyphBoxSide(const SVGCharacter::SVGCharacterCreator& creator) {
    const float scale = creator.CustomScale() > 0.0f ? creator.CustomScale() : SVGCharacter::CharacterRenderUtility::DefaultScale;
    return 1024.0f * scale;
}

// The finger's trail over the writing, in its glyph box from (0, 0) to (1, 1).
std::vector<std::vector<Vector2>> TrailOf(SVGCharacter::SVGCharacterWriting& writing) {
    std::vector<std::vector<Vector2>> pieces;
    SVGCharacter::SVGCharacterCreator* creator = writing._svgCharacter.get();
    if (!creator) return pieces;
    const engine::Transform* root = creator->_displayRoot ? creator->_displayRoot.get() : creator->transform();
    const float side = GlyphBoxSide(*creator);
    for (const auto& stroke : writing.StrokeList()) {
        if (!stroke) continue;
        for (const auto& touch : stroke->TouchTrail()) {
            std::vector<Vector2> piece;
            for (const auto& local : touch) {
                const engine::Vector3 p = root->InverseTransformPoint(stroke->transform()->TransformPoint(local));
                piece.emplace_back(p.x / side + 0.5f, p.y / side + 0.5f);
            }
            if (!piece.empty()) pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length2 = Vector2::Dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

// The character's first free picture slot: 0 until a picture is kept there, then 1.
int SlotFor(DataManagement::LessonReportCharacterCache& cache, int characterId) {
    auto* entry = cache.FindCacheData(characterId);
    return entry && entry->HasPathValue(CharacterCacheType::WriteImage, 0, true) ? 1 : 0;
}

// Per child: two children on one device write the same characters.
std::string ChildFolder() {
    const auto* users = GameManager::UserDataService();
    return users ? users->CurrentActiveKidId() : GameManagement::Service::UserDataService::OfflineKidId;
}

}  // namespace

engine::Texture2D LessonWriteImageSaver::DrawTrail(const std::vector<std::vector<Vector2>>& pieces, int size) {
    size = std::max(size, 1);
    const auto side = static_cast<std::size_t>(size);
    const float radius = LineRadius * static_cast<float>(size);
    std::vector<float> coverage(side * side, 0.0f);
    // A round-capped line from a to b (in pixels), a pixel's worth of soft edge around it.
    const auto line = [&](Vector2 a, Vector2 b) {
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - radius - 1.0f)));
        const int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + radius + 1.0f)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - radius - 1.0f)));
        const int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + radius + 1.0f)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float d = DistanceToSegment({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, a, b);
                float& c = coverage[static_cast<std::size_t>(y) * side + static_cast<std::size_t>(x)];
                c = std::max(c, std::clamp(radius + 0.5f - d, 0.0f, 1.0f));
            }
    };
    const float scale = static_cast<float>(size);
    for (const auto& piece : pieces) {
        if (piece.size() == 1) line(piece[0] * scale, piece[0] * scale);  // a touch without a move: a dot
        for (std::size_t i = 1; i < piece.size(); ++i) line(piece[i - 1] * scale, piece[i] * scale);
    }
    std::vector<engine::Color32> pixels(coverage.size(), engine::Color32(Ink.r, Ink.g, Ink.b, 0));
    for (std::size_t i = 0; i < coverage.size(); ++i) pixels[i].a = static_cast<uint8_t>(std::lround(coverage[i] * 255.0f));
    engine::Texture2D picture(size, size);
    picture.SetPixels32(pixels);
    return picture;
}

std::vector<std::string> LessonWriteImageSaver::SaveWriteImages(const WriteCharacterLesson& step) {
    std::vector<std::string> written;
    auto* cache = DataManagement::RuntimeDataManager::CharacterCache();
    if (!cache) return written;
    const auto& writings = step.CharacterWritings();
    for (std::size_t i = 0; i < writings.size(); ++i) {
        if (!writings[i]) continue;
        const auto trail = TrailOf(*writings[i]);
        // A writing that played by itself, or was skipped, has nothing of the child's.
        if (trail.empty()) continue;
        const int characterId = step.GetCurrentCharacterId(static_cast<int>(i));
        const int slot = SlotFor(*cache, characterId);
        const std::string path = engine::Application::persistentDataPath() + "/" + Folder + "/" + ChildFolder() + "/" +
                                 std::to_string(characterId) + "_" + std::to_string(slot) + ".png";
        const auto png = DrawTrail(trail).EncodeToPNG();
        std::string error;
        if (png.empty() || !engine::AtomicFile::Write(path, std::string(png.begin(), png.end()), &error)) {
            engine::Debug::LogError(std::string(LogTag) + ": the picture of character " + std::to_string(characterId) +
                                    " was not written: " + error);
            continue;
        }
        cache->SetFilePath(characterId, CharacterCacheType::WriteImage, slot, path);
        engine::Debug::Log(std::string(LogTag) + ": character " + std::to_string(characterId) + " written to " + path);
        written.push_back(path);
    }
    return written;
}

void LessonWriteImageSaver::Awake() {
    TBBaseEventAggregator::GetEvent<Core::ActivityFinishEvent>().Subscribe(
        engine::Bind(this, &LessonWriteImageSaver::HandleActivityFinish));
}

void LessonWriteImageSaver::OnDestroy() {
    TBBaseEventAggregator::GetEvent<Core::ActivityFinishEvent>().Unsubscribe(
        engine::Bind(this, &LessonWriteImageSaver::HandleActivityFinish));
}

void LessonWriteImageSaver::HandleActivityFinish(Core::Activity* activity) {
    const auto* step = dynamic_cast<const WriteCharacterLesson*>(activity);
    if (step && step->ActivityShouldSaveWriteImage()) SaveWriteImages(*step);
}

}  // namespace TB::QL::Lesson
