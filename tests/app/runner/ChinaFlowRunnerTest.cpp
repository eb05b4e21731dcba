#include "RunnerFixture.h"

#ifdef QUILLORA_DEVBACKEND
#include <regex>

#include "TBFramework/TBAccount/UI/TBAccountStandInPanel.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {

using quillora_runner_test::DevBackendProcess;
using quillora_runner_test::QuilloraRunnerTest;

// The default run as a child's device has it: the China region against the development backend,
// in Chinese, headless, tapping into the hub as scripts/run does.
class ChinaFlowRunnerTest : public QuilloraRunnerTest {
protected:
    const std::filesystem::path content = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";
};

// An [Error] line means a fault: a healthy start into the hub, on the backend's own
// configuration, logs none.
TEST_F(ChinaFlowRunnerTest, AHealthyRunIntoTheHubLogsNoError) {
    const DevBackendProcess backend(content, root / "devbackend");
    std::string err;
    RunOnDevBackend(backend, {"--data-dir", (root / "data").string(), "--headless", "--stepped-clock", "--seconds", "20", "--ui-click",
                              "StartButton", "--dialog-answer", "no"},
                    err);
    ExpectInOrder(err, {"TBWeChatDataManager", "Popup image has been downloaded", "loader: FadeOutFinish (StartScene -> MainHub)"});
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.find("[Error]"), std::string::npos) << line;
}

// Two Latin-script words in a row, tags left out: an English phrase. A word alone (an ID, a
// name) or a number is not one.
std::string LatinPhrase(const std::string& richText) {
    static const std::regex tags("<[^>]*>");
    static const std::regex phrase("[A-Za-z]{2,}[ \\n,.;:!?'|&()-]+[A-Za-z]{2,}");
    const std::string plain = std::regex_replace(richText, tags, "");
    std::smatch found;
    return std::regex_search(plain, found, phrase) ? found.str() : std::string();
}

TEST_F(ChinaFlowRunnerTest, LatinPhrasesAreFoundOnlyWhereTheyAre) {
    EXPECT_EQ(LatinPhrase("<size=70><b>Your account</b></size>"), "Your account");
    EXPECT_EQ(LatinPhrase("Request code"), "Request code");
    for (const char* chinese : {"您的Tobrik账号已注销", "ID：2001", "+86137****7788", "<size=60>获取验证码</size>", "OK"})
        EXPECT_EQ(LatinPhrase(chinese), "") << chinese;
}

// The China journeys' account screens as they are drawn: sign-up, profiles, the deletion with
// its warning and its notice. Every text drawn on them is Chinese (a word such as an ID may stay).
TEST_F(ChinaFlowRunnerTest, TheAccountScreensOfTheChinaJourneysDrawNoEnglishPhrase) {
    const DevBackendProcess backend(content, root / "devbackend");
    std::set<std::string> screens;
    std::map<std::string, std::string> english;  // text -> the screen it was on
    int looked = 0;
    afterFrame = [&] {
        if (engine::Time::frameCount() % 10 != 0 || TB::Account::UI::TBAccountStandInPanel::OpenPanels().empty()) return;
        engine::render::RenderSystem::RenderFrame();
        for (const auto& drawn : engine::render::RenderSystem::renderer().drawnTexts()) {
            const auto* panel = drawn.text->gameObject()->GetComponentInParent<TB::Account::UI::TBAccountUIPanel>();
            if (!panel) continue;
            ++looked;
            screens.insert(panel->gameObject()->name());
            if (const std::string phrase = LatinPhrase(drawn.text->text()); !phrase.empty())
                english.emplace(drawn.text->text(), panel->gameObject()->name());
        }
    };
    std::string err;
    // The journeys open the account screens themselves: nothing taps the start scene.
    RunOnDevBackend(backend, {"--data-dir", (root / "data").string(), "--headless", "--stepped-clock", "--seconds", "90", "--ui-click",
                              "none", "--account-journey", "china-phone-signup:13700005566",
                              "--account-journey", "profiles", "--account-journey", "delete"},
                    err);
    afterFrame = nullptr;
    ExpectInOrder(err, {"TBAccountPanel: opens TBAccountUIPanelValidateMobileNumberCode",
                        "quillora: account journey: over"});
    EXPECT_GT(looked, 100) << "the screens were drawn";
    EXPECT_GE(screens.size(), 6u) << ::testing::PrintToString(screens);
    for (const auto& [text, screen] : english) ADD_FAILURE() << screen << " draws \"" << text << "\"";
}

}  // namespace

#endif
