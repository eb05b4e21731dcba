#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/runner/AppRegistry.h"
#include "app/shell/Popup/AppPopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"

namespace TB::QL {
namespace {

using engine::GameObject;

// Every popup, panel and screen the app registers (every template of AppRegistry::RegisterPrefabs
// and every scene), drawn from the shipped content through the renderer the runner's screenshots
// use: each text it can show must stand out from what is drawn under it, a contrast ratio of at
// least 3:1 over its box. A text is looked at in the state that shows it: its object and those
// above it active, at full size and fully opaque; a text the code fills in when it shows is given
// a sample that fits its box. What a template lays out for portrait screens (under an object named
// "Portrait…") is looked at on a portrait screen, the rest on a landscape one.
class ReadableTextTest : public engine::testing::EngineTest {
protected:
    static constexpr float MinimumRatio = 3.0f;
    // Of a box's pixels, the share that must reach the ratio: the rest is the edges of what
    // lies under the glyphs (a card's rounded corner, a button's rim).
    static constexpr float ShareThatMustPass = 0.95f;
    static constexpr const char* Sample = "示例8";
    static constexpr const char* ShortSample = "8";
    static constexpr int Width = 960;
    static constexpr int Height = 540;

    void SetUp() override {
        EngineTest::SetUp();
        if (!engine::render::FontLibrary::Default()) GTEST_SKIP() << "no default font (fonts-noto-cjk) on this machine";
        // The shipped pictures.
        std::filesystem::remove_all(contentPath() / "Resources");
        std::filesystem::create_directory_symlink(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources",
                                                  contentPath() / "Resources");
        engine::Screen::SetResolution(Width, Height);
        engine::render::RenderSystem::Install(true);
        AppRegistry::FillAreaLinks();
        AppRegistry::RegisterScenes();
        AppRegistry::RegisterPrefabs();
    }

    // An object's place in the scene, from its root: the same in every build of a template.
    static std::string PathOf(const GameObject* go) {
        std::string path;
        for (const engine::Transform* t = go->transform(); t; t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }

    // Shows the text's object and everything above it up to (not including) `root`'s parent:
    // active, at full size and opaque.
    static void ShowChain(GameObject* go, const GameObject* root) {
        std::vector<GameObject*> chain;
        for (engine::Transform* t = go->transform(); t; t = t->parent()) {
            chain.push_back(t->gameObject());
            if (t->gameObject() == root) break;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            GameObject* link = *it;
            link->SetActive(true);
            const engine::Vector3 scale = link->transform()->localScale();
            if (scale.x == 0.0f || scale.y == 0.0f) link->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            if (auto* group = link->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1.0f);
        }
    }

    static double Luminance(double r, double g, double b) {
        auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    }

    // The share of the box's pixels at which the text, blended over what is drawn there,
    // reaches the ratio; and the ratio at the box's middle pixel, for the message.
    static double PassingShare(const engine::RenderTexture& under, const engine::render::SceneRenderer::DrawnText& drawn,
                               double& middleRatio) {
        const auto& box = drawn.box;
        int passing = 0, all = 0;
        const double a = std::clamp(static_cast<double>(drawn.color.a), 0.0, 1.0);
        for (int y = std::max(0, box.y0); y < std::min(under.height(), box.y1); ++y) {
            for (int x = std::max(0, box.x0); x < std::min(under.width(), box.x1); ++x) {
                const engine::Color32 p = under.GetPixel(x, y);
                const double br = p.r / 255.0, bg = p.g / 255.0, bb = p.b / 255.0;
                const double lb = Luminance(br, bg, bb);
                const double lt = Luminance(a * drawn.color.r + (1 - a) * br, a * drawn.color.g + (1 - a) * bg,
                                            a * drawn.color.b + (1 - a) * bb);
                const double ratio = (std::max(lb, lt) + 0.05) / (std::min(lb, lt) + 0.05);
                if (x == (box.x0 + box.x1) / 2 && y == (box.y0 + box.y1) / 2) middleRatio = ratio;
                ++all;
                if (ratio >= MinimumRatio) ++passing;
            }
        }
        return all ? static_cast<double>(passing) / all : 0.0;
    }

    // Builds one thing to look at (an instance or a scene) and answers its root objects.
    using Build = std::function<std::vector<GameObject*>()>;
    using TearDownBuild = std::function<void()>;

    // Every text `build` makes, each looked at in the state that shows it; failures name
    // `what` and the text's place.
    void CheckTexts(const std::string& what, const Build& build, const TearDownBuild& tearDown) {
        // The texts, grouped by what must be shown for them: one picture a group.
        std::map<std::string, std::vector<std::string>> groups;
        {
            const auto roots = build();
            for (GameObject* root : roots) {
                for (auto* text : root->GetComponentsInChildren<engine::ui::Text>(true)) {
                    if (!text->enabled()) continue;
                    std::string hidden;
                    for (engine::Transform* t = text->transform(); t; t = t->parent()) {
                        const engine::Vector3 scale = t->localScale();
                        auto* group = t->gameObject()->GetComponent<engine::ui::CanvasGroup>();
                        if (!t->gameObject()->activeSelf() || scale.x == 0.0f || scale.y == 0.0f || (group && group->alpha() < 1.0f))
                            hidden = PathOf(t->gameObject()) + "|" + hidden;
                        if (t->gameObject() == root) break;
                    }
                    const std::string place = PathOf(text->gameObject());
                    const bool portrait = place.find("/Portrait") != std::string::npos;
                    groups[(portrait ? "portrait:" : "landscape:") + hidden].push_back(place);
                }
            }
            tearDown();
        }
        for (const auto& [hidden, texts] : groups) {
            const auto roots = build();
            std::vector<engine::ui::Text*> shown;
            for (GameObject* root : roots) {
                for (auto* text : root->GetComponentsInChildren<engine::ui::Text>(true)) {
                    if (std::find(texts.begin(), texts.end(), PathOf(text->gameObject())) == texts.end()) continue;
                    if (!text->enabled()) continue;
                    ShowChain(text->gameObject(), root);
                    if (text->text().find_first_not_of(" \n") == std::string::npos) {
                        const bool roomy = text->rectTransform()->rect().width >= 3.5f * static_cast<float>(text->fontSize());
                        text->SetText(roomy ? Sample : ShortSample);
                    }
                    shown.push_back(text);
                }
            }
            const bool portrait = hidden.starts_with("portrait:");
            engine::Screen::SetResolution(portrait ? Height : Width, portrait ? Width : Height);
            engine::ui::UISystem::Update();
            auto& renderer = engine::render::RenderSystem::renderer();
            renderer.SetDrawTexts(false);
            const engine::RenderTexture& under = engine::render::RenderSystem::RenderFrame();
            renderer.SetDrawTexts(true);
            for (engine::ui::Text* text : shown) {
                const std::string place = PathOf(text->gameObject());
                SCOPED_TRACE(what + ": " + place + " \"" + text->text() + "\"");
                const auto& drawn = renderer.drawnTexts();
                const auto it = std::find_if(drawn.begin(), drawn.end(), [&](const auto& d) { return d.text == text; });
                ++_checked;
                if (it == drawn.end()) {
                    ADD_FAILURE() << "draws nothing on the screen";
                    continue;
                }
                double middle = 0.0;
                const double share = PassingShare(under, *it, middle);
                EXPECT_GE(share, ShareThatMustPass) << "only " << share * 100 << "% of its box reaches " << MinimumRatio
                                                    << ":1 (at its middle " << middle << ":1)";
            }
            tearDown();
        }
    }

    int _checked = 0;
};

TEST_F(ReadableTextTest, EveryTextOfEveryTemplateAndSceneStandsOutFromWhatIsUnderIt) {
    // Templates without a canvas of their own are shown as the popup stack shows them: on a
    // screen canvas of the app's reference size.
    GameObject* host = nullptr;
    GameObject* instance = nullptr;
    auto destroy = [&] {
        if (instance) engine::DestroyImmediate(instance);
        if (host) engine::DestroyImmediate(host);
        instance = host = nullptr;
        Step();
    };
    // Parts that only ever show inside their popup, whose own check covers them: alone they have
    // no card under them.
    const std::set<std::string> partsOfAWhole = {Common::Popup::AppPopupTemplates::UpdatePopupLineTemplate};
    for (const std::string& path : engine::Resources::PrefabPaths()) {
        if (partsOfAWhole.contains(path)) continue;
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        CheckTexts(path, [&]() -> std::vector<GameObject*> {
            instance = prefab->Instantiate();
            if (!instance) return {};
            if (!instance->GetComponentInChildren<engine::ui::Canvas>(true)) {
                engine::DestroyImmediate(instance);
                host = engine::ui::UIBuilder::CreateCanvas("Host", nullptr, nullptr, {1920.0f, 1080.0f}, 0.5f).gameObject();
                instance = prefab->Instantiate(host->transform());
            }
            RunFor(1.0f);  // awake, started and through its opening animation
            return {instance};
        }, destroy);
    }
    for (const std::string& name : engine::SceneManager::RegisteredNames()) {
        CheckTexts("scene " + name, [&]() -> std::vector<GameObject*> {
            engine::SceneManager::LoadScene(name);
            RunFor(1.0f);
            std::vector<GameObject*> roots;
            for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
                for (GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) roots.push_back(root);
            return roots;
        }, [&] {
            engine::SceneManager::LoadScene("Empty");
            Step();
        });
    }
    EXPECT_GT(_checked, 0);
}

}  // namespace
}  // namespace TB::QL
