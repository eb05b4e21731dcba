/*
 * Writes prefab and scene JSON under the test's content path, then loads the scenes by name
 * through SceneManager and inspects the resulting objects. One test covers a valid file next to a
 * scene registered in code, the other a file with a field of the wrong type. Loads are followed by
 * a Step() before the active scene and its objects are checked.
 */
#include "engine/serialization/SceneFile.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include "ContentTestTypes.h"

using engine::GameObject;

namespace content_test {
namespace {

class SceneFileTest : public ContentTest {
protected:
    void WriteScene(const std::string& name, const std::string& text) {
        const auto path = contentPath() / "Scenes" / (name + ".scene.json");
        // The stream doesn't create missing folders, so they have to exist before it opens the
        // file.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the text is flushed and the file closed by the end of this
        // statement, before a test loads the scene.
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(SceneFileTest, ASceneFileLoadsBesideTheCodeBuiltScenesWithItsObjectsAndPrefabInstances) {
    WriteResource("Test/Board.prefab.json", R"({"root": {"name": "Board", "components": [{"type": "Plain", "fields": {"size": 2}}]}})");
    // The Teacher's "object": 2 refers to the root with id 2, which is declared after it, so the
    // reference has to resolve forwards. The override replaces the prefab's size 2 with 8.
    WriteScene("Classroom", R"({"roots": [
        {"id": 1, "name": "Teacher", "components": [{"type": "Everything", "fields": {"object": 2, "count": 3}}]},
        {"id": 2, "prefab": "Test/Board", "name": "Blackboard", "overrides": [{"path": "Plain.size", "value": 8}]},
        {"name": "Hidden", "active": false}]})");
    engine::SceneManager::Register("Coded", [](engine::Scene) { GameObject::Create("FromCode"); });

    EXPECT_TRUE(engine::SceneManager::IsRegistered("Classroom"));
    engine::SceneManager::LoadScene("Classroom");
    Step();
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    EXPECT_EQ(scene.name(), "Classroom");
    const auto roots = scene.GetRootGameObjects();
    // An assertion that stops the test, because the lines below index the roots up to 2.
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0]->name(), "Teacher");
    EXPECT_EQ(roots[1]->name(), "Blackboard");
    EXPECT_FALSE(roots[2]->activeSelf());
    auto* teacher = roots[0]->GetComponent<Everything>();
    EXPECT_EQ(teacher->object, roots[1]);
    EXPECT_EQ(teacher->count, 3);
    EXPECT_EQ(roots[1]->GetComponent<Plain>()->size, 8);

    // Additive loading keeps Classroom's objects, so both FromCode and Teacher are found
    // afterwards.
    engine::SceneManager::LoadScene("Coded", engine::LoadSceneMode::Additive);
    Step();
    EXPECT_NE(GameObject::Find("FromCode"), nullptr);
    EXPECT_NE(GameObject::Find("Teacher"), nullptr);
}

TEST_F(SceneFileTest, ABrokenSceneFileIsRefusedWithItsErrorsAndNothingLoads) {
    // An array stands where count takes an integer; the rest of the scene is well formed, so the
    // logged path leads to this one field.
    WriteScene("Broken", R"({"roots": [{"name": "Teacher", "components": [{"type": "Everything", "fields": {"count": []}}]}]})");
    // Gives the test a known active scene, which must still be active after the refused load.
    engine::SceneManager::Register("Start", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Start");
    Step();
    EXPECT_FALSE(engine::SceneManager::LoadSceneAsync("Broken").IsValid());
    Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Start");
    EXPECT_EQ(GameObject::Find("Teacher"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Scenes/Broken.scene.json: /Teacher/Everything.count: expected an integer"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Scene 'Broken' couldn't be loaded"));
}

}  // namespace
}  // namespace content_test
