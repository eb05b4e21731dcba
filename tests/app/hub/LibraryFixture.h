#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "../data/LearningDataFixture.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"

namespace TB::QL {

// A small curriculum and a child's progress in it. Phase 0 is weeks 1-2, phase 1 week 3:
//   week 1: lesson [1, 2, 3], a practice [1, 2] (not listed);
//   week 2: lesson [4, 5, 4, 6, 7, 20001, 9] (a repeat, a radical and an id the dictionary lacks);
//   week 3: comprehensive [10001, 8].
class LibraryFixture : public LearningDataFixture {
protected:
    void SetUp() override {
        LearningDataFixture::SetUp();
        std::vector<Character> characters;
        const char* names[] = {"一", "二", "三", "四", "五", "六", "七", "八"};
        for (int id = 1; id <= 8; ++id) characters.push_back(Make(id, names[id - 1], "yi-1"));
        characters.push_back(Make(10001, "天", "tia-1n"));
        characters.push_back(Make(20001, "亻", "re-2n"));
        WriteDictionary(characters);
        LessonConfigsContainer catalogue;
        auto add = [&](LessonType type, std::vector<int> ids, int chapter) {
            catalogue.lessonConfigs.emplace_back(static_cast<int>(catalogue.lessonConfigs.size()) + 1,
                                                 LessonInfo{type, 1, std::move(ids), "BGM_Lesson"},
                                                 std::vector<LessonConfigsAction>{}, chapter, std::vector<LessonConfigsTask>{}, 0);
        };
        add(LessonType::Lesson, {1, 2, 3}, 1);
        add(LessonType::Practice, {1, 2}, 1);
        add(LessonType::Lesson, {4, 5, 4, 6, 7, 20001, 9}, 2);
        add(LessonType::Comprehensive, {10001, 8}, 3);
        // Lesson ids 1-4; weeks from StartID / 7 + 1 for LessonCount / 7 weeks.
        catalogue.phaseConfigs = {{LessonPhase::Phase1, 1, 14, 1, 2}, {LessonPhase::Phase2, 15, 7, 15, 1}};
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
    }

    // The child's records: id to proficiency (0 leaves the character unlearnt), some marked important.
    static DataManagement::CharactersData& SetChild(const std::map<int, int>& proficiencies, const std::set<int>& important = {}) {
        using namespace DataManagement;
        auto data = std::make_shared<StorageData>();
        data->Character = std::make_shared<CharactersData>();
        for (const auto& [id, proficiency] : proficiencies)
            data->Character->characterDatas.emplace_back(id, proficiency, important.count(id) > 0, 1);
        data->MiniGame = std::make_shared<MiniGameScoreMap>();
        RuntimeDataManager::StorageData = data;
        return *data->Character;
    }

    // 1 unlearnt, 2 learnt, 3 and 7 error-prone, 4 and 8 mastered, 5 learnt, 6 unlearnt, 10001 learnt.
    static DataManagement::CharactersData& SetTypicalChild() {
        return SetChild({{2, 500}, {3, 150}, {4, 750}, {5, 450}, {7, 120}, {8, 800}, {10001, 600}});
    }
};

}  // namespace TB::QL
