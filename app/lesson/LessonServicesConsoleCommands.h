#pragma once

namespace TB::QL::Lesson {

// Developer-console lines that show the lesson services before the lesson scene plays them:
// "Lesson.ShowBackground NAME" fetches a background from remote content and shows it behind a
// fade cover (making the scene's lesson services first when it has none), and
// "Lesson.VoiceCharacter TEXT" speaks a character's pronunciation. Each logs what it did.
class LessonServicesConsoleCommands {
public:
    static constexpr const char* ShowBackgroundCommand = "Lesson.ShowBackground";
    static constexpr const char* VoiceCharacterCommand = "Lesson.VoiceCharacter";
    static constexpr const char* VoiceWordCommand = "Lesson.VoiceWord";

    static void Register();
};

}  // namespace TB::QL::Lesson
