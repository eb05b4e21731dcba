#include "ContentWordVoices.h"

#include <set>

#include "app/downloads/LessonAssetsPathUtil.h"

namespace QuilloraContent {

std::vector<ContentWordVoices::Voice> ContentWordVoices::Build(const TB::QL::LessonConfigsContainer& catalogue,
                                                               const TB::QL::CharacterDictionary& dictionary) {
    std::set<int> characters;
    for (const auto& lesson : catalogue.lessonConfigs)
        if (lesson.Chapter <= 1) characters.insert(lesson.MyLessonInfo.CharacterIDArray.begin(), lesson.MyLessonInfo.CharacterIDArray.end());
    std::set<int> words;
    for (const auto& character : dictionary.characters)
        if (characters.contains(character.ID)) words.insert(character.WordIDs.begin(), character.WordIDs.end());
    // The shipped lessons ask for their voices in the in-app package; the chapter's later lessons
    // (its challenge's review pages among them) in the chapter's pack, which holds none of its own.
    const std::string directories[] = {TB::QL::LessonAssetsPathUtil::GetWordVODirectory(1, true),
                                       TB::QL::LessonAssetsPathUtil::GetWordVODirectory(1, false)};
    std::vector<Voice> voices;
    for (const auto& word : dictionary.words) {
        if (!words.contains(word.ID)) continue;
        const std::string name = "QL_VO_" + word.WordName;
        for (const auto& directory : directories)
            voices.push_back({word.WordName, directory + "/" + name + ".asset", RecordFolder + name,
                              "{\"audioClips\": [\"" + std::string(RecordFolder) + "Clips/" + name + "\"]}\n"});
    }
    return voices;
}

}  // namespace QuilloraContent
