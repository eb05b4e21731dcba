#include "engine/vector/SvgReadAhead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/threading/WorkerPool.h"
#include "engine/vector/SvgPicture.h"
#include "engine/vector/VectorRenderer.h"

namespace engine::vector {
namespace {

constexpr const char* Badge = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30">
  <rect x="2" y="2" width="36" height="26" rx="6" fill="#fff4e0" stroke="#f2c48a" stroke-width="3"/>
  <path d="M8 22C12 6 28 6 32 22Z" fill="#7ac" fill-rule="evenodd"/></svg>)";
constexpr const char* Broken = R"(<svg viewBox="0 0 10 10"><path d="M0 0 Q"/></svg>)";

// Many stroked curves: long enough to read that a take can meet it half read.
std::string Scribble() {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 400">)";
    for (int i = 0; i < 300; ++i)
        svg += "<path d=\"M" + std::to_string(i) + " 10C" + std::to_string(i + 40) + " 90 " + std::to_string(300 - i) +
               " 200 " + std::to_string(i) + " 390\" fill=\"none\" stroke=\"#36c\" stroke-width=\"2\" stroke-dasharray=\"5 3\"/>";
    return svg + "</svg>";
}

void ExpectSamePicture(const VectorGraphic& taken, const VectorGraphic& read) {
    EXPECT_EQ(taken.name(), read.name());
    EXPECT_EQ(taken.rect(), read.rect());
    EXPECT_EQ(taken.pixelsPerUnit(), read.pixelsPerUnit());
    EXPECT_EQ(taken.pivot(), read.pivot());
    EXPECT_EQ(taken.mesh().vertices, read.mesh().vertices);
    EXPECT_EQ(taken.mesh().colors, read.mesh().colors);
    EXPECT_EQ(taken.mesh().triangles, read.mesh().triangles);
}

// One worker kept busy until released, so what is queued behind it waits unstarted.
class HeldPool {
public:
    HeldPool() {
        pool.Post([this] {
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return open; });
        });
    }
    ~HeldPool() { Release(); }
    void Release() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        released.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;

public:
    WorkerPool pool{1};  // last, so it is gone before what its held task waits on
};

bool WaitDone(const SvgReadAhead& batch) {
    for (int i = 0; i < 5000 && !batch.IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return batch.IsDone();
}

class SvgReadAheadTest : public testing::EngineTest {
protected:
    // The picture an object wakes with, its document given in the field.
    static std::shared_ptr<const VectorGraphic> Wake(const std::string& name, const std::string& document, float pixelsPerUnit = 100) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        auto* picture = go->AddComponent<SvgPicture>();
        picture->svg = document;
        picture->pixelsPerUnit = pixelsPerUnit;
        go->SetActive(true);
        const auto* renderer = go->GetComponent<VectorRenderer>();
        return renderer ? renderer->vectorGraphics() : nullptr;
    }
};

// Read ahead, waiting or half read, the picture is the one reading it on the spot gives.
TEST_F(SvgReadAheadTest, APictureTakenAheadIsTheOneReadOnTheSpot) {
    const std::string scribble = Scribble();
    SvgImportSettings scaled;
    scaled.pixelsPerUnit = 20;
    struct Case {
        const char* what;
        std::string document;
        SvgImportSettings settings;
        bool wait;
    };
    for (const Case& c : {Case{"read before it is asked for", Badge, {}, true}, Case{"at another scale", Badge, scaled, true},
                          Case{"asked for at once", scribble, {}, false}, Case{"long, asked for while it is read", scribble, scaled, false}}) {
        SvgReadAhead batch;
        batch.Queue(c.document, c.settings);
        if (c.wait) {
            ASSERT_TRUE(WaitDone(batch)) << c.what;
        } else {
            // Most likely started and not finished: the take then waits for the worker.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        const auto taken = SvgReadAhead::Take(c.document, c.settings, "Board");
        const auto read = SvgDocument::Load(c.document, "Board", nullptr, c.settings);
        ASSERT_TRUE(read) << c.what;
        if (!taken) {
            EXPECT_FALSE(c.wait) << c.what << ": only a document not started yet is left to the caller";
            continue;
        }
        ExpectSamePicture(*taken, *read);
        EXPECT_TRUE(batch.IsDone()) << c.what;
    }
}

TEST_F(SvgReadAheadTest, ADocumentNotStartedIsLeftToTheCallerAndNeverReadByTheWorker) {
    HeldPool held;
    SvgReadAhead batch(held.pool);
    batch.Queue(Badge);
    EXPECT_FALSE(batch.IsDone());
    const auto woken = Wake("Card", Badge);
    ASSERT_TRUE(woken) << "the picture reads its document itself";
    ExpectSamePicture(*woken, *SvgDocument::Load(Badge, "Card"));
    EXPECT_TRUE(batch.IsDone()) << "taken over, the worker has nothing left to do";
    held.Release();
    EXPECT_EQ(SvgReadAhead::Take(Badge, {}, "Card"), nullptr);
}

// A read document serves every picture of it, each under its own name, while a batch that
// queued it lives; other settings are another document.
TEST_F(SvgReadAheadTest, AReadDocumentServesEveryPictureOfItWhileABatchThatQueuedItLives) {
    auto first = std::make_unique<SvgReadAhead>();
    first->Queue(Badge);
    first->Queue(Badge);
    EXPECT_EQ(first->queued(), 2);
    ASSERT_TRUE(WaitDone(*first));
    SvgImportSettings other;
    other.pixelsPerUnit = 50;
    EXPECT_EQ(SvgReadAhead::Take(Badge, other, "Other"), nullptr);
    std::vector<std::shared_ptr<VectorGraphic>> cards;
    for (const char* name : {"Card", "Card(Clone)", "Card(Clone)"}) {
        cards.push_back(SvgReadAhead::Take(Badge, {}, name));
        ASSERT_TRUE(cards.back()) << name;
        EXPECT_EQ(cards.back()->name(), name);
    }
    EXPECT_NE(cards[1], cards[2]) << "each picture has its own";

    SvgReadAhead second;
    second.Queue(Badge);
    first.reset();
    EXPECT_TRUE(SvgReadAhead::Take(Badge, {}, "Kept")) << "the second batch keeps it";
}

TEST_F(SvgReadAheadTest, AGoneBatchLeavesItsDocumentsToTheirPictures) {
    {
        SvgReadAhead batch;
        batch.Queue(Badge);
        ASSERT_TRUE(WaitDone(batch));
    }
    EXPECT_EQ(SvgReadAhead::Take(Badge, {}, "Late"), nullptr);
    HeldPool held;
    {
        SvgReadAhead unread(held.pool);
        unread.Queue(Badge);
    }
    held.Release();
    EXPECT_EQ(SvgReadAhead::Take(Badge, {}, "Late"), nullptr);
}

// A document that cannot be read is read again by its picture, which logs why, as always.
TEST_F(SvgReadAheadTest, ABrokenDocumentReadAheadIsLoggedByItsPictureAsWithout) {
    SvgReadAhead batch;
    batch.Queue(Broken);
    ASSERT_TRUE(WaitDone(batch));
    EXPECT_EQ(Wake("Cracked", Broken), nullptr);
    std::string reason;
    EXPECT_FALSE(SvgDocument::Load(Broken, "Cracked", &reason));
    EXPECT_EQ(log().Count("SvgPicture: the picture of 'Cracked' cannot be drawn: " + reason), 1);
}

}  // namespace
}  // namespace engine::vector
