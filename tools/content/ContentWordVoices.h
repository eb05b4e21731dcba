#pragma once

#include <string>
#include <vector>

#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"

namespace QuilloraContent {

// The spoken words of the lessons that ship with the app (the first chapter's): every word of
// their characters, in word id order. Each has a sound record under
// Resources/CharacterAssets/WordVOAssets/ that names its clip in Clips/ beside it, and the
// built-in catalogue names the record by the address the word's voice is asked for, so it
// needs no download. tools/soundgen/make-sounds speaks a clip for every record.
struct ContentWordVoices {
    struct Voice {
        std::string word;
        std::string key;     // "Assets/QLAssets/ResourcesAddressable/CharacterAssets/WordVOAssets/Lesson Pack In ipa/QL_VO_一一.asset"
        std::string record;  // "CharacterAssets/WordVOAssets/QL_VO_一一" (a resource path)
        std::string text;    // the record: {"audioClips": ["CharacterAssets/WordVOAssets/Clips/QL_VO_一一"]}
    };
    static std::vector<Voice> Build(const TB::QL::LessonConfigsContainer& catalogue, const TB::QL::CharacterDictionary& dictionary);

    static constexpr const char* RecordFolder = "CharacterAssets/WordVOAssets/";
};

}  // namespace QuilloraContent
