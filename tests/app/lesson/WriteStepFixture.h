#pragma once

#include <string>

#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/WritingFixture.h"
#include "app/lesson/LessonRegistry.h"
#include "app/lesson/activities/WriteCharacterLesson.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson::testing {

// The writing fixture with the lesson's content types, for writing steps loaded from sector files.
class WriteStepFixture : public SVGCharacter::testing::WritingFixture {
protected:
    void SetUp() override {
        WritingFixture::SetUp();
        Core::ActivitiesRegistry::RegisterTypes();
        LessonRegistry::RegisterTypes();
        LessonRegistry::FillLinks();
        if (!engine::TypeRegistry::Find("CharacterWriting")) SVGCharacter::CharacterRenderUtility::RegisterContentTypes();
    }

    // The step of the sector file `text`, given the character 一 (id 7) and prepared; null when
    // the file does not load.
    WriteCharacterLesson* LoadWriteStep(const std::string& text) {
        WriteResource("Test/Write.prefab.json", text);
        engine::ContentErrors errors;
        const auto file = engine::ContentFiles::LoadPrefab("Test/Write", &errors);
        EXPECT_TRUE(file) << errors.ToString();
        if (!file) return nullptr;
        auto* step = file->Build()->GetComponentInChildren<WriteCharacterLesson>(true);
        Character one;
        one.ID = 7;
        one.VisualAsset = "一";
        step->SetCharacter(one);
        step->InitializeActivity();
        EXPECT_TRUE(RunUntil([&] { return step->IsPrepared(); }, 2.0f));
        return step;
    }
};

}  // namespace TB::QL::Lesson::testing
