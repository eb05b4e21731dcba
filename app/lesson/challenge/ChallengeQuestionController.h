#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/data/Character.h"
#include "app/lesson/activities/IChallengeScorable.h"
#include "app/lesson/challenge/ChallengeQuestionType.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace TBCommon {
class SoundPlayer;
}
namespace TB::QL::SVGCharacter {
struct SVGCharacterData;
}
namespace TB::QL::Core {
class ActivityManager;
}

namespace TB::QL::Lesson {
class LessonUtilsHolder;
class ILessonCharacterInjector;
}  // namespace TB::QL::Lesson

namespace TB::QL::Lesson::Challenge {

// Turns the rolled question types into playable questions: loads one template per type from
// remote content (hidden under the challenge page), picks the characters each of its injectors
// needs, least recently used first and never two similar ones together, initialises its
// activities and hands every scorable one the challenge's two callbacks; then starts questions
// by index and unloads them. A question that cannot be loaded or filled is left empty: starting
// it logs and finishes at once, so the challenge goes on. Main thread only.
class ChallengeQuestionController : public std::enable_shared_from_this<ChallengeQuestionController> {
public:
    using Characters = std::vector<const Character*>;
    using CharacterCallback = IChallengeScorable::CharacterCallback;
    using QuestionCallback = IChallengeScorable::QuestionCallback;
    using FinishCallback = std::function<void(const std::vector<engine::GameObject*>&)>;
    // The alternatives for a shortage: `count` characters suited to the type, none similar to the group.
    using AlternativeSource = std::function<Characters(ChallengeQuestionType type, int count)>;

    static constexpr const char* TemplateFolder = "Assets/QLAssets/ResourcesAddressable/Lesson/LessonSectors/Challenge/General/";
    static constexpr const char* TemplateSuffix = ".prefab";
    static constexpr const char* DefaultMusic = "BGM_CL_Scoring";
    static constexpr const char* LackOfCharacters = "challenge question lack of characters, use alternative.";
    static constexpr const char* PickFailed = "challenge question pick character fail! no enough characters!";
    static constexpr const char* AlreadyBegan = "challenge question already began!";

    static std::string TemplateName(ChallengeQuestionType type);
    static const std::vector<std::pair<std::string, std::string>>& QuestionMusicDic();
    static std::string MusicFor(const std::string& questionName);
    // Same pinyin, the other in the picked one's exclusions, or (radical types) the same radical.
    static bool IsSimilar(ChallengeQuestionType type, const Character& picked, const Character& other);

    // One pass of picking for one injector over the working group, its attempts included. The
    // remaining list and the pending reset carry over between the injectors of a question. Fails
    // (with the log line) at the eleventh attempt.
    struct PickState {
        Characters working;
        Characters remaining;
        bool resetPending = false;
        bool alternativesAllowed = false;
    };
    struct Picked {
        Characters correct;
        Characters jam;
        Characters correctAlternatives;
        Characters jamAlternatives;
    };
    static bool Pick(ChallengeQuestionType type, PickState& state, int correctCount, int jamCount,
                     const AlternativeSource& alternatives, Picked& picked);
    // After an injection: the picked characters move to the end of the list, jam ones before the
    // correct ones, alternatives left out.
    static void Rotate(Characters& list, const Picked& picked);

    ChallengeQuestionController();

    bool Inited() const { return _inited; }
    bool Disposed() const { return _disposed; }
    void Init(std::vector<ChallengeQuestionType> types, std::vector<Character> characterGroup, engine::Transform* root,
              CharacterCallback characterCallback, QuestionCallback questionCallback, LessonUtilsHolder* utilsHolder,
              FinishCallback finish);
    void Start(int index, std::function<void()> finish);
    void Dispose(int index);
    void Dispose();

    const std::vector<engine::GameObject*> QuestionObjects() const;
    const Characters& CharacterGroup() const { return _characterGroup; }
    // Where alternatives come from; the other challenge of the chapter unless replaced.
    void SetAlternativeSource(AlternativeSource source) {
        _alternatives = std::move(source);
        _ownAlternatives = false;
    }

private:
    engine::Routine Prepare(FinishCallback finish);
    engine::Routine LoadQuestion(std::size_t slot, ChallengeQuestionType type);
    engine::Routine SetCharacters(std::size_t slot, ChallengeQuestionType type);
    engine::Routine InitQuestion(std::size_t slot);
    engine::Routine StartQuestion(int index, std::function<void()> finish);
    // `legal`: the names a sentence type may pick, when they have been loaded already.
    Characters FilterByType(ChallengeQuestionType type, const Characters& group, const std::vector<std::string>* legal = nullptr) const;
    // The names of the group's characters whose teaching lessons have a sentence of the type's
    // practice type, added to `legal` once every configuration has loaded.
    engine::Routine LoadLegalSentenceCharacters(ChallengeQuestionType type, Characters group, std::shared_ptr<std::vector<std::string>> legal);
    // The characters of the chapter's other challenge, before any filter.
    Characters AlternativeCandidates() const;
    // `legal` as for FilterByType, loaded for the candidates.
    Characters GetAlternativeCharacter(ChallengeQuestionType type, int count, const std::vector<std::string>* legal = nullptr) const;
    void ReleaseObject(std::size_t slot);

    std::map<ChallengeQuestionType, std::vector<std::string>> _questionDic;
    std::vector<ChallengeQuestionType> _types;
    std::vector<engine::Ref<engine::GameObject>> _cacheObjectList;
    std::vector<engine::Ref<TBCommon::SoundPlayer>> _cacheSoundPlayerList;
    std::vector<engine::Ref<Core::ActivityManager>> _activityManagerList;
    engine::Ref<LessonUtilsHolder> _utilsHolder;
    engine::Ref<engine::Transform> _root;
    Characters _characterGroup;
    std::map<const Character*, std::shared_ptr<const SVGCharacter::SVGCharacterData>> _dataDictionary;
    CharacterCallback _characterCallback;
    QuestionCallback _questionCallback;
    AlternativeSource _alternatives;
    bool _ownAlternatives = true;
    std::vector<std::function<void()>> _onInited;
    bool _started = false;
    bool _inited = false;
    bool _disposed = false;
};

}  // namespace TB::QL::Lesson::Challenge
