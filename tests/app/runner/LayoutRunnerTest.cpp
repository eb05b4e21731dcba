#include "RunnerFixture.h"

namespace {

using quillora_runner_test::DevBackendProcess;
using quillora_runner_test::QuilloraRunnerTest;

// The child's save a screen starts from.
enum class Child {
    New,       // a fresh install
    CameBack,  // two lessons learnt: past the tutorial, every hub button shows
    Feeding,   // six lessons learnt and Nubo waiting to be fed: the hub's bottom row is full
};

struct Screen {
    const char* name;
    std::vector<std::string> args;  // what brings the screen up, after the sizes
    Child child = Child::New;
    bool worldPieces = false;  // the screen's world has pieces a tap reaches
};

void WriteSave(const std::filesystem::path& data, Child child) {
    if (child == Child::New) return;
    const int lessonsDone = child == Child::CameBack ? 2 : 6;
    std::filesystem::create_directories(data);
    nlohmann::json save = {{"ParserVersion", 2}, {"KidID", "0"}, {"ProgressLessonID", lessonsDone + 1}};
    for (int id = 1; id <= 5 * lessonsDone; ++id)
        save["CharactersData"]["characterDatas"].push_back({{"characterID", id}, {"proficiency", 500}, {"isStrengthen", false}, {"dataVersion", 1}});
    for (int done = 1; done <= lessonsDone; ++done) save["LessonsData"]["lessonDatas"].push_back({{"ID", done}, {"state", 40}, {"LessonFinishTime", 0}});
    if (child == Child::Feeding) save["LessonTaskData"] = {{"FeedNuboLeftCount", 1}};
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

// Each screen a child or a parent meets, reached as scripts/run reaches it (the development
// backend's configuration, icons and accounts, the start scene's button into the hub), at the
// sizes the guides name: every button a tap reaches lies on the screen and wholly on its card, no
// two overlap and nothing drawn lies over one; no piece of the world a tap reaches lies under a
// button or crosses another; and a popup or a centre covers everything below it, the world and the
// framework's layout included.
TEST_P(LayoutRunnerTest, NothingCoversAButtonAndEachScreenCoversTheOneBelow) {
    const DevBackendProcess backend(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content", root / "devbackend");
    const auto data = root / "data";
    WriteSave(data, GetParam().screen.child);
    std::vector<std::string> args = {"--data-dir", data.string(), "--headless", "--stepped-clock", "--screen", GetParam().size,
                                     "--layout-check", "end"};
    args.insert(args.end(), GetParam().screen.args.begin(), GetParam().screen.args.end());
    std::string err;
    const std::string all = RunOnDevBackend(backend, args, err);
    const auto summary = all.find("layout: 0 problems among ");
    ASSERT_NE(summary, std::string::npos) << all.substr(all.find("layout: ") == std::string::npos ? 0 : all.find("layout: "));
    EXPECT_EQ(all.find("layout: 0 problems among 0 "), std::string::npos) << "the screen has buttons to check\n" << all.substr(summary);
    if (GetParam().screen.worldPieces) EXPECT_EQ(all.find(" and 0 pieces ", summary), std::string::npos) << "the world has pieces to check";
    EXPECT_EQ(all.find("was never tapped"), std::string::npos) << "the screen was reached\n" << all;
}

// The start scene shows the framework's layout (the cross-promotion panel, the news button) and
// hides it as the child goes on: in the hub the panel is gone, neither drawn nor tapped, and only
// the hub's own news button is back.
TEST_F(QuilloraRunnerTest, TheCrossPromotionPanelLeavesWithTheStartScene) {
    const DevBackendProcess backend(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content", root / "devbackend");
    std::string err;
    const std::string all = RunOnDevBackend(backend,
                                            {"--fresh-data-dir", "--headless", "--stepped-clock", "--seconds", "16", "--screen", "1280x800",
                                             "--dialog-answer", "no", "--ui-click", "StartButton", "--ui-dump", "500,end"},
                                            err);
    const auto start = all.find("quillora: UI at frame 500:");
    const auto end = all.find("quillora: UI at the end");
    ASSERT_NE(start, std::string::npos) << all;
    ASSERT_NE(end, std::string::npos) << all;
    const std::string startScene = all.substr(start, end - start), hub = all.substr(end);
    EXPECT_NE(startScene.find("CP3Panel(Clone)"), std::string::npos) << startScene;
    EXPECT_NE(startScene.find("NewsPageButton"), std::string::npos) << startScene;
    EXPECT_EQ(hub.find("CP3Panel(Clone)"), std::string::npos) << hub;
    EXPECT_NE(hub.find("NewsPageButton"), std::string::npos) << hub;
    ExpectInOrder(err, {"TBCrossPromotion3: Panel shown with its animation.", "quillora: start scene: GoToMainHubScene",
                        "TBCrossPromotion3: Panel hidden with its animation.", "quillora: hub: Main opened at "});
    EXPECT_EQ(all.find("TBCrossPromotion3: Panel shown", all.find("quillora: hub: Main opened at ")), std::string::npos)
        << "the hub shows its news button only";
}

// Test mode is the testers': the development backend offers its permission file only when asked
// (scripts/run --test-mode), so the app a child runs shows no testers' strip.
TEST_F(QuilloraRunnerTest, TheTestersStripShowsOnlyWhenTheBackendOffersTestMode) {
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered ? "offered" : "not offered");
        if (offered) engine::StaticState::ResetAll();  // a new process
        const std::vector<std::string> options = offered ? std::vector<std::string>{"--test-mode"} : std::vector<std::string>{};
        const DevBackendProcess backend(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content", root / (offered ? "offered" : "plain"), {},
                                        options);
        std::string err;
        const std::string all = RunOnDevBackend(backend,
                                                {"--fresh-data-dir", "--headless", "--stepped-clock", "--seconds", "16", "--dialog-answer",
                                                 "no", "--ui-click", "StartButton", "--ui-dump", "end"},
                                                err);
        const std::string hub = all.substr(std::min(all.size(), all.find("quillora: UI at the end")));
        EXPECT_EQ(hub.find("Test Mode") != std::string::npos, offered) << hub;
        EXPECT_EQ(err.find("TBBaseTestMode: Permission request failed.") != std::string::npos, !offered) << err;
    }
}

// "no" answers a fresh install's eye-protection question, "parent" the parental gate, "yes" the
// download dialogs.
const Screen StartScreen{"StartScene", {"--seconds", "9"}};
const Screen Gate{"ParentsGate", {"--seconds", "12", "--ui-click", "MyCenterButton"}};
const Screen Hub{"MainHub", {"--seconds", "16", "--dialog-answer", "no", "--ui-click", "StartButton"}};
const Screen PlayedHub{"MainHubOfAChildWhoCameBack", {"--seconds", "16", "--ui-click", "StartButton"}, Child::CameBack};
const Screen FullHub{"MainHubWithNuboToFeed", {"--seconds", "16", "--ui-click", "StartButton"}, Child::Feeding};
const Screen EyeProtection{"EyeProtectionQuestionOverTheHub", {"--seconds", "16", "--ui-click", "StartButton"}};
const Screen Library{"CharacterLibrary", {"--seconds", "18", "--ui-click", "StartButton,CharacterLibraryButton"}, Child::CameBack};
const Screen MiniGameMenu{"MiniGameMenu", {"--seconds", "22", "--dialog-answer", "yes,yes", "--ui-click", "StartButton,MiniGameButton"}, Child::Feeding};
const Screen LessonSelect{"LessonSelect", {"--seconds", "18", "--dialog-answer", "no", "--ui-click", "StartButton,LessonButton"}};
const Screen Lesson{"Lesson", {"--seconds", "24", "--dialog-answer", "no,yes,yes", "--ui-click", "StartButton,LessonButton,StartLessonButton"}, Child::New,
                    true};
// The gate over a lesson: the lesson's world (its mascots, the stroke to trace) lies under it.
const Screen GateOverALesson{"ParentsGateOverALesson",
                             {"--seconds", "24", "--dialog-answer", "no,yes,yes", "--ui-click", "StartButton,LessonButton,StartLessonButton",
                              "--console", "22:TBParentsLock.Show"}};
const Screen ParentsCenter{"ParentsCenter", {"--seconds", "20", "--dialog-answer", "no,parent", "--ui-click", "StartButton,MyCenterButton"}};
const Screen StudyCenterSettings{"StudyCenterSettings",
                                 {"--seconds", "28", "--dialog-answer", "parent", "--ui-click",
                                  "StartButton,StudyCenterButton,Page0/ConfirmButton,Page1/ConfirmButton,Page2/ConfirmButton,SettingsTab"},
                                 Child::CameBack};
const Screen StudyCenterStartPoint{"StudyCenterStartPoint",
                                   {"--seconds", "28", "--dialog-answer", "parent", "--ui-click",
                                    "StartButton,StudyCenterButton,Page0/ConfirmButton,Page1/ConfirmButton,Page2/ConfirmButton,StartPointTab"},
                                   Child::CameBack};
const Screen AccountWelcome{"AccountWelcome", {"--seconds", "25", "--dialog-answer", "no", "--account-journey", "answers:open Hub"}};
const Screen PhoneSignIn{"AccountPhoneSignIn",
                         {"--seconds", "28", "--dialog-answer", "no", "--account-journey", "answers:open Hub;TBAccountUIPanelWelcome LogInSignUp"}};
// Games whose answers are pieces of the world: the caterpillars' signs once ran under the back button.
const Screen Caterpillar{"Caterpillar",
                         {"--seconds", "20", "--dialog-answer", "no", "--scene", "LessonSelect", "--console",
                          "10:MiniGame.PlayTemplate MiniGame/GamePrefabs/MiniGame_Caterpillar"},
                         Child::New,
                         true};
const Screen Drawing{"Drawing",
                     {"--seconds", "20", "--dialog-answer", "no", "--scene", "LessonSelect", "--console",
                      "10:MiniGame.PlayTemplate MiniGame/GamePrefabs/MiniGame_Drawing"},
                     Child::New,
                     true};

std::vector<LayoutCase> Cases() {
    std::vector<LayoutCase> cases;
    for (const char* size : {"1280x800", "1920x1080"})
        for (const Screen& screen : {StartScreen, Gate, Hub, PlayedHub, FullHub, EyeProtection, Library, MiniGameMenu, LessonSelect, Lesson,
                                     GateOverALesson, ParentsCenter, StudyCenterSettings, StudyCenterStartPoint, AccountWelcome, PhoneSignIn,
                                     Caterpillar, Drawing})
            cases.push_back({screen, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutRunnerTest, ::testing::ValuesIn(Cases()), Name);

}  // namespace
