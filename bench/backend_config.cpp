// Parsing and dispatching a backend configuration answer of about 1 MB: the worker part (parse,
// re-prints, values built and queued) and the main-thread part (the queued stores and bus
// publications) separately, and the whole hand-over from the call to OnAllDataReceivedEvent.
// Targets (Release): under 15 ms in all, under 1 ms on the main thread. The checking scan that
// splits the answer into its members is printed against simdjson's DOM parse of the same text
// (Debian libsimdjson-dev, used by this benchmark only): it should be no slower.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "TBFramework/TBBase/DataFetch/TBModulesDataServices.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/Threading/TBBaseThreadManager.h"
#include "engine/text/Json.h"
#include "engine/text/JsonScan.h"
#include "engine/text/JsonWriter.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"

#include "RatioReporter.h"
#include "TempFolder.h"

namespace {

using namespace TB::Base;
using namespace TB::Base::EventAggregator;

// A plausible answer: game data, the nine module sections filled with lists of small records
// (texts, numbers, flags, nested objects), and the custom game data as one JSON text.
std::string GenerateAnswer(std::size_t targetBytes) {
    const char* sections[] = {"updaterData", "myCenterData", "crosspromotionData", "crosspromotion3Data", "accountData",
                              "wechatData", "referralData", "huaweiData", "parentsLockData"};
    const std::size_t perSection = targetBytes / 11;

    engine::JsonWriter writer;
    writer.BeginObject();
    writer.Key("code");
    writer.Int(0);
    writer.Key("msg");
    writer.String("");
    writer.Key("gameData");
    writer.BeginObject();
    writer.Key("countryCode");
    writer.String("CN");
    writer.Key("region");
    writer.String("China");
    writer.Key("regionsEndpoints");
    writer.BeginArray();
    for (const char* region : {"Global", "China"}) {
        writer.BeginObject();
        writer.Key("region");
        writer.String(region);
        writer.Key("url");
        writer.String("https://config.quillora.invalid/");
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("storeURL");
    writer.String("https://store.quillora.invalid/app");
    writer.Key("reviewMode");
    writer.Bool(false);
    writer.EndObject();

    for (const char* section : sections) {
        writer.Key(section);
        writer.BeginObject();
        writer.Key("cmsDataVersion");
        writer.String("2024-05-01");
        writer.Key("items");
        writer.BeginArray();
        const std::size_t start = writer.Text().size();
        for (int i = 0; writer.Text().size() - start < perSection; ++i) {
            writer.BeginObject();
            writer.Key("id");
            writer.Int(i);
            writer.Key("title");
            writer.String("汉字课 " + std::to_string(i) + " — lesson title");
            writer.Key("url");
            writer.String("https://cdn.quillora.invalid/items/" + std::to_string(i) + ".png");
            writer.Key("weight");
            writer.Double(i * 0.125 + 0.1);
            writer.Key("enabled");
            writer.Bool(i % 3 != 0);
            writer.Key("tags");
            writer.BeginArray();
            writer.String("a");
            writer.String("bc");
            writer.EndArray();
            writer.EndObject();
        }
        writer.EndArray();
        writer.EndObject();
    }

    std::string custom = "{\"lessons\":[";
    for (int i = 0; custom.size() < perSection; ++i) {
        if (i > 0) custom += ',';
        custom.append("{\"id\":\"L").append(std::to_string(i)).append("\",\"stars\":");
        custom.append(std::to_string(i % 5)).append("}");
    }
    custom += "]}";
    writer.Key("customGameData");
    writer.String(custom);
    writer.EndObject();
    return writer.TakeText();
}

// A world with the framework root and the thread manager, and listeners on every event.
class World {
public:
    World() {
        // The shipped content, so the framework reads its real runtime data; a scratch data folder.
        engine::StaticState::ResetAll();  // each run of a benchmark makes a new world
        engine::RuntimeOptions options;
        options.contentPath = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";
        options.dataPath = _data.path();
        _runtime = std::make_unique<engine::Runtime>(options);
        TBBase::Instance();
        TBBaseThreadManager::Initialize();
        _runtime->Step(1.0f / 60.0f);
        Listen<OnUpdaterReceiveDataEvent>();
        Listen<OnMyCenterDataReceivedEvent>();
        Listen<OnCPReceiveDataEvent>();
        Listen<OnCP3ReceiveDataEvent>();
        Listen<OnAccountReceiveDataEvent>();
        Listen<OnWeChatReceiveDataEvent>();
        Listen<OnReferralReceiveDataEvent>();
        Listen<OnHuaweiReceiveDataEvent>();
        Listen<OnParentsLockDataEvent>();
        Listen<OnCustomGameReceiveDataEvent>();
        TBBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Subscribe(
            OnAllDataReceivedEvent::EventAction([this] { ++allData; }));
    }

    ~World() {
        _runtime.reset();
        engine::StaticState::ResetAll();
    }

    void Step() { _runtime->Step(1.0f / 60.0f); }

    std::size_t received = 0;
    int allData = 0;

private:
    template <class TEvent>
    void Listen() {
        TBBaseEventAggregator::GetEvent<TEvent>().Subscribe(
            typename TEvent::EventAction([this](const std::string& text) { received += text.size(); }));
    }

    const bench::TempFolder _data{"quillora-bench-backend"};
    std::unique_ptr<engine::Runtime> _runtime;
};

const std::string& Answer() {
    static const std::string answer = GenerateAnswer(1 << 20);
    return answer;
}

void BM_BackendConfigWorkerPart(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        std::string answer = Answer();  // the fetcher hands its text over by moving it
        state.ResumeTiming();
        TBModulesDataServices::ParseAndQueueForModules(std::move(answer));
        state.PauseTiming();
        world.Step();  // drain, untimed
        state.ResumeTiming();
    }
    if (world.allData != static_cast<int>(state.iterations())) state.SkipWithError("not every answer was delivered");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Answer().size()));
}
BENCHMARK(BM_BackendConfigWorkerPart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BackendConfigMainThreadPart(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        TBModulesDataServices::ParseAndQueueForModules(Answer());
        state.ResumeTiming();
        world.Step();  // the frame that stores and publishes everything
    }
    if (world.allData != static_cast<int>(state.iterations())) state.SkipWithError("not every answer was delivered");
}
BENCHMARK(BM_BackendConfigMainThreadPart)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the hand-over to the last event, with the pool worker and the frame loop as in the app
// (frames stepped back to back; the frame pacing of the runner is not counted).
void BM_BackendConfigTotal(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        std::string answer = Answer();
        const int before = world.allData;
        state.ResumeTiming();
        TBModulesDataServices::ParseAndSendToModules(std::move(answer));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (world.allData == before) {
            if (std::chrono::steady_clock::now() > deadline) {
                state.SkipWithError("the answer was not delivered");
                break;
            }
            world.Step();
            std::this_thread::yield();
        }
    }
}
BENCHMARK(BM_BackendConfigTotal)->Unit(benchmark::kMillisecond)->UseRealTime();

// The scan the worker starts with: checks the whole answer and copies out each member the
// framework reads, in compact form.
void BM_BackendConfigScan(benchmark::State& state) {
    const std::string& answer = Answer();
    const char* keys[] = {TBModulesDataServices::GameDataKey,   "updaterData", "myCenterData", "crosspromotionData",
                          "crosspromotion3Data", "accountData", "wechatData",   "referralData", "huaweiData",
                          "parentsLockData",     "customGameData"};
    std::string members[std::size(keys)];
    const engine::JsonScan::MemberSink sink = [&](const std::string& key) -> std::string* {
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            if (key == keys[i]) return &members[i];
        }
        return nullptr;
    };
    for (auto _ : state) {
        const auto result = engine::JsonScan::ScanObjectMembers(answer, sink);
        if (!result.isObject || members[10].empty()) {
            state.SkipWithError("the answer did not scan");
            break;
        }
        benchmark::DoNotOptimize(members);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer.size()));
    bench::PerItem(state, "ns_per_answer", 1);
}
BENCHMARK(BM_BackendConfigScan)->Unit(benchmark::kMicrosecond);

// The peer: simdjson builds its DOM of the same answer (its parser reused, as it is meant to be).
void BM_SimdjsonDomParse(benchmark::State& state) {
    const simdjson::padded_string answer(Answer());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element document;
        if (parser.parse(answer).get(document) != simdjson::SUCCESS || !document.is_object()) {
            state.SkipWithError("simdjson refused the answer");
            break;
        }
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer.size()));
    bench::PerItem(state, "ns_per_answer", 1);
}
BENCHMARK(BM_SimdjsonDomParse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        reporter.Against("scan against simdjson's DOM parse", "BM_BackendConfigScan", "BM_SimdjsonDomParse",
                         "ns_per_answer", "1x");
    });
}
