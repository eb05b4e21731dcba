/*
 * Builds and runs the questions of a challenge, one slot per requested type. Init starts Prepare,
 * which loads each slot's template, picks and injects its characters and initialises its
 * activities; starts requested earlier are queued until that is done. The lists of objects, sound
 * players and activity managers are parallel, and a slot that fails or is released becomes null
 * instead of being removed, so indexes keep matching. Picking takes characters from the front of a
 * shared group and moves used ones to the back, which spreads them over the questions. The
 * routines keep the controller alive through shared_from_this, so a shared_ptr must own it.
 */
#include "app/lesson/challenge/ChallengeQuestionController.h"

#include <algorithm>
#include <stdexcept>

#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/ActivityManager.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/MusicPlayer.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/SVGCharacterData.h"
#include "app/data/SVGCharacterDataLoader.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/ILessonCharacterInjector.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/activities/IActivity.h"
#include "app/lesson/activities/ICharacterActivity.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/ModularizedContentLoader.h"
#include "app/utils/CoroutineTaskHelper.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/MathTools.h"
#include "engine/addressables/Addressables.h"
#include "engine/addressables/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Lesson::Challenge {

namespace {

using Characters = ChallengeQuestionController::Characters;
using Remote = Core::DownloadContents::RemoteContentsManager;

constexpr const char* Header = "ChallengeQuestionController";

// These types need characters with strokes for both the radical and the other part, and for them
// two characters with the same radical count as similar.
bool IsRadicalType(ChallengeQuestionType type) {
    return type == ChallengeQuestionType::ChooseRadical || type == ChallengeQuestionType::ChooseAnotherPart ||
           type == ChallengeQuestionType::CombineCharacter;
}

// These types need characters that occur in a lesson's sentence data. FillWord shares a template
// with FillSentenceByCharacter but is not held to this.
bool IsSentenceType(ChallengeQuestionType type) {
    return type == ChallengeQuestionType::FillSentenceByPinyin || type == ChallengeQuestionType::FillSentenceByCharacter;
}

// A character that is not in the list is ignored; Pick relies on this when a fetched alternative
// is not among the remaining characters.
void RemoveOnce(Characters& list, const Character* character) {
    const auto it = std::find(list.begin(), list.end(), character);
    if (it != list.end()) list.erase(it);
}

// Removes from the pool every character similar to the candidate, the candidate included.
void RemoveSimilarCharacters(ChallengeQuestionType type, Characters& pool, const Character* candidate) {
    // One pick can cost the pool several characters: with A, B and C, where B has A's pinyin,
    // picking A leaves just C.
    std::erase_if(pool, [&](const Character* other) {
        return other == candidate || ChallengeQuestionController::IsSimilar(type, *candidate, *other);
    });
}

const engine::Vector3 InitPosition{-50.0f, -50.0f, 0.0f};

}  // namespace

// Two pairs of types share a template: ChooseRadical with CombineCharacter, and FillWord with
// FillSentenceByCharacter. The type therefore cannot be told from the template name. A value
// outside the enumerators gives an empty name.
std::string ChallengeQuestionController::TemplateName(ChallengeQuestionType type) {
    switch (type) {
        case ChallengeQuestionType::ChoosePinyin: return "Challenge_FireFly";
        case ChallengeQuestionType::ChooseCharacter: return "ChallengeScratchCards";
        case ChallengeQuestionType::ChooseRadical: return "ChallengeMatchRadicals";
        case ChallengeQuestionType::ChooseAnotherPart: return "ChallengeBubble";
        case ChallengeQuestionType::ConnectWord: return "ChallengeConnectWords";
        case ChallengeQuestionType::CombineCharacter: return "ChallengeMatchRadicals";
        case ChallengeQuestionType::FillWord: return "ChallengeCharacterSentence";
        case ChallengeQuestionType::FillSentenceByPinyin: return "ChallengePinyinSentence";
        case ChallengeQuestionType::FillSentenceByCharacter: return "ChallengeCharacterSentence";
    }
    return {};
}

const std::vector<std::pair<std::string, std::string>>& ChallengeQuestionController::QuestionMusicDic() {
    static const std::vector<std::pair<std::string, std::string>> music = {
        {"Challenge_FireFly", "BGM_MiniGame_HoneyBee"},
        {"ChallengeScratchCards", "BGM_MiniGame_DancingMachine"},
        {"ChallengeMatchRadicals", "BGM_MiniGame_Caterpillar"},
        {"ChallengeBubble", "BGM_MiniGame_ClearSea"},
        {"ChallengeConnectWords", "BGM_MiniGame_Delivery"},
        {"ChallengeCharacterSentence", "BGM_MiniGame_Memory"},
        {"ChallengePinyinSentence", "BGM_MiniGame_ClearSea"},
    };
    return music;
}

// Looks for the template name anywhere inside the object's name, so extra text around it does no
// harm. No key contains another, so the order of the rows does not matter; a name without a match
// gets DefaultMusic.
std::string ChallengeQuestionController::MusicFor(const std::string& questionName) {
    for (const auto& [name, music] : QuestionMusicDic())
        if (questionName.find(name) != std::string::npos) return music;
    return DefaultMusic;
}

// Tells whether two characters would be confusable in one question: the same character, the same
// pinyin, an exclusion, or for radical types the same radical. Only the exclude list of `picked`
// is read, so the order of the arguments matters. An empty radical never counts as shared.
bool ChallengeQuestionController::IsSimilar(ChallengeQuestionType type, const Character& picked, const Character& other) {
    if (&picked == &other || picked.ID == other.ID) return true;
    if (picked.Pinyin() == other.Pinyin()) return true;
    if (std::find(picked.ExcludeIDs.begin(), picked.ExcludeIDs.end(), other.ID) != picked.ExcludeIDs.end()) return true;
    return IsRadicalType(type) && !picked.Radical.empty() && picked.Radical == other.Radical;
}

// Chooses the correct and jam characters for one injector. Each attempt copies the remaining
// characters into a pool and takes from its front; a failed attempt drops its picks and starts
// again. The fourth attempt switches alternatives on, a fetch switches them off again, and after
// ten failed attempts the method gives up. `state` carries over between calls, so the next
// injector continues with the characters not used yet.
bool ChallengeQuestionController::Pick(ChallengeQuestionType type, PickState& state, int correctCount, int jamCount,
                                       const AlternativeSource& alternatives, Picked& picked) {
    for (int attempt = 1;; ++attempt) {
        if (attempt == 4) {
            engine::Debug::LogError(LackOfCharacters);
            state.alternativesAllowed = true;
        }
        if (attempt >= 11) {
            engine::Debug::LogError(PickFailed);
            return false;
        }
        // One correct and three jam characters need four, so with three remaining the list is
        // refilled from the working list first. Enough characters do not promise success, since
        // similar ones drop out while picking.
        if (state.resetPending || static_cast<int>(state.remaining.size()) < correctCount + jamCount) {
            state.remaining = state.working;
            state.resetPending = false;
        }
        Characters pool = state.remaining;
        picked = {};
        // One list of picks (correct or jam); false when the attempt fails.
        const auto pickList = [&](int count, bool jamPicks, Characters& into, Characters& fetched) {
            for (int j = 0; j < count; ++j) {
                if (pool.empty()) {
                    // Nothing left to take: alternatives when allowed, else the attempt fails.
                    if (!state.alternativesAllowed || !alternatives) return false;
                    // Pick j itself is still missing here, so with count 5 and j at 2 three
                    // characters are requested.
                    Characters more = alternatives(type, count - j);
                    state.alternativesAllowed = false;
                    if (more.empty()) return false;
                    fetched.insert(fetched.end(), more.begin(), more.end());
                    pool.insert(pool.end(), more.begin(), more.end());
                }
                const Character* candidate = pool.front();
                // Takes out the candidate and what is similar to it, so that neither can be picked
                // beside it, as a correct or as a jam character.
                RemoveSimilarCharacters(type, pool, candidate);
                const bool last = j == count - 1;
                // An empty pool marks the remaining characters as used up, so the next attempt or
                // call refills them. The pick stands if it completes the round. If this list needs
                // more picks, alternatives are fetched now, when allowed. If only the jam list is
                // still due and alternatives are allowed, the fetch is left to the check at the
                // top of the loop.
                if (pool.empty()) {
                    state.resetPending = true;
                    if (last && (jamPicks || jamCount == 0)) {
                        // accepted as it is
                    } else if (!last && state.alternativesAllowed && alternatives) {
                        // Pick j already has its candidate, so with count 5 and j at 2 only two
                        // more are requested.
                        Characters more = alternatives(type, count - 1 - j);
                        state.alternativesAllowed = false;
                        fetched.insert(fetched.end(), more.begin(), more.end());
                        pool.insert(pool.end(), more.begin(), more.end());
                    } else if (!last || !state.alternativesAllowed) {
                        return false;
                    }
                }
                into.push_back(candidate);
                RemoveOnce(state.remaining, candidate);
            }
            return true;
        };
        if (!pickList(correctCount, false, picked.correct, picked.correctAlternatives)) continue;
        if (!pickList(jamCount, true, picked.jam, picked.jamAlternatives)) continue;
        // Picks arrive in pool order; without the shuffle the character nearest the front of the
        // list would come first, and SetCharacters treats the first correct one specially.
        Utils::MathTools::DoShuffle(picked.correct);
        Utils::MathTools::DoShuffle(picked.jam);
        return true;
    }
}

// Moves the used characters to the back, jam before correct, so that a character just asked for is
// the last to come up again. With A B C D E, correct A and jam B and C, the result is D E B C A.
// Alternatives are first taken out of the list of picks they were fetched for, since they come
// from outside the group.
void ChallengeQuestionController::Rotate(Characters& list, const Picked& picked) {
    Characters correct = picked.correct;
    Characters jam = picked.jam;
    for (const Character* alternative : picked.correctAlternatives) RemoveOnce(correct, alternative);
    for (const Character* alternative : picked.jamAlternatives) RemoveOnce(jam, alternative);
    std::erase_if(list, [&](const Character* c) {
        return std::find(correct.begin(), correct.end(), c) != correct.end() || std::find(jam.begin(), jam.end(), c) != jam.end();
    });
    list.insert(list.end(), jam.begin(), jam.end());
    list.insert(list.end(), correct.begin(), correct.end());
}

ChallengeQuestionController::ChallengeQuestionController() {
    // Each type starts with exactly one template address, so questions of the same type use the
    // same template.
    for (int value = 0; value < ChallengeQuestionTypeCount; ++value) {
        const auto type = static_cast<ChallengeQuestionType>(value);
        _questionDic[type] = {std::string(TemplateFolder) + TemplateName(type) + TemplateSuffix};
    }
    _alternatives = [this](ChallengeQuestionType type, int count) { return GetAlternativeCharacter(type, count); };
}

// Slots without a question stay in the result as null, so an index here is also the index for
// Start and Dispose.
const std::vector<engine::GameObject*> ChallengeQuestionController::QuestionObjects() const {
    std::vector<engine::GameObject*> objects;
    for (const auto& object : _cacheObjectList) objects.push_back(object.get());
    return objects;
}

void ChallengeQuestionController::Init(std::vector<ChallengeQuestionType> types, std::vector<Character> characterGroup,
                                       engine::Transform* root, CharacterCallback characterCallback,
                                       QuestionCallback questionCallback, LessonUtilsHolder* utilsHolder, FinishCallback finish) {
    // Later calls are ignored, and their finish callback is not called.
    if (_started) return;
    _started = true;
    _inited = false;
    _disposed = false;
    _types = std::move(types);
    _root = root;
    _utilsHolder = utilsHolder;
    _characterCallback = std::move(characterCallback);
    _questionCallback = std::move(questionCallback);
    _characterGroup.clear();
    // Swaps the copies for the dictionary's own entries, because the parameter ends with this call
    // while the pointers are kept and compared by address later. Characters the dictionary does
    // not know are dropped.
    for (const Character& character : characterGroup) {
        const Character* known = nullptr;
        if (CharacterDictionary::GetCharacter(character.ID, known) && known) _characterGroup.push_back(known);
    }
    DelayInvoker::Instance()->StartCoroutine(Prepare(std::move(finish)));
}

// Runs the preparation in fixed steps: load all the templates, fill them, then initialise them.
// Slots are filled one after another because each one reorders the shared group for the next.
// After a disposal the routine ends without calling finish.
engine::Routine ChallengeQuestionController::Prepare(FinishCallback finish) {
    auto self = shared_from_this();
    _cacheObjectList.assign(_types.size(), {});
    _cacheSoundPlayerList.assign(_types.size(), {});
    _activityManagerList.assign(_types.size(), {});
    for (std::size_t i = 0; i < _types.size(); ++i) co_await LoadQuestion(i, _types[i]);
    if (_disposed) co_return;
    Utils::MathTools::DoShuffle(_characterGroup);
    _dataDictionary.clear();
    // Loaded before any slot is filled, as FilterByType looks up the strokes here.
    for (const Character* character : _characterGroup) _dataDictionary[character] = SVGCharacter::SVGCharacterDataLoader::Load(character->VisualAsset);
    for (std::size_t i = 0; i < _types.size(); ++i) {
        if (_cacheObjectList[i]) co_await SetCharacters(i, _types[i]);
        if (_disposed) co_return;
    }
    for (std::size_t i = 0; i < _types.size(); ++i)
        if (_cacheObjectList[i]) co_await InitQuestion(i);
    if (_disposed) co_return;
    // Set before the callbacks run, so a Start made from inside one of them begins directly
    // instead of joining a queue that is already being emptied.
    _inited = true;
    LessonActivityLog::Log(Header, std::to_string(_types.size()) + " questions ready");
    const auto objects = QuestionObjects();
    if (finish) finish(objects);
    // The queue is moved out first, since a queued start may lead to Dispose, which clears
    // _onInited; the loop must not run over that member.
    auto waiting = std::move(_onInited);
    _onInited.clear();
    for (auto& start : waiting) start();
}

// Instantiates one template for the slot and keeps it inactive until StartQuestion. When loading
// fails the slot stays null, and the later steps pass over it.
engine::Routine ChallengeQuestionController::LoadQuestion(std::size_t slot, ChallengeQuestionType type) {
    auto self = shared_from_this();
    auto& addresses = _questionDic[type];
    if (addresses.empty()) co_return;
    const std::size_t pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(addresses.size())));
    const std::string address = addresses[pick];
    auto loading = Remote::InstantiateContentsAsync(address, InitPosition, engine::Quaternion::identity());
    co_await ::Utils::CoroutineTaskHelper::AsCoroutine(loading);
    // The result is read only when the load did not fault.
    engine::GameObject* made = loading.IsFaulted() ? nullptr : loading.Result();
    if (!made) {
        engine::Debug::LogError(std::string("challenge question ") + std::string(engine::EnumNames::Name(type)) + " did not load: " + address);
        co_return;
    }
    // The disposal has already cleared the lists, so this object would have no owner and no slot
    // to go to; it is released here.
    if (_disposed) {
        Remote::ReleaseContent(made);
        co_return;
    }
    made->SetActive(false);
    if (_root) made->transform()->SetParent(_root.get(), false);
    made->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    _cacheObjectList[slot] = made;
    _cacheSoundPlayerList[slot] = made->GetComponent<TBCommon::SoundPlayer>();
    _activityManagerList[slot] = made->GetComponent<Core::ActivityManager>();
    // Questions of one type get different templates while several are left. With three addresses,
    // the first two questions use up one each and later ones share the third. `pick` still fits
    // after the wait because Prepare loads the slots one at a time.
    if (addresses.size() > 1) addresses.erase(addresses.begin() + static_cast<std::ptrdiff_t>(pick));
}

// Keeps the characters a question type can show, in their order in the group. Types that are
// neither radical nor sentence types take the whole group.
Characters ChallengeQuestionController::FilterByType(ChallengeQuestionType type, const Characters& group,
                                                     const std::vector<std::string>* legalNames) const {
    Characters kept;
    if (IsRadicalType(type)) {
        for (const Character* character : group) {
            const auto it = _dataDictionary.find(character);
            // Characters from another lesson are not in _dataDictionary, so their strokes are
            // loaded on the spot.
            std::shared_ptr<const SVGCharacter::SVGCharacterData> data =
                it != _dataDictionary.end() ? it->second : SVGCharacter::SVGCharacterDataLoader::Load(character->VisualAsset);
            // A glyph without data cannot show its parts.
            if (data && !data->RadicalStrokes.empty() && !data->OtherPartStrokes.empty()) kept.push_back(character);
        }
        return kept;
    }
    if (IsSentenceType(type)) {
        // The names come loaded (LoadLegalSentenceCharacters); without them nothing can be filled.
        const std::vector<std::string> legal = legalNames ? *legalNames : std::vector<std::string>{};
        // The match is by character name, not by id, because the sentence rows name their
        // characters.
        for (const Character* character : group)
            if (std::find(legal.begin(), legal.end(), character->CharacterName) != legal.end()) kept.push_back(character);
        return kept;
    }
    return group;
}

namespace {

Modularized::SentencePracticeType PracticeTypeOf(ChallengeQuestionType type) {
    return type == ChallengeQuestionType::FillSentenceByPinyin ? Modularized::SentencePracticeType::Pinyin
                                                               : Modularized::SentencePracticeType::Character;
}

// An entry with a negative bundle index counts as built in. Before Addressables is initialised the
// answer is false, and the caller still has the check for content on disk.
bool IsBuiltIn(const std::string& address) {
    if (!engine::Addressables::IsInitialized()) return false;
    const auto* entry = engine::Addressables::Catalog().Find(address);
    return entry && entry->bundle < 0;
}

// The configuration addresses of the distinct lessons that teach the group's characters.
std::vector<std::string> SentenceLessonAddresses(const Characters& group) {
    std::vector<std::string> addresses;
    std::vector<int> lessons;
    for (const Character* character : group) {
        LessonConfigs record;
        if (!LessonConfigsContainer::GetConfigsByCharacterId(character->ID, record)) continue;
        if (std::find(lessons.begin(), lessons.end(), record.ID) != lessons.end()) continue;
        // Noted before the address is checked, so a lesson whose configuration is not at hand is
        // not examined again for its next character.
        lessons.push_back(record.ID);
        const std::string address = LessonAssetsPathUtil::GetLessonConfigPath(record.MyLessonInfo.MyLessonType, record.MyLessonInfo.LessonIndex);
        // Only lessons whose sentence configuration is at hand (built in or downloaded) can give
        // sentences; asking for the others would start a download of what may not exist.
        if (IsBuiltIn(address) || Remote::IsContentOnDisk(address)) addresses.push_back(address);
    }
    return addresses;
}

// Each row with a sentence of `practice` adds its character once.
void AddLegalNames(const Modularized::LessonModularizedConfigs& configs, Modularized::SentencePracticeType practice, std::vector<std::string>& legal) {
    // `legal` collects names over several lessons, so the duplicate check covers the earlier
    // lessons too.
    for (const auto& row : configs.excelData) {
        const bool counts = std::any_of(row._sentenceData.begin(), row._sentenceData.end(),
                                        [&](const auto& sentence) { return sentence.sentencePracticeType == practice; });
        if (counts && std::find(legal.begin(), legal.end(), row.characterName) == legal.end()) legal.push_back(row.characterName);
    }
}

}  // namespace

// Collects into `legal` the names that have a sentence of the type's practice. A lesson that fails
// to load is skipped and the others still count. `group` is taken by value, as the routine may
// outlive the caller's list.
engine::Routine ChallengeQuestionController::LoadLegalSentenceCharacters(ChallengeQuestionType type, Characters group,
                                                                         std::shared_ptr<std::vector<std::string>> legal) {
    auto self = shared_from_this();
    const auto practice = PracticeTypeOf(type);
    for (const std::string& address : SentenceLessonAddresses(group)) {
        auto loading = Modularized::ModularizedContentLoader::Load<Modularized::LessonModularizedConfigs>(address);
        co_await ::Utils::CoroutineTaskHelper::AsCoroutine(loading);
        if (loading.IsFaulted() || !loading.Result()) continue;
        // Loaded after a disposal: not used.
        if (!_disposed) AddLegalNames(*loading.Result(), practice, *legal);
        // Released after a disposal as well. The names were copied into `legal`, so nothing in it
        // points into the released configuration.
        Modularized::ModularizedContentLoader::Release(loading.Result());
    }
}

// Takes the characters of the first other challenge lesson in the current chapter. If the chapter
// has challenges 10, 20 and 30 and 20 is running, those of 10 are used. Without a running lesson,
// a known chapter or another challenge the list is empty.
Characters ChallengeQuestionController::AlternativeCandidates() const {
    Lesson* lesson = Lesson::Instance();
    if (!lesson) return {};
    const LessonConfigs& current = lesson->MyLessonConfigs();
    const std::vector<LessonConfigs>* chapter = nullptr;
    if (!LessonConfigsContainer::GetConfigsByChapter(current.Chapter, chapter) || !chapter) return {};
    Characters candidates;
    for (const auto& other : *chapter) {
        if (other.MyLessonInfo.MyLessonType != LessonType::Challenge || other.ID == current.ID) continue;
        std::vector<int> ids(other.MyLessonInfo.CharacterIDArray.begin(), other.MyLessonInfo.CharacterIDArray.end());
        CharacterDictionary::GetCharacterList(ids, candidates, false, false);
        break;
    }
    return candidates;
}

// Gives up to `count` characters from outside this challenge that suit the type. It may give fewer
// or none, and Pick must cope with both.
Characters ChallengeQuestionController::GetAlternativeCharacter(ChallengeQuestionType type, int count,
                                                                const std::vector<std::string>* legal) const {
    if (count <= 0) return {};
    Characters candidates = FilterByType(type, AlternativeCandidates(), legal);
    // Checked against the whole group and not just the current picks, so an alternative does not
    // resemble a character the challenge already has.
    for (const Character* mine : _characterGroup)
        std::erase_if(candidates, [&](const Character* c) { return IsSimilar(type, *mine, *c); });
    if (static_cast<int>(candidates.size()) > count) candidates.resize(static_cast<std::size_t>(count));
    Utils::MathTools::DoShuffle(candidates);
    return candidates;
}

// Fills one question. Each injector in it gets its own picks, but all share one PickState, so
// characters are not repeated until the remaining ones run short. If one injector cannot be
// filled, the whole question is released, even when earlier injectors were filled.
engine::Routine ChallengeQuestionController::SetCharacters(std::size_t slot, ChallengeQuestionType type) {
    auto self = shared_from_this();
    engine::GameObject* object = _cacheObjectList[slot].get();
    if (!object) co_return;
    auto injectors = object->GetComponentsInChildren<ILessonCharacterInjector>(true);
    PickState state;
    auto legal = std::make_shared<std::vector<std::string>>();
    AlternativeSource alternatives = _alternatives;
    if (IsSentenceType(type)) {
        // The lessons' configurations may load over frames: wait for them all before filtering,
        // those of the alternatives' lessons too, since the picking asks for them without waiting.
        co_await LoadLegalSentenceCharacters(type, _characterGroup, legal);
        if (_disposed) co_return;
        if (_ownAlternatives) {
            auto alternativeLegal = std::make_shared<std::vector<std::string>>();
            co_await LoadLegalSentenceCharacters(type, AlternativeCandidates(), alternativeLegal);
            if (_disposed) co_return;
            // Replaces the source for this slot only. The lambda holds the loaded names itself,
            // and the plain `this` stays valid because the routine holds `self`.
            alternatives = [this, alternativeLegal](ChallengeQuestionType t, int count) {
                return GetAlternativeCharacter(t, count, alternativeLegal.get());
            };
        }
    }
    state.working = FilterByType(type, _characterGroup, IsSentenceType(type) ? legal.get() : nullptr);
    state.remaining = state.working;
    for (ILessonCharacterInjector* injector : injectors) {
        Picked picked;
        const int correct = injector->GetCorrectCharacterCount();
        const int jam = injector->GetJamCharacterCount();
        // An empty correct list is refused even if Pick succeeded, because the first correct
        // character is needed below.
        if (!Pick(type, state, correct, jam, alternatives, picked) || picked.correct.empty()) {
            // Left empty: its slot finishes at once when entered, and the challenge goes on.
            LessonActivityLog::Log(Header, std::string("question ") + std::to_string(slot + 1) + " (" +
                                               std::string(engine::EnumNames::Name(type)) + ") cannot be filled and is left out");
            ReleaseObject(slot);
            co_return;
        }
        const Character* first = picked.correct.front();
        // The search starts at the injector's own object, so that with several injectors each
        // passes its character to its own children.
        if (auto* component = dynamic_cast<engine::Component*>(injector)) {
            for (auto* setup : component->GetComponentsInChildren<ILessonSetup>(true)) setup->Setup(first->ID);
            const Character* fresh = nullptr;
            if (CharacterDictionary::GetCharacter(first->ID, fresh) && fresh)
                for (auto* activity : component->GetComponentsInChildren<ICharacterActivity>(true)) activity->SetCharacter(*fresh);
        }
        // Waited for before moving on; `picked` lives in this routine's frame, so it remains valid
        // while the injection runs.
        auto injecting = injector->Inject(first, picked.correct, picked.jam);
        co_await ::Utils::CoroutineTaskHelper::AsCoroutine(injecting);
        // The working list is reordered for the next injector of this question, and the shared
        // group for the questions that follow.
        Rotate(state.working, picked);
        Rotate(_characterGroup, picked);
    }
}

// Prepares a filled question for play while its object is still inactive. It runs after the
// injection, so the activities initialise with their characters in place.
engine::Routine ChallengeQuestionController::InitQuestion(std::size_t slot) {
    auto self = shared_from_this();
    engine::GameObject* object = _cacheObjectList[slot].get();
    if (!object) co_return;
    if (auto* player = _cacheSoundPlayerList[slot].get()) player->Initialize();
    Core::ActivityManager* manager = _activityManagerList[slot].get();
    if (manager) {
        manager->FindActivities();
        // An activity on the question's root object goes to the front of the list, unless the
        // manager has already found it.
        if (auto* own = object->GetComponent<Core::IActivity>()) {
            auto& list = manager->ActivityList();
            if (std::find(list.begin(), list.end(), own) == list.end()) list.insert(list.begin(), own);
        }
        // The utilities are handed over before InitializeActivities, so they are there when the
        // activities initialise.
        for (Core::IActivity* activity : manager->ActivityList())
            if (auto* characterActivity = dynamic_cast<ICharacterActivity*>(activity)) characterActivity->SetUtils(_utilsHolder.get());
        co_await manager->InitializeActivities(-1);
    }
    if (auto* player = _cacheSoundPlayerList[slot].get()) Core::ActivitySoundManager::AddSoundPlayer(player);
    for (auto* scorable : object->GetComponentsInChildren<IChallengeScorable>(true))
        scorable->SetChallengeCallback(_characterCallback, _questionCallback);
    SVGCharacter::SVGCharacterCreator::DispatchAwake(object);
}

// Starts a question now, or queues it until Prepare is done. A queued start is dropped, and its
// finish not called, if the whole controller is disposed first.
void ChallengeQuestionController::Start(int index, std::function<void()> finish) {
    if (_inited) {
        DelayInvoker::Instance()->StartCoroutine(StartQuestion(index, std::move(finish)));
        return;
    }
    // The queue belongs to the controller, so a shared pointer in it would keep the controller
    // alive through itself.
    std::weak_ptr<ChallengeQuestionController> weak = shared_from_this();
    _onInited.push_back([weak, index, finish = std::move(finish)]() mutable {
        if (auto self = weak.lock()) DelayInvoker::Instance()->StartCoroutine(self->StartQuestion(index, std::move(finish)));
    });
}

engine::Routine ChallengeQuestionController::StartQuestion(int index, std::function<void()> finish) {
    auto self = shared_from_this();
    const int count = static_cast<int>(_activityManagerList.size());
    // With three slots, index 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound
    // from falling below the lower one when there are no slots; the next line then finds no
    // manager.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, std::max(count - 1, 0)));
    Core::ActivityManager* manager = at < _activityManagerList.size() ? _activityManagerList[at].get() : nullptr;
    // Covers a question that was started before, left out or disposed. Calling finish at once lets
    // the challenge go on instead of waiting for a question that will not run.
    if (!manager) {
        engine::Debug::LogError(AlreadyBegan);
        LessonActivityLog::Log(Header, AlreadyBegan);
        if (finish) finish();
        co_return;
    }
    // Cleared before the first wait, so a second start of the same slot takes the branch above.
    _activityManagerList[at] = nullptr;
    manager->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(0.05f);
    const std::string name = manager->gameObject()->name();
    Core::MusicPlayer::PlayMusic(MusicFor(name));
    LessonActivityLog::Log(Header, "question " + std::to_string(at + 1) + " " + name + " starts");
    manager->BeginActivity(
        [finish = std::move(finish)] {
            // The music stops before finish runs, so music that finish starts is not cut off.
            Core::MusicPlayer::StopMusic();
            if (finish) finish();
        },
        {});
}

// Empties a slot but keeps its place. It does not unregister the sound player: SetCharacters calls
// it before InitQuestion has registered one, and Dispose(int) unregisters it beforehand.
void ChallengeQuestionController::ReleaseObject(std::size_t slot) {
    if (slot >= _cacheObjectList.size()) return;
    _activityManagerList[slot] = nullptr;
    _cacheSoundPlayerList[slot] = nullptr;
    if (engine::GameObject* object = _cacheObjectList[slot].get()) {
        object->SetActive(false);
        Remote::ReleaseContent(object);
    }
    _cacheObjectList[slot] = nullptr;
}

// Disposes of one question. An index out of range is ignored, and a repeated call finds only null
// entries and does nothing.
void ChallengeQuestionController::Dispose(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _cacheObjectList.size()) return;
    const auto slot = static_cast<std::size_t>(index);
    _activityManagerList[slot] = nullptr;
    // Must come before ReleaseObject, which forgets the player and releases its object.
    if (auto* player = _cacheSoundPlayerList[slot].get()) Core::ActivitySoundManager::RemoveSoundPlayer(player);
    _cacheSoundPlayerList[slot] = nullptr;
    ReleaseObject(slot);
}

// Releases all the questions and drops the queued starts.
void ChallengeQuestionController::Dispose() {
    _dataDictionary.clear();
    _activityManagerList.clear();
    for (auto& player : _cacheSoundPlayerList)
        if (player) Core::ActivitySoundManager::RemoveSoundPlayer(player.get());
    _cacheSoundPlayerList.clear();
    for (auto& object : _cacheObjectList)
        if (object) Remote::ReleaseContent(object.get());
    _cacheObjectList.clear();
    _onInited.clear();
    // Read by the routines after their waits: a template that finishes loading later is released
    // by LoadQuestion instead of being stored.
    _disposed = true;
}

}  // namespace TB::QL::Lesson::Challenge
