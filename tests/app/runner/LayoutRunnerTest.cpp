#include "RunnerFixture.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

struct Screen {
    const char* name;
    std::vector<std::string> args;  // what brings the screen up, after the sizes and the seconds
    int lessonsDone = 0;            // the child's save has this many lessons learnt (0: a new child)
    bool worldPieces = false;       // the screen's world has pieces a tap reaches
};

// A child who has learnt the first lessons and comes back: past the tutorial, every hub button shows.
void WritePlayedSave(const std::filesystem::path& data, int lessonsDone) {
    std::filesystem::create_directories(data);
    nlohmann::json save = {{"ParserVersion", 2}, {"KidID", "0"}, {"ProgressLessonID", lessonsDone + 1}};
    for (int id = 1; id <= 5 * lessonsDone; ++id)
        save["CharactersData"]["characterDatas"].push_back({{"characterID", id}, {"proficiency", 500}, {"isStrengthen", false}, {"dataVersion", 1}});
    for (int done = 1; done <= lessonsDone; ++done) save["LessonsData"]["lessonDatas"].push_back({{"ID", done}, {"state", 40}, {"LessonFinishTime", 0}});
    std::ofstream(data / "SaveData0.json") << save.dump();
}

struct LayoutCase {
    Screen screen;
    const char* size;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.screen.name << " at " << c.size; }

std::string Name(const ::testing::TestParamInfo<LayoutCase>& info) {
    std::string name = std::string(info.param.screen.name) + "At" + info.param.size;
    std::replace(name.begin(), name.end(), 'x', 'X');
    return name;
}

class LayoutRunnerTest : public QuilloraRunnerTest, public ::testing::WithParamInterface<LayoutCase> {};

// Each screen a child meets, at the sizes the guides name: every button a tap reaches lies on the
// screen and wholly on its card, and no two of them overlap; no piece of the world a tap reaches
// lies under a button or crosses another. The backend's configuration is served
// as the development backend serves it, so the gate is the one scripts/run shows (the arithmetic
// keypad, whose last row once hung below its card).
TEST_P(LayoutRunnerTest, EveryTappableButtonLiesOnTheScreenAndItsCardAndNoneOverlap) {
    const auto config = engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Backend" / "config.json");
    engine::testing::LoopbackServer http;
    http.server().Get("/", [&](const httplib::Request&, httplib::Response& response) { response.set_content(config, "application/json"); });
    http.Start();
    std::vector<std::string> args = {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--data-dir", (root / "data").string(),
                                     "--settings", WriteBackendSettings(http.Url("/?")), "--headless", "--stepped-clock",
                                     "--screen", GetParam().size, "--dialog-answer", "no", "--layout-check", "end"};
    args.insert(args.end(), GetParam().screen.args.begin(), GetParam().screen.args.end());
    if (GetParam().screen.lessonsDone > 0) WritePlayedSave(root / "data", GetParam().screen.lessonsDone);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run(args), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    const auto summary = out.find("layout: 0 problems among ");
    ASSERT_NE(summary, std::string::npos) << out;
    EXPECT_EQ(out.find("layout: 0 problems among 0 "), std::string::npos) << "the screen has buttons to check\n" << out;
    if (GetParam().screen.worldPieces) EXPECT_EQ(out.find(" and 0 pieces "), std::string::npos) << "the world has pieces to check\n" << out;
}

const Screen StartScreen{"StartScene", {"--seconds", "12"}};
const Screen Gate{"ParentsGate", {"--seconds", "14", "--ui-click", "MyCenterButton"}};
const Screen Hub{"MainHub", {"--seconds", "14", "--scene", "MainHub"}};
const Screen PlayedHub{"MainHubOfAChildWhoCameBack", {"--seconds", "14", "--scene", "MainHub"}, 2};
const Screen Library{"CharacterLibrary", {"--seconds", "16", "--console", "12:CharacterLibrary.Open"}};
const Screen LessonSelect{"LessonSelect", {"--seconds", "14", "--scene", "LessonSelect"}};
// Games whose answers are pieces of the world: the caterpillars' signs once ran under the back button.
const Screen Caterpillar{"Caterpillar",
                         {"--seconds", "20", "--scene", "LessonSelect", "--console", "10:MiniGame.PlayTemplate MiniGame/GamePrefabs/MiniGame_Caterpillar"},
                         0,
                         true};
const Screen Drawing{"Drawing",
                     {"--seconds", "20", "--scene", "LessonSelect", "--console", "10:MiniGame.PlayTemplate MiniGame/GamePrefabs/MiniGame_Drawing"},
                     0,
                     true};

std::vector<LayoutCase> Cases() {
    std::vector<LayoutCase> cases;
    for (const char* size : {"1280x800", "1920x1080"})
        for (const Screen& screen : {StartScreen, Gate, Hub, PlayedHub, Library, LessonSelect, Caterpillar, Drawing}) cases.push_back({screen, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutRunnerTest, ::testing::ValuesIn(Cases()), Name);

}  // namespace
