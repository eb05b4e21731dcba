#include "app/lesson/LessonWriteImageSaver.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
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
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/threading/MainThreadRunner.h"
#include "engine/threading/WorkerPool.h"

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

// A picture on its way to its file. `mutex` guards `written`; the rest is set before the
// worker starts, and `error` is the worker's until `written` is set.
struct Picture {
    int characterId = 0;
    int slot = 0;
    std::string path;
    std::vector<std::vector<Vector2>> trail;
    // An earlier picture to the same file, still on its way: this one is written after it.
    std::shared_ptr<Picture> after;
    // The data the picture belongs to, even if another child's comes in before it is written.
    std::shared_ptr<DataManagement::LessonReportCharacterCache> cache;
    std::mutex mutex;
    std::condition_variable done;
    bool written = false;
    std::string error;
};

// The pictures posted and not yet replied to, oldest first. Main thread only.
std::vector<std::shared_ptr<Picture>>& PicturesOnTheirWay() {
    static std::vector<std::shared_ptr<Picture>> pictures;
    return pictures;
}

const engine::StaticStateReset reset("TB::QL::Lesson::LessonWriteImageSaver", [] { PicturesOnTheirWay().clear(); });

bool OnItsWay(int characterId) {
    const auto& pictures = PicturesOnTheirWay();
    return std::any_of(pictures.begin(), pictures.end(), [characterId](const auto& p) { return p->characterId == characterId; });
}

// The character's first free picture slot: 0 until a picture is kept there, then 1. A file still
// being written is not there yet, but its slot is taken.
int SlotFor(DataManagement::LessonReportCharacterCache& cache, int characterId) {
    if (OnItsWay(characterId)) return 1;
    auto* entry = cache.FindCacheData(characterId);
    return entry && entry->HasPathValue(CharacterCacheType::WriteImage, 0, true) ? 1 : 0;
}

// On the worker: the picture drawn, encoded and written. The texture is the worker's own from
// start to end.
void WritePicture(Picture& picture) {
    std::string error;
    try {
        const auto png = LessonWriteImageSaver::DrawTrail(picture.trail).EncodeToPNG();
        if (picture.after) {
            std::unique_lock lock(picture.after->mutex);
            picture.after->done.wait(lock, [&picture] { return picture.after->written; });
        }
        if (png.empty()) {
            error = "it could not be encoded";
        } else {
            engine::AtomicFile::Write(picture.path, std::string(png.begin(), png.end()), &error);
        }
    } catch (const std::exception& failure) {
        // Told like any failed write: the picture must end, or quitting would wait for it.
        error = failure.what();
    }
    {
        const std::lock_guard lock(picture.mutex);
        picture.error = std::move(error);
        picture.written = true;
    }
    picture.done.notify_all();
}

// On the main thread, once the worker is done with the picture; a picture already told (when
// the app quit) is not told again.
void Tell(const std::shared_ptr<Picture>& picture) {
    if (std::erase(PicturesOnTheirWay(), picture) == 0) return;
    picture->after.reset();
    const auto& cache = picture->cache;
    const std::string character = std::to_string(picture->characterId);
    if (picture->error.empty()) {
        engine::Debug::Log(std::string(LessonWriteImageSaver::LogTag) + ": character " + character + " written to " + picture->path);
        return;
    }
    engine::Debug::LogError(std::string(LessonWriteImageSaver::LogTag) + ": the picture of character " + character +
                            " was not written: " + picture->error);
    // A later picture that failed leaves the earlier file of its slot; a first one leaves nothing.
    std::error_code ignored;
    if (cache && !std::filesystem::exists(picture->path, ignored))
        cache->SetFilePath(picture->characterId, CharacterCacheType::WriteImage, picture->slot, "");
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
    std::vector<std::string> paths;
    auto* storage = DataManagement::RuntimeDataManager::StorageData.get();
    auto* cache = DataManagement::RuntimeDataManager::CharacterCache();
    if (!storage || !cache) return paths;
    const auto& writings = step.CharacterWritings();
    for (std::size_t i = 0; i < writings.size(); ++i) {
        if (!writings[i]) continue;
        auto trail = TrailOf(*writings[i]);
        // A writing that played by itself, or was skipped, has nothing of the child's.
        if (trail.empty()) continue;
        auto picture = std::make_shared<Picture>();
        picture->trail = std::move(trail);
        picture->cache = storage->CharacterCache;
        picture->characterId = step.GetCurrentCharacterId(static_cast<int>(i));
        picture->slot = SlotFor(*cache, picture->characterId);
        picture->path = engine::Application::persistentDataPath() + "/" + Folder + "/" + ChildFolder() + "/" +
                        std::to_string(picture->characterId) + "_" + std::to_string(picture->slot) + ".png";
        cache->SetFilePath(picture->characterId, CharacterCacheType::WriteImage, picture->slot, picture->path);
        auto& onTheirWay = PicturesOnTheirWay();
        const auto earlier = std::find_if(onTheirWay.rbegin(), onTheirWay.rend(), [&picture](const auto& p) { return p->path == picture->path; });
        if (earlier != onTheirWay.rend()) picture->after = *earlier;
        onTheirWay.push_back(picture);
        paths.push_back(picture->path);
        if (!engine::MainThreadRunner::Current()) {
            // No frame loop to reply on (tools): written here and now.
            WritePicture(*picture);
            Tell(picture);
            continue;
        }
        engine::WorkerPool::Shared().PostAndReply([picture] { WritePicture(*picture); }, [picture] { Tell(picture); });
    }
    return paths;
}

void LessonWriteImageSaver::FinishPictures() {
    const auto pictures = PicturesOnTheirWay();
    for (const auto& picture : pictures) {
        {
            std::unique_lock lock(picture->mutex);
            picture->done.wait(lock, [&picture] { return picture->written; });
        }
        Tell(picture);
    }
}

void LessonWriteImageSaver::Awake() {
    TBBaseEventAggregator::GetEvent<Core::ActivityFinishEvent>().Subscribe(
        engine::Bind(this, &LessonWriteImageSaver::HandleActivityFinish));
}

void LessonWriteImageSaver::OnDestroy() {
    TBBaseEventAggregator::GetEvent<Core::ActivityFinishEvent>().Unsubscribe(
        engine::Bind(this, &LessonWriteImageSaver::HandleActivityFinish));
}

void LessonWriteImageSaver::OnApplicationQuit() { FinishPictures(); }

void LessonWriteImageSaver::HandleActivityFinish(Core::Activity* activity) {
    const auto* step = dynamic_cast<const WriteCharacterLesson*>(activity);
    if (step && step->ActivityShouldSaveWriteImage()) SaveWriteImages(*step);
}

}  // namespace TB::QL::Lesson
