/*
 * Binds type names to the C++ classes of several activity families, so that the type registry can
 * find them by class or by name. All of it happens in one call, which does nothing when repeated.
 * A class joins by including its header above and adding a line to the list.
 */
#include "app/lesson/activities/ActivityFamiliesRegistry.h"

#include "app/lesson/activities/DragMatchComponent.h"
#include "app/lesson/activities/DragMatchDataRenderer.h"
#include "app/lesson/activities/DragMatchEnvelope.h"
#include "app/lesson/activities/DragMatchInLessonReview.h"
#include "app/lesson/activities/DragMatchManager.h"
#include "app/lesson/activities/DragRendererInBeach.h"
#include "app/lesson/activities/DragWriteActivity.h"
#include "app/lesson/activities/GeneralRotateActivity.h"
#include "app/lesson/activities/GeneralRotateObject.h"
#include "app/lesson/activities/HintBoard.h"
#include "app/lesson/activities/HintBoardUser.h"
#include "app/lesson/activities/HoverActivity.h"
#include "app/lesson/activities/HoverArea.h"
#include "app/lesson/activities/HoverItem.h"
#include "app/lesson/activities/RealtimeDragItem.h"
#include "app/lesson/activities/SentenceActivityCreator.h"
#include "app/lesson/activities/SentenceGameCreator.h"
#include "app/lesson/activities/ConnectCardsActivity.h"
#include "app/lesson/activities/TapExplainActivity.h"
#include "app/lesson/activities/WordIntoSentence1.h"
#include "app/lesson/practice/CandySplasher.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson {

void ActivityFamiliesRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    // One class stands for the whole batch: if GeneralRotateActivity is already known, none of the
    // lines below run. Registering it alone somewhere else beforehand would therefore leave the
    // other types out, and so a new type belongs after this test, in the same list.
    if (TypeRegistry::Find(typeid(GeneralRotateActivity))) return;
    // Each string is the key its type is registered under, and here it equals the class name
    // without the namespace. Renaming a class does not change its key; changing the key affects
    // whatever refers to the type by that name.
    TypeRegistry::Register<GeneralRotateObject>("GeneralRotateObject");
    TypeRegistry::Register<GeneralRotateActivity>("GeneralRotateActivity");
    TypeRegistry::Register<TapExplainActivity>("TapExplainActivity");
    // No header above is named after the three ConnectWords parts; they come in through another
    // include.
    TypeRegistry::Register<ConnectWordsCard>("ConnectWordsCard");
    TypeRegistry::Register<ConnectWordsEnvelope>("ConnectWordsEnvelope");
    TypeRegistry::Register<ConnectWordsScissors>("ConnectWordsScissors");
    TypeRegistry::Register<ConnectCardsActivity>("ConnectCardsActivity");
    TypeRegistry::Register<HoverItem>("HoverItem");
    TypeRegistry::Register<HoverArea>("HoverArea");
    TypeRegistry::Register<HoverActivity>("HoverActivity");
    TypeRegistry::Register<HintBoard>("HintBoard");
    TypeRegistry::Register<HintBoardUser>("HintBoardUser");
    TypeRegistry::Register<RealtimeDragItem>("RealtimeDragItem");
    TypeRegistry::Register<DragWriteActivity>("DragWriteActivity");
    TypeRegistry::Register<DragMatchManager>("DragMatchManager");
    TypeRegistry::Register<WordIntoSentence1>("WordIntoSentence1");
    TypeRegistry::Register<DragMatchEnvelope>("DragMatchEnvelope");
    TypeRegistry::Register<DragMatchComponent>("DragMatchComponent");
    TypeRegistry::Register<DragMatchDataRenderer>("DragMatchDataRenderer");
    TypeRegistry::Register<DragRendererInBeach>("DragRendererInBeach");
    TypeRegistry::Register<DragMatchInLessonReview>("DragMatchInLessonReview");
    // The one type here whose header lies in the practice folder rather than with the activities.
    TypeRegistry::Register<CandySplasher>("CandySplasher");
    TypeRegistry::Register<SentenceGameCreator>("SentenceGameCreator");
    TypeRegistry::Register<SentenceActivityCreator>("SentenceActivityCreator");
}

}  // namespace TB::QL::Lesson
