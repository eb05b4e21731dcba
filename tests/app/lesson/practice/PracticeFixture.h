#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../KitFixture.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/practice/DecorationShape.h"
#include "engine/testing/FileText.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::testing {

// A plain red square, for the cakes' faces and the decorations.
inline constexpr const char* FaceSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill="#e8474c"/></svg>)";

// The kit's lesson scene with a dictionary of five characters (ids 1 to 5) and a child who has
// learnt them all at proficiency 500, so that right and wrong marks show in the proficiency.
class PracticeTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        WriteResource("CharacterAssets/VowelToneEncodeTable.json",
                      engine::testing::FileText(std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/CharacterAssets/VowelToneEncodeTable.json"));
        CharacterDictionary dictionary;
        const char* names[] = {"一", "二", "三", "十", "人"};
        const char* pinyins[] = {"yi-1", "e-4r", "sa-1n", "shi-2", "re-2n"};
        for (int id = 1; id <= 5; ++id)
            dictionary.characters.emplace_back(id, names[id - 1], names[id - 1], pinyins[id - 1], 2, names[id - 1], std::vector<int>{},
                                               std::vector<int>{});
        WriteResource("CharacterAssets/CharacterDictionary.json", engine::Json::ToJson(dictionary));
        auto data = std::make_shared<DataManagement::StorageData>();
        data->Character = std::make_shared<DataManagement::CharactersData>();
        for (int id = 1; id <= 5; ++id) data->Character->characterDatas.push_back({id, 500, false, 0});
        DataManagement::RuntimeDataManager::StorageData = data;
        LessonActivityLog::OnLogLine().Add([this](const std::string& line) { lines.push_back(line); });
    }

    int Lines(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    bool HasLine(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    static int Proficiency(int id) {
        int value = 0;
        DataManagement::RuntimeDataManager::CurrentCharactersData()->GetProficiency(id, value);
        return value;
    }

    static std::vector<Character> Group(std::vector<int> ids) {
        std::vector<Character> group;
        for (int id : ids) {
            const Character* c = nullptr;
            CharacterDictionary::GetCharacter(id, c);
            group.push_back(c ? *c : Character{});
        }
        return group;
    }

    // A finger carries the piece along its own height to above `nozzle`, lowers it until its
    // nozzle (a unit under it) stands there, so it touches nothing else on the way, holds it for
    // `seconds`, lifts it and lets go.
    void HoldOver(engine::Component* piece, engine::Vector3 nozzle, float seconds) {
        const engine::Vector3 from = piece->transform()->position();
        const engine::Vector3 above(nozzle.x, from.y, from.z), over = nozzle + engine::Vector3(0, 1, 0);
        Down(0, from);
        Step();
        for (const auto& [a, b] : {std::pair{from, above}, std::pair{above, over}})
            for (int i = 1; i <= 10; ++i) {
                Move(0, a + (b - a) * (static_cast<float>(i) / 10));
                Step();
            }
        RunFor(seconds);
        for (int i = 1; i <= 10; ++i) {
            Move(0, over + (above - over) * (static_cast<float>(i) / 10));
            Step();
        }
        Up(0);
        RunFor(0.4f);
    }

    // A finger picks the piece up, carries it to `to` over ten frames and lets go.
    void Carry(engine::Component* piece, engine::Vector3 to) {
        const engine::Vector3 from = piece->transform()->position();
        Down(0, from);
        Step();
        for (int i = 1; i <= 10; ++i) {
            Move(0, from + (to - from) * (static_cast<float>(i) / 10));
            Step();
        }
        Up(0);
        Step();
    }

    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Step();
    }

    // Gives the game the group of characters 1 to 5 (or `group`), initialises and starts it;
    // `finished` tells when it ends.
    template <typename Game>
    Game* Begin(Game* game, const std::vector<int>& group = {1, 2, 3, 4, 5}) {
        game->SetCharacterGroup(Group(group));
        game->InitializeActivity();
        game->StartActivity([this](Core::IActivity*) { finished = true; });
        return game;
    }

    // A decorated cake or candy at (0, -2), its zone 2 x 2, with its hidden decoration template.
    template <typename Decorated>
    Decorated* MakeDecorated(const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({0, -2, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
        auto* decorated = go->AddComponent<Decorated>();
        auto* templ = engine::GameObject::Create("Template", go->transform());
        templ->AddComponent<Practise::DecorationShape>();
        templ->SetActive(false);
        decorated->decorationPrefab = templ;
        decorated->decortaionRoot = engine::GameObject::Create("Root", go->transform())->transform();
        return decorated;
    }

    // The character ids of pieces or targets, in their order.
    template <typename List>
    static std::vector<int> Ids(const List& list) {
        std::vector<int> ids;
        for (const auto& piece : list) ids.push_back(piece->charID);
        return ids;
    }

    bool finished = false;
    std::vector<std::string> lines;  // the activities' log lines
    static constexpr int Right = 575;  // 500 after a right mark
    static constexpr int Wrong = 450;  // 500 after a wrong mark
};

}  // namespace TB::QL::Lesson::testing
