#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace QuilloraContent {

// The modularized lesson of the sample: its one sector (a flow controller over a main flow with
// the choose-path board and a sub-flow template behind the loading screen: the radical step, the
// chosen character flashed and spoken, and the mini-reading book of its sentences), the board, and the configuration assets (the lesson's rows and
// board pictures, one assets record per character), each with its addressable key.
struct ContentModularized {
    using Json = nlohmann::ordered_json;
    static constexpr const char* SectorPath = "Lesson/LessonSectors/LessonModularized/General/LessonModularizedSector";
    static constexpr const char* BoardPath = "Lesson/LessonSectors/LessonModularized/General/Activity(ChoosePath_Default)";
    static constexpr const char* EndingPath = "Lesson/LessonSectors/LessonModularized/General/EndingSeries_Default";
    static constexpr const char* IntroPath = "Lesson/LessonSectors/LessonModularized/General/Activity(Intro_Default)";
    // World places of the warm-up's answers and of the ending's boxes.
    static constexpr float AnswerX[3] = {-4.0f, 0.0f, 4.0f};
    static constexpr float AnswerY = -0.5f;
    static constexpr float EndingBoxX[3] = {-3.6f, 3.6f, 0.0f};
    // The photo review's content.
    static constexpr const char* ReviewPath = "Lesson/LessonSectors/LessonModularized/General/ModularizedReview(Photo)";
    // The connect-cards activity of a sub flow, and the board's places: the card column's top and
    // bottom, the row of word halves and its half width (board units; the board stands at the origin).
    static constexpr const char* ConnectPath = "Lesson/LessonSectors/LessonModularized/General/Activity(ConnectCards)";
    static constexpr float ConnectTop = 3.4f, ConnectBottom = -1.6f, ConnectRowY = -4.2f, ConnectRowHalfWidth = 4.4f;
    // Whether a character's sub flow plays the connect cards: one whose few words fit one column.
    static bool HasConnect(const std::string& character);
    // World places of the board's books: the first row's y, and the spacing the board uses.
    static constexpr float BookY = 0.5f;
    // World heights of a sentence page's text with its blanks, and of its row of cards.
    static constexpr float SentenceY = 0.6f;
    static constexpr float CardY = -2.6f;

    // A page of a character's mini reading.
    struct Sentence {
        std::string text;
        std::vector<std::string> items;
        std::vector<std::string> jams;
    };
    static std::vector<Sentence> Sentences(const std::string& character);
    // A character's warm-up: its word, the picture that answers it and two that do not.
    struct WarmUpData {
        std::string word;
        std::string right;
        std::vector<std::string> wrong;
    };
    static WarmUpData WarmUp(const std::string& character);
    // A character's recorded voices (clips by tools/soundgen/make-sounds, named "QL_VO_Modularized_"
    // and the character and what they say): the warm-up's six (question, answer, word, then the
    // right picture's and the two wrong ones') and one per sentence; empty names for a character
    // whose voices were not recorded.
    struct VoiceNames {
        std::vector<std::string> warmUp;
        std::vector<std::string> sentences;
    };
    static VoiceNames Voices(const std::string& character);
    // The word a reviewed character's photo shows.
    static std::string ReviewWord(const std::string& character);

    struct File {
        std::string path;  // the resource path
        std::string key;   // the addressable key it is found by
        std::string text;
    };
    // A voice record of a reviewed word, built in under the address the lesson asks for it by.
    struct Voice {
        std::string key;
        std::string record;  // a resource path
        std::string text;    // the record; empty when an existing record is named
    };
    // The word voices (the shipped records) and descriptions (none yet: silent records) of the review.
    static std::vector<Voice> ReviewVoices(const std::vector<std::string>& characters);

    // The sounds the lessons' configurations lend their flows (clips by tools/soundgen/make-sounds),
    // listed in one sound list.
    static constexpr const char* SoundListPath = "Sounds/Lists/ModularizedSounds";
    static constexpr const char* Sounds[] = {"Books_PageTurn"};
    struct ResourceFile {
        std::string path;  // under the content folder ("Resources/...")
        std::string text;
    };
    // The teaching-module tester sector, and the folder of the teaching modules it tries (each
    // named "TeachingModule_" and its character).
    static constexpr const char* TesterPath = "Lesson/LessonSectors/ModularizedLesson/TeachingModuleTester";
    static constexpr const char* TeachingModuleFolder = "Lesson/LessonSectors/ModularizedLesson/TeachingModules/";
    static constexpr const char* TeachingModulePrefix = "TeachingModule_";
    // The built-in files beside the lessons' own: the sound records and their list, the tester and
    // a teaching module for each of `characters` (the modularized lessons').
    static std::vector<ResourceFile> Resources(const std::vector<std::string>& characters);

    // The main flow (intro, board, ending; ids 10 to 16) and the loading screen (ids 61 to 63),
    // for other sectors that run a main flow of their own.
    static Json MainFlowObject();
    // A picture component of an SVG document, a rounded square of `size` world units, and a glyph
    // `size` units wide that the flows give its character.
    static Json PictureComponent(const std::string& svg, float pixelsPerUnit, int order);
    static Json SquarePicture(float size, const char* rim, const char* face, int order);
    static Json GlyphCreator(float size, int order, int id);
    static Json LoadingScreenObject();

    // `ids` and `characters`: the lesson's characters in board order; `pictures` the content's pictures.
    static std::vector<File> Build(int lessonIndex, const std::vector<int>& ids, const std::vector<std::string>& characters,
                                   const std::set<std::string>& pictures);
};

}  // namespace QuilloraContent
