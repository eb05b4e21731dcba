#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ContentSources.h"
#include "app/data/SVGCharacterData.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/MiniGameUnlockConfigs.h"
#include "app/data/VowelToneEncodeTable.h"
#include "engine/text/Json.h"

namespace QuilloraContent {

// A chapter of the lesson sequence: four lessons of five characters (each a text of its
// characters) and the comprehensive lesson's characters.
struct SequenceChapter {
    std::vector<std::string> lessons;
    std::string comprehensive;
};
ENGINE_JSON_RECORD(SequenceChapter, lessons, comprehensive)

struct SequenceUnlock {
    int lesson = 0;
    std::string miniGame;
};
ENGINE_JSON_RECORD(SequenceUnlock, lesson, miniGame)

// The chosen character list: chapters in teaching order, groups of look-alike characters (each a
// text), the lessons whose completion unlocks a mini-game, and the lessons with grade reading.
struct CharacterSequence {
    std::string name;
    std::vector<SequenceChapter> chapters;
    std::vector<std::string> similar;
    std::vector<SequenceUnlock> unlocks;
    std::vector<int> gradeReading;
};
ENGINE_JSON_RECORD(CharacterSequence, name, chapters, similar, unlocks, gradeReading)

struct BuildOptions {
    // Every character the stroke package has, not only the sequence's.
    bool full = false;
    int wordsPerCharacter = 3;
};

struct BuiltContent {
    TB::QL::CharacterDictionary dictionary;
    std::vector<TB::QL::SVGCharacter::SVGCharacterData> glyphs;
    TB::QL::LessonConfigsContainer catalogue;
    TB::QL::MiniGameUnlockConfigs miniGames;
    TB::QL::VowelToneEncodeTable vowels;
    std::vector<std::string> warnings;
};

// The stored pinyin of a tone-marked syllable: "yī" gives "yi-1", "lǜ" "lv-4", "de" "de".
std::string ToStoredPinyin(const std::string& toneMarked);

// Throws std::runtime_error with a clear message when the sequence names a character the stroke
// package lacks, or the sequence is malformed.
BuiltContent Build(const CharacterSequence& sequence, const HanziWriterData& strokes, const UnihanData& unihan,
                   const CedictWords& words, const BuildOptions& options);

struct SourceNotes {
    std::string strokePackageVersion;
    std::string unihanVersion;
    std::string dictionaryPackageVersion;
    std::filesystem::path strokeLicence;
};

// Writes the resources under `resources` (the content's Resources folder), replacing the glyph
// files of an earlier run. Throws on a write failure.
void Write(const BuiltContent& content, const std::filesystem::path& resources, const SourceNotes& notes, bool pretty);

}  // namespace QuilloraContent
