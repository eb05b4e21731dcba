/*
 * Checks prefab files from both ends: objects written by PrefabWriter, loaded by ContentFiles and
 * built again must come out the same, and faulty files must be refused with an error naming the
 * file and the place in it. BuildEverything and ExpectEverything are a pair, one setting the
 * values and the other checking them, so a change to one needs the same change in the other. Write
 * turns a tree into text, which the tests store as a resource or compare with a second writing.
 * Other tests write their JSON by hand to cover ids, overrides, nesting, waking order and size
 * limits.
 */
#include "engine/serialization/PrefabFile.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/serialization/ContentLimits.h"
#include "engine/serialization/PrefabWriter.h"

#include "ContentTestTypes.h"

using engine::GameObject;
using engine::Vector3;

namespace content_test {
namespace {

using PrefabFileTest = ContentTest;

// A tree with every kind of field set away from its default, references inside it included.
GameObject* BuildEverything() {
    auto* root = GameObject::Create("Root");
    root->SetLayer(5);
    root->SetTag("Player");
    root->transform()->SetLocalPosition({1, 2, 3});
    root->transform()->SetLocalEulerAngles({0, 0, 90});
    root->transform()->SetLocalScale({2, 2, 1});
    auto* board = GameObject::Create("Board", root->transform());
    auto* panel = GameObject::CreateUI("Panel", board->transform());
    auto* rect = engine::RectTransform::Ensure(panel);
    rect->SetAnchors({0, 0}, {1, 0.5f});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({-20, 10});
    rect->SetAnchoredPosition({5, -7});
    panel->SetActive(false);

    auto* all = root->AddComponent<Everything>();
    all->flag = true;
    all->count = -42;
    // Too large for 32 bits, as the 200 below is too large for a signed byte: either would change
    // if it passed through a narrower type.
    all->big = 1234567890123;
    all->small = 200;
    // Neither 0.1 nor 1/3 has an exact binary form, and both fields are later compared with ==, so
    // the text must hold enough digits to give back the same value.
    all->ratio = 0.1f;
    all->precise = 1.0 / 3.0;
    all->text = "田字格 \"quoted\"";
    all->mood = Mood::Sleepy;
    all->v2 = {1.5f, -2};
    all->v3 = {1, 2, 3};
    all->v4 = {1, 2, 3, 4};
    all->turn = engine::Quaternion::Euler(10, 20, 30);
    all->color = {0.25f, 0.5f, 0.75f, 1};
    all->area = {1, 2, 30, 40};
    all->curve.keys = {{0, 0, 0, 1}, {1, 2, 1.5f, 0}};
    all->curve.postWrapMode = Wrap::PingPong;
    all->numbers = {3, 1, 4};
    // One step points at an object and one at nothing: an empty reference must come back empty.
    all->steps = {{"first", 1, board}, {"second", 2, nullptr}};
    all->maybe = 9;
    all->picture = engine::AssetRef::Resource("Pictures/Star");
    all->remote = engine::AssetRef::Address("Remote/Known");
    all->object = panel;
    all->place = board->transform();
    all->SetSecret(77);
    // The second Everything sits on a child and refers back to the first, which then refers to it:
    // neither can have its references filled in until both exist.
    auto* second = board->AddComponent<Everything>();
    second->count = 5;
    second->other = all;
    second->anyBehaviour = all;
    second->SetEnabled(false);
    all->other = second;
    panel->AddComponent<Plain>()->size = 3;
    return root;
}

// Starts from the given root and finds the rest by name, so a reference passes only if it leads
// into this same tree. The root's own name is not checked here; comparing the output of Write
// covers that. A failed ASSERT leaves this function but not the test that called it.
void ExpectEverything(GameObject* root) {
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 1));
    auto* board = root->transform()->Find("Board");
    auto* panelTransform = root->transform()->Find("Board/Panel");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(panelTransform, nullptr);
    const auto* rect = engine::RectTransform::Cast(panelTransform);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 0.5f));
    EXPECT_EQ(rect->pivot(), engine::Vector2(0, 1));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(-20, 10));
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(5, -7));
    EXPECT_FALSE(panelTransform->gameObject()->activeSelf());

    auto* all = root->GetComponent<Everything>();
    auto* second = board->gameObject()->GetComponent<Everything>();
    ASSERT_NE(all, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(all->flag);
    EXPECT_EQ(all->count, -42);
    EXPECT_EQ(all->big, 1234567890123);
    EXPECT_EQ(all->small, 200);
    EXPECT_EQ(all->ratio, 0.1f);
    EXPECT_EQ(all->precise, 1.0 / 3.0);
    EXPECT_EQ(all->text, "田字格 \"quoted\"");
    EXPECT_EQ(all->mood, Mood::Sleepy);
    EXPECT_EQ(all->v2, engine::Vector2(1.5f, -2));
    EXPECT_EQ(all->v3, Vector3(1, 2, 3));
    EXPECT_EQ(all->v4, engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(all->turn, engine::Quaternion::Euler(10, 20, 30));
    EXPECT_EQ(all->color, engine::Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(all->area, engine::Rect(1, 2, 30, 40));
    EXPECT_EQ(all->curve.keys, (std::vector<Key>{{0, 0, 0, 1}, {1, 2, 1.5f, 0}}));
    EXPECT_EQ(all->curve.preWrapMode, Wrap::ClampForever);
    EXPECT_EQ(all->curve.postWrapMode, Wrap::PingPong);
    EXPECT_EQ(all->numbers, (std::vector<int>{3, 1, 4}));
    ASSERT_EQ(all->steps.size(), 2u);
    EXPECT_EQ(all->steps[0].label, "first");
    EXPECT_EQ(all->steps[0].target.get(), board->gameObject());
    EXPECT_EQ(all->steps[1].count, 2);
    EXPECT_FALSE(all->steps[1].target);
    EXPECT_EQ(all->maybe, 9);
    EXPECT_EQ(all->picture, engine::AssetRef::Resource("Pictures/Star"));
    EXPECT_EQ(all->remote, engine::AssetRef::Address("Remote/Known"));
    EXPECT_EQ(all->object, panelTransform->gameObject());
    EXPECT_EQ(all->place.get(), board);
    EXPECT_EQ(all->other.get(), second);
    EXPECT_EQ(all->secret(), 77);
    EXPECT_EQ(second->count, 5);
    EXPECT_EQ(second->other.get(), all);
    EXPECT_EQ(second->anyBehaviour, all);
    EXPECT_FALSE(second->enabled());
    EXPECT_TRUE(all->enabled());
    auto* plain = panelTransform->gameObject()->GetComponent<Plain>();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->size, 3);
}

// An error here fails the test without stopping it; the text is returned either way, so the caller
// may go on with an incomplete one.
std::string Write(const GameObject& root) {
    engine::ContentErrors errors;
    std::string text = engine::PrefabWriter::WritePrefab(root, errors);
    EXPECT_TRUE(errors.empty()) << errors.ToString();
    return text;
}

class Other : public engine::Component {
public:
    ENGINE_FIELDS()
};

// Two layers claiming one name or one type: the first registration stands, and a type refused
// for its name leaves no trace under its own.
TEST_F(PrefabFileTest, ANameOrTypeRegisteredTwiceIsRefusedAndTheFirstStands) {
    // Plain has been in the registry since SetUp. The first call brings a new type under a taken
    // name, the second a taken type under a new name, so each of the two refusals has its own
    // message.
    engine::TypeRegistry::Register<Other>("Plain");
    engine::TypeRegistry::Register<Plain>("Simple");
    EXPECT_EQ(log().Count(engine::LogType::Error, "the name 'Plain' is registered already"), 1) << log().Dump();
    EXPECT_EQ(log().Count(engine::LogType::Error, "is registered already, as 'Plain'; 'Simple' is refused"), 1) << log().Dump();
    EXPECT_EQ(engine::TypeRegistry::Find("Plain")->type(), typeid(Plain));
    EXPECT_EQ(engine::TypeRegistry::Find("Simple"), nullptr);
    EXPECT_EQ(engine::TypeRegistry::Find(typeid(Other)), nullptr);
    EXPECT_EQ(engine::TypeRegistry::Find("Everything")->fieldName(0), "flag");

    engine::TypeRegistry::Register<Other>("Other");
    EXPECT_EQ(engine::TypeRegistry::Find(typeid(Other))->name(), "Other");
}

TEST_F(PrefabFileTest, EveryKindOfFieldGoesThroughAFileAndBackUnchanged) {
    GameObject* original = BuildEverything();
    // Checked before writing, so a failure after loading points at the file and not at the tree it
    // was made from.
    ExpectEverything(original);
    const std::string text = Write(*original);
    WriteResource("Test/Everything.prefab.json", text);

    engine::ContentErrors errors;
    auto file = engine::ContentFiles::LoadPrefab("Test/Everything", &errors);
    ASSERT_NE(file, nullptr) << errors.ToString();
    EXPECT_EQ(file->file(), "Resources/Test/Everything.prefab.json");
    // Root, Board and Panel; then two Everythings and one Plain. Transforms and the panel's
    // RectTransform are not counted as components.
    EXPECT_EQ(file->objectCount(), 3);
    EXPECT_EQ(file->componentCount(), 3);
    GameObject* instance = file->Instantiate();
    EXPECT_EQ(instance->name(), "Root(Clone)");
    // Instantiate adds "(Clone)" to the name, which the text comparison below would report as a
    // difference.
    instance->SetName("Root");
    ExpectEverything(instance);
    // Writing the instance must give the same text character for character, which also catches a
    // written difference that ExpectEverything doesn't look at.
    EXPECT_EQ(Write(*instance), text);
}

TEST_F(PrefabFileTest, AnInstanceCopiedKeepsEveryFieldAndItsReferencesPointIntoTheCopy) {
    WriteResource("Test/Everything.prefab.json", Write(*BuildEverything()));
    auto file = engine::ContentFiles::LoadPrefab("Test/Everything");
    ASSERT_NE(file, nullptr);
    // Build keeps the name Root from the file, so the copy alone has to be renamed before the
    // texts are compared.
    GameObject* instance = file->Build();
    GameObject* copy = engine::Instantiate(instance);
    copy->SetName("Root");
    // References are compared with the objects found under the copy: one still leading into the
    // instance would fail.
    ExpectEverything(copy);
    EXPECT_EQ(Write(*copy), Write(*instance));
}

// What it found when it woke.
class Witness : public engine::Behaviour {
public:
    engine::Ref<Everything> watched;
    // -1 until Awake runs, then 1 if the reference was set and 0 if it was empty.
    int seen = -1;
    int seenThroughReference = -1;

protected:
    // Reads the reference and a field behind it at once, because by the time the test looks, the
    // loading is finished and the state at the moment of waking can no longer be observed.
    void Awake() override {
        seen = watched ? 1 : 0;
        seenThroughReference = watched ? watched->count : -1;
    }

private:
    // The two results are left out, so a file can't set them: what they hold comes from Awake.
    ENGINE_FIELDS(watched)
};

TEST_F(PrefabFileTest, NoComponentWakesBeforeEveryFieldIsInPlace) {
    engine::TypeRegistry::Register<Witness>("Witness");
    // The Witness comes first and refers ahead to id 2. Waking it before its reference is filled
    // in would leave seen at 0, and waking it before the other component's fields are set would
    // give a count of 0 instead of 11.
    WriteResource("Test/Woken.prefab.json", R"({"root": {"name": "Root", "components": [
        {"type": "Witness", "fields": {"watched": 2}},
        {"type": "Everything", "id": 2, "fields": {"count": 11}}]}})");
    auto file = engine::ContentFiles::LoadPrefab("Test/Woken");
    ASSERT_NE(file, nullptr);
    auto* witness = file->Instantiate()->GetComponent<Witness>();
    EXPECT_EQ(witness->seen, 1);
    EXPECT_EQ(witness->seenThroughReference, 11);
}

TEST_F(PrefabFileTest, NestedPrefabsTakeTheirOverridesAndKeepTheirOwnReferencesInsideEachInstance) {
    // Ids are local to a file. Here 1 is the board, 2 the cell, and 3 and 4 its two Everythings,
    // so the first one's object field refers to the root of the board it belongs to.
    WriteResource("Test/Board.prefab.json", R"({"root": {"id": 1, "name": "Board", "children": [
        {"id": 2, "name": "Cell", "components": [
            {"type": "Everything", "id": 3, "fields": {"count": 1, "object": 1, "text": "cell"}},
            {"type": "Everything", "id": 4, "fields": {"count": 100}}]}]}})");
    // The same numbers mean other things here: 1 is the sector, 2 and 3 the two boards, 4 the
    // Marker's Everything. An override's place of 1 therefore leads to the sector's transform, and
    // its other of 4 to the Marker, not to the second Everything on the cell. Everything.count
    // changes the first component of that type, Everything[1].count the second, counting from 0.
    // GameObject.active addresses the cell itself, and a path without a child name, such as
    // Transform.scale, the root of the nested prefab.
    WriteResource("Test/Sector.prefab.json", R"({"root": {"id": 1, "name": "Sector", "children": [
        {"id": 2, "prefab": "Test/Board", "name": "Left", "transform": {"position": [-3, 0, 0]}, "overrides": [
            {"path": "Cell/Everything.count", "value": 5},
            {"path": "Cell/Everything[1].count", "value": 200},
            {"path": "Cell/Everything.place", "value": 1},
            {"path": "Cell/Everything.other", "value": 4},
            {"path": "Cell/GameObject.active", "value": false},
            {"path": "Transform.scale", "value": [2, 2, 2]}]},
        {"id": 3, "prefab": "Test/Board", "name": "Right"},
        {"name": "Marker", "components": [{"type": "Everything", "id": 4, "fields": {"object": 3}}]}]}})");

    engine::ContentErrors errors;
    auto file = engine::ContentFiles::LoadPrefab("Test/Sector", &errors);
    ASSERT_NE(file, nullptr) << errors.ToString();
    GameObject* sector = file->Build();
    auto* left = sector->transform()->Find("Left");
    auto* right = sector->transform()->Find("Right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->localPosition(), Vector3(-3, 0, 0));
    EXPECT_EQ(left->localScale(), Vector3(2, 2, 2));
    const auto leftCells = left->Find("Cell")->gameObject()->GetComponents<Everything>();
    const auto rightCells = right->Find("Cell")->gameObject()->GetComponents<Everything>();
    ASSERT_EQ(leftCells.size(), 2u);
    ASSERT_EQ(rightCells.size(), 2u);
    EXPECT_FALSE(left->Find("Cell")->gameObject()->activeSelf());
    EXPECT_TRUE(right->Find("Cell")->gameObject()->activeSelf());
    EXPECT_EQ(leftCells[0]->count, 5);
    EXPECT_EQ(leftCells[1]->count, 200);
    // Left's overrides must not reach Right, though both come from the same nested file.
    EXPECT_EQ(rightCells[0]->count, 1);
    EXPECT_EQ(leftCells[0]->text, "cell");
    // Ids inside the board name the board's own objects, in each instance.
    EXPECT_EQ(leftCells[0]->object, left->gameObject());
    EXPECT_EQ(rightCells[0]->object, right->gameObject());
    // An override's ids are the outer file's.
    EXPECT_EQ(leftCells[0]->place.get(), sector->transform());
    auto* marker = sector->transform()->Find("Marker")->gameObject()->GetComponent<Everything>();
    EXPECT_EQ(leftCells[0]->other.get(), marker);
    EXPECT_EQ(marker->object, right->gameObject());
    EXPECT_FALSE(rightCells[0]->other);
}

TEST_F(PrefabFileTest, ResourcesLoadPrefabFindsTheFilesBesideTheRegisteredBuildersAndKeepsTheParsedForm) {
    // Test/Coded has both a registered builder and a file, with different names in them, so the
    // name of the instance shows which one was used: the builder wins.
    engine::Resources::RegisterPrefab("Test/Coded", [](engine::Transform* parent) { return GameObject::Create("Coded", parent); });
    WriteResource("Test/Filed.prefab.json", R"({"root": {"name": "Filed", "components": [{"type": "Plain", "fields": {"size": 4}}]}})");
    WriteResource("Test/Coded.prefab.json", R"({"root": {"name": "FromTheFile"}})");

    const engine::Prefab* coded = engine::Resources::LoadPrefab("Test/Coded");
    ASSERT_NE(coded, nullptr);
    EXPECT_EQ(coded->Instantiate()->name(), "Coded(Clone)");
    const engine::Prefab* filed = engine::Resources::LoadPrefab("Test/Filed");
    ASSERT_NE(filed, nullptr);
    // The same pointer on the second call shows that the prefab is kept and not made anew.
    EXPECT_EQ(engine::Resources::LoadPrefab("Test/Filed"), filed);
    EXPECT_EQ(engine::Resources::LoadPrefab("Test/Missing"), nullptr);

    // The file is read once: later instances come from what was parsed.
    std::filesystem::remove(contentPath() / "Resources/Test/Filed.prefab.json");
    GameObject* first = filed->Instantiate();
    GameObject* second = filed->Instantiate();
    EXPECT_EQ(first->name(), "Filed(Clone)");
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetComponent<Plain>()->size, 4);
}

// One case of the table: the contents of the file and the start of the message expected for it,
// without the file name in front.
struct BrokenFile {
    const char* text;
    const char* error;
};

class PrefabFileErrorTest : public ContentTest, public ::testing::WithParamInterface<BrokenFile> {};

// Each broken file, as Lesson/Lesson_12-3.prefab.json, and the one error it gives.
const BrokenFile BrokenFiles[] = {
    {R"({"root": {"name": "Root", "children": [{"name": "Board", "components": [{"type": "Everything", "fields": {"count": "three"}}]}]}})",
     "/Root/Board/Everything.count: expected an integer"},
    {R"({"root": {"name": "Root", "components": [{"type": "Everything", "fields": {"ratio": true}}]}})",
     "/Root/Everything.ratio: expected a number"},
    {R"({"root": {"name": "Root", "components": [{"type": "Everything", "fields": {"small": 300}}]}})",
     "/Root/Everything.small: expected an integer from 0 to 255"},
    {R"({"root": {"name": "Root", "components": [{"type": "Everything", "fields": {"mood": "Grumpy"}}]}})",
     "/Root/Everything.mood: expected one of: Calm, Eager, Sleepy"},
    {R"({"root": {"name": "Root", "components": [{"type": "Everything", "fields": {"v3": [1, 2]}}]}})",
     "/Root/Everything.v3: expected an array of 3 numbers"},
    {R"({"root": {"name": "Root", "components": [{"type": "Everything", "fields": {"steps": [{}, {"count": 1.5}]}}]}})",
     "/Root/Everything.steps[1].count: expected an integer"},
    {R"({"root": {"name": "Root", "components": [{"type": "Everything", "fields": {"curve": {"keys": [{"tangent": 1}]}}}]}})",
     "/Root/Everything.curve.keys[0].tangent: unknown field"},
    {R"({"root": {"name": "Root", "components": [{"type": "Everything", "fields": {"colour": [1, 1, 1, 1]}}]}})",
     "/Root/Everything.colour: unknown field (Everything has: flag, count, big, small, ratio, precise, text, mood, v2, "
     "v3, v4, turn, color, area, curve, numbers, steps, maybe, picture, remote, object, place, other, anyBehaviour, _secret)"},
    {R"({"root": {"name": "Root", "components": [{"type": "Sparkle"}]}})", "/Root/Sparkle: unknown component type"},
    {R"({"root": {"name": "Root", "components": [{"type": "Everything", "fields": {"object": 9}}]}})",
     "/Root/Everything.object: no object or component has the id 9"},
    {R"({"root": {"name": "Root", "components": [{"type": "Everything", "id": 2, "fields": {"place": 2}}]}})",
     "/Root/Everything.place: the id 2 is a component (Everything), not a Transform"},
    {R"({"root": {"id": 1, "name": "Root", "components": [{"type": "Plain", "id": 2}, {"type": "Everything", "fields": {"other": 2}}]}})",
     "/Root/Everything.other: the id 2 is a Plain, not a Everything"},
    {R"({"root": {"id": 1, "name": "Root", "components": [{"type": "Everything", "fields": {"other": 1}}]}})",
     "/Root/Everything.other: the id 1 is an object (/Root), not a Everything"},
    {R"({"root": {"id": 1, "name": "Root", "children": [{"id": 1, "name": "Again"}]}})",
     "/Root/Again.id: the id 1 is used twice (first by /Root)"},
    {R"({"root": {"name": "Root", "components": [{"type": "Everything", "fields": {"picture": {"resource": "Pictures/Moon"}}}]}})",
     "/Root/Everything.picture: there is no resource 'Pictures/Moon'"},
    {R"({"root": {"name": "Root", "components": [{"type": "Everything", "fields": {"remote": {"address": "Remote/Gone"}}}]}})",
     "/Root/Everything.remote: no content has the address 'Remote/Gone'"},
    {R"({"root": {"name": "Root", "components": [{"type": "Plain", "enabled": false}]}})",
     "/Root/Plain.enabled: Plain is not a behaviour and cannot be switched off"},
    {R"({"root": {"name": "Root", "colour": "red"}})",
     "/Root.colour: unknown key (expected one of: id, name, active, layer, tag, transform, rectTransform, components, children)"},
    {R"({"root": {"name": "Root", "transform": {"position": [0, 0, "up"]}}})",
     "/Root.transform.position: expected an array of 3 numbers"},
    {R"({"root": {"name": "Root", "layer": 40}})", "/Root.layer: expected a layer from 0 to 31"},
    {R"({"root": {"name": ""}})", "/?: expected a \"name\": a text of one character or more"},
    {R"({})", "\"root\" is missing"},
    {R"({"root": {"name": "Root"})", "not a JSON text"},
    {R"({"root": {"name": "Root", "children": [{"prefab": "Lesson/Nowhere"}]}})",
     "/Root/Nowhere.prefab: the nested prefab 'Lesson/Nowhere' cannot be used: there is no file Resources/Lesson/Nowhere.prefab.json"},
    {R"({"root": {"name": "Root", "children": [{"prefab": "Lesson/Lesson_12-3"}]}})",
     "/Root/Lesson_12-3.prefab: the nested prefab 'Lesson/Lesson_12-3' cannot be used: a cycle of nested prefabs: "
     "Resources/Lesson/Lesson_12-3.prefab.json → Resources/Lesson/Lesson_12-3.prefab.json"},
};

TEST_P(PrefabFileErrorTest, TheErrorNamesTheFileAndThePlaceAndNothingIsBuilt) {
    // The name is part of the cases: the last one nests Lesson/Lesson_12-3, which is the very file
    // being loaded, and so makes a cycle.
    WriteResource("Lesson/Lesson_12-3.prefab.json", GetParam().text);
    const int before = runtime().gameObjectCount();
    engine::ContentErrors errors;
    EXPECT_EQ(engine::ContentFiles::LoadPrefab("Lesson/Lesson_12-3", &errors), nullptr);
    // Exactly one: a fault must not bring on further errors, so a new entry in the table has to
    // hold a single fault.
    ASSERT_EQ(errors.count(), 1) << errors.ToString();
    // Matched from the start, so the file name and the place are fixed while a message may go on
    // past the expected text.
    EXPECT_THAT(errors.kept()[0].ToString(),
                ::testing::StartsWith(std::string("Resources/Lesson/Lesson_12-3.prefab.json: ") + GetParam().error));
    // Goes through the other way in, which is given no error list. The error has to be in the log
    // once after both loads, not once for each.
    EXPECT_EQ(engine::Resources::LoadPrefab("Lesson/Lesson_12-3"), nullptr);
    EXPECT_EQ(runtime().gameObjectCount(), before);
    EXPECT_EQ(log().Count(engine::LogType::Error, GetParam().error), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefabFileErrorTest, ::testing::ValuesIn(BrokenFiles));

TEST_F(PrefabFileTest, AFileReportsEveryErrorItHoldsAndAnOuterFileThoseOfItsNestedOnes) {
    // Two faults in one component: reading has to go on after the first to find the second.
    WriteResource("Test/Inner.prefab.json", R"({"root": {"name": "Inner", "components": [
        {"type": "Everything", "fields": {"count": "x", "flag": 1}}]}})");
    // Has no fault of its own, yet can't be loaded because the prefab it nests can't; it adds an
    // error at the place of the nesting, besides those that name the inner file.
    WriteResource("Test/Outer.prefab.json", R"({"root": {"name": "Outer", "children": [{"prefab": "Test/Inner"}]}})");
    engine::ContentErrors errors;
    EXPECT_EQ(engine::ContentFiles::LoadPrefab("Test/Outer", &errors), nullptr);
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr("Resources/Test/Inner.prefab.json: /Inner/Everything.count: expected an integer"));
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr("Resources/Test/Inner.prefab.json: /Inner/Everything.flag: expected true or false"));
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr(
        "Resources/Test/Outer.prefab.json: /Outer/Inner.prefab: the nested prefab 'Test/Inner' cannot be used: it cannot be honoured"));
}

TEST_F(PrefabFileTest, OverridesThatNameNothingAreRefused) {
    WriteResource("Test/Board.prefab.json", R"({"root": {"name": "Board", "children": [
        {"name": "Cell", "components": [{"type": "Everything"}]}]}})");
    // Six overrides, each with a different fault: a missing child, a component the cell doesn't
    // have, a misspelt field, a value of the wrong type, an unknown id, and a path without a
    // component or field. The misspelling cuont is the case itself and has to stay.
    WriteResource("Test/Sector.prefab.json", R"({"root": {"name": "Sector", "children": [
        {"prefab": "Test/Board", "name": "Left", "overrides": [
            {"path": "Row/Everything.count", "value": 1},
            {"path": "Cell/Plain.size", "value": 1},
            {"path": "Cell/Everything.cuont", "value": 1},
            {"path": "Cell/Everything.count", "value": "one"},
            {"path": "Cell/Everything.object", "value": 12},
            {"path": "Cell", "value": 1}]}]}})");
    engine::ContentErrors errors;
    EXPECT_EQ(engine::ContentFiles::LoadPrefab("Test/Sector", &errors), nullptr);
    const std::string file = "Resources/Test/Sector.prefab.json: ";
    // A path that leads to no component is reported at the override, by its index. Once the
    // component is found, as with overrides 2 to 4, the error names the field's place in the tree
    // instead. Either way the file named is the outer one, where the override stands.
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr(file + "/Sector/Left.overrides[0].path: no object 'Row' under /Sector/Left"));
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr(file + "/Sector/Left.overrides[1].path: no Plain on /Sector/Left/Cell"));
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr(file + "/Sector/Left/Cell/Everything.cuont: unknown field"));
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr(file + "/Sector/Left/Cell/Everything.count: expected an integer"));
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr(file + "/Sector/Left/Cell/Everything.object: no object or component has the id 12"));
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr(file + "/Sector/Left.overrides[5].path: expected \"Child/Component.field\""));
}

TEST_F(PrefabFileTest, FilesPastTheLimitsAreRefusedBeforeTheyAreBuilt) {
    std::string deep = R"({"name": "Leaf"})";
    // Starts at 0 and includes the limit, so with the 128 named in the message the leaf gets 129
    // objects wrapped around it, one inside the other.
    for (int i = 0; i <= engine::ContentLimits::MaxTreeDepth; ++i) deep = R"({"name": "Level", "children": [)" + deep + "]}";
    WriteResource("Test/Deep.prefab.json", R"({"root": )" + deep + "}");
    engine::ContentErrors errors;
    EXPECT_EQ(engine::ContentFiles::LoadPrefab("Test/Deep", &errors), nullptr);
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr("children nest deeper than 128 levels"));

    // A thousand objects, a hundred and one times over.
    std::string wide = R"({"root": {"name": "Wide", "children": [)";
    // 999 cells, as the root is the thousandth object. The comma goes before each cell but the
    // first, which keeps the list valid JSON.
    for (int i = 0; i < 999; ++i) wide += std::string(i ? "," : "") + R"({"name": "Cell"})";
    WriteResource("Test/Wide.prefab.json", wide + "]}}");
    std::string many = R"({"root": {"name": "Many", "children": [)";
    // 101 × 1000 objects and the root of Many are 101001, past the 100000 allowed, though the file
    // itself is short: the count has to include what the nested prefabs bring.
    for (int i = 0; i < 101; ++i) many += std::string(i ? "," : "") + R"({"prefab": "Test/Wide"})";
    WriteResource("Test/Many.prefab.json", many + "]}}");
    // Within the limit alone, so the refusal of Many comes from the sum.
    EXPECT_NE(engine::ContentFiles::LoadPrefab("Test/Wide"), nullptr);
    // Emptied so that the next check sees the errors of its own load and not those of the file
    // before.
    errors = {};
    EXPECT_EQ(engine::ContentFiles::LoadPrefab("Test/Many", &errors), nullptr);
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr("more than 100000 objects, nested prefabs included"));

    // The name alone has as many characters as the limit has bytes; the JSON around it takes the
    // file over.
    WriteResource("Test/Huge.prefab.json", R"({"root": {"name": ")" + std::string(engine::ContentLimits::MaxFileBytes, 'x') + R"("}})");
    errors = {};
    EXPECT_EQ(engine::ContentFiles::LoadPrefab("Test/Huge", &errors), nullptr);
    EXPECT_THAT(errors.ToString(), ::testing::HasSubstr("Resources/Test/Huge.prefab.json: the file is larger than 16777216 bytes"));
}

}  // namespace
}  // namespace content_test
