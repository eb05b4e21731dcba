#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ContentActivities.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/MiniGameUnlockConfigs.h"

namespace QuilloraContent {

// The prefab files of the sample content and the remote catalogue, made from the lesson
// catalogue, the mini-game list and the characters (all made from the character list):
//
//   Resources/Lesson/LessonSectors/Common/{CharacterCard,TapTarget}.prefab.json
//                                              the parts every sector nests
//   Lesson/LessonSectors/Lesson/Lesson_<index>/Lesson_<index>-<sector>.prefab.json
//   Lesson/LessonSectors/Comprehensive/Comprehensive_<index>/Comprehensive_<index>-<sector>.prefab.json
//                                              one sector per character of a lesson, with its
//                                              activity manager and steps
//   MiniGame/<game>/<game>Round.prefab.json  one round of each mini-game
//
// The first chapter's sectors and the mini-game rounds are built in (under Resources); the
// sectors of every later chapter go into that chapter's bundle ("lesson-pack-02", label
// "Lesson Pack 02") under Remote/, listed with their keys in Remote/catalog.json, beside the
// packs every downloadable lesson needs: "lesson-common" (the lesson backgrounds,
// Lesson/Background/<type>, ContentBackgrounds; the package rules name Beach_01 for it),
// "lesson-animals" (every mascot, Lesson/Animals/<type>, ContentMascots) and "minigames"
// (MiniGame/GamePrefabs/MiniGame_<game> of every game that does not ship with the app). The
// built-in catalogue Resources/ContentCatalog.json names the shipped sectors by the same keys,
// so that asking for them finds them on disk, and the sound records of the shipped lessons'
// words (ContentWordVoices). The same input always gives the same bytes.
struct ContentPrefabs {
    // Path in the content folder ("Resources/..." or "Remote/...") → bytes.
    std::map<std::string, std::string> files;

    // `pictures`: the pictures the content has, which the kit's steps show (ContentActivities).
    static ContentPrefabs Build(const TB::QL::LessonConfigsContainer& catalogue, const TB::QL::MiniGameUnlockConfigs& miniGames,
                                const TB::QL::CharacterDictionary& dictionary, const ContentActivities::PictureNames& pictures = {});
    // Writes the files under `contentRoot`, replacing the generated folders of an earlier run.
    // Throws on a write failure.
    void Write(const std::filesystem::path& contentRoot) const;

    // Where addressable keys start.
    static constexpr const char* AddressRoot = "Assets/QLAssets/ResourcesAddressable/";
};

}  // namespace QuilloraContent
