#include "ContentTraceScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/activities/CharacterWritingStroke.h"
#include "app/data/SVGCharacterData.h"
#include "engine/file/FileReader.h"
#include "engine/text/Json.h"

namespace QuilloraContent {
namespace {

// The writing step's default scale and the glyph box's centre (see the sector files).
constexpr float Scale = 0.0055f;
constexpr float BoxCentreX = 512.0f, BoxCentreY = 388.0f;
constexpr float Width = 1280.0f, Height = 800.0f, CameraSize = 5.0f;
constexpr float PixelsPerUnit = Height / 2.0f / CameraSize;
// The finger moves about a tenth of a world unit a frame, well inside what a stroke accepts.
constexpr float StepUnits = 0.1f;
constexpr float StepSeconds = 1.0f / 60.0f;
// After a stroke's report the next stroke listens two frames later.
constexpr float StrokeStartSeconds = 0.25f;

struct Pixel {
    float x, y;
};

Pixel ToScreen(const TB::QL::SVGCharacter::CharacterPoint& p) {
    return {Width / 2.0f + (p.x - BoxCentreX) * Scale * PixelsPerUnit, Height / 2.0f + (p.y - BoxCentreY) * Scale * PixelsPerUnit};
}

}  // namespace

std::string ContentTraceScript::Build(const TB::QL::LessonConfigsContainer& catalogue, const TB::QL::CharacterDictionary& dictionary,
                                      const std::filesystem::path& resources, const TraceScriptOptions& options) {
    const TB::QL::LessonInfo* lesson = nullptr;
    for (const auto& config : catalogue.lessonConfigs)
        if (config.MyLessonInfo.MyLessonType == TB::QL::LessonType::Lesson && config.MyLessonInfo.LessonIndex == options.lessonIndex)
            lesson = &config.MyLessonInfo;
    if (!lesson) throw std::runtime_error("the catalogue has no lesson " + std::to_string(options.lessonIndex));

    std::string script = fmt::format("# Traces every stroke of lesson {}'s characters along its centre line (tools/content --trace-script).\n"
                                     "# 1280 x 800; first writing at {:.2f} s, {:.2f} s between characters.\n",
                                     options.lessonIndex, options.start, options.sectorGap);
    const auto& lengths = TB::QL::SVGCharacter::CharacterWritingStroke::StrokeVOLengthDictionary();
    float time = options.start;
    for (const int id : lesson->CharacterIDArray) {
        const auto found = std::find_if(dictionary.characters.begin(), dictionary.characters.end(), [id](const auto& c) { return c.ID == id; });
        if (found == dictionary.characters.end()) throw std::runtime_error("the dictionary lacks the character id " + std::to_string(id));
        const auto file = resources / "CharacterSVGData" / ("CharacterSVGData_" + found->VisualAsset + ".json");
        std::string text, error;
        if (!engine::FileReader::Read(file, text, &error)) throw std::runtime_error(error);
        const auto glyph = engine::Json::Parse<TB::QL::SVGCharacter::SVGCharacterData>(text, &error);
        if (!glyph) throw std::runtime_error(file.string() + " is not readable: " + error);
        script += fmt::format("# {} ({} strokes)\n", found->CharacterName, glyph->Medians.size());
        for (std::size_t s = 0; s < glyph->Medians.size(); ++s) {
            const auto& median = glyph->Medians[s].Medians;
            if (median.empty()) continue;
            Pixel at = ToScreen(median.front());
            script += fmt::format("{:.3f} down 0 {:.1f} {:.1f}\n", time, at.x, at.y);
            for (std::size_t k = 1; k < median.size(); ++k) {
                const Pixel to = ToScreen(median[k]);
                const float length = std::hypot(to.x - at.x, to.y - at.y) / PixelsPerUnit;
                const int steps = std::max(1, static_cast<int>(std::ceil(length / StepUnits)));
                for (int i = 1; i <= steps; ++i) {
                    const float f = static_cast<float>(i) / static_cast<float>(steps);
                    time += StepSeconds;
                    script += fmt::format("{:.3f} move 0 {:.1f} {:.1f}\n", time, at.x + (to.x - at.x) * f, at.y + (to.y - at.y) * f);
                }
                at = to;
            }
            time += StepSeconds;
            script += fmt::format("{:.3f} up 0\n", time);
            // The stroke's report waits for its voice-over in a lesson, a second outside one.
            const auto name = s < glyph->StrokeNames.size() ? glyph->StrokeNames[s] : TB::QL::SVGCharacter::StrokeName::None;
            const auto vo = lengths.find(name);
            time += std::max(1.0f, vo != lengths.end() ? vo->second : 0.0f) + StrokeStartSeconds;
        }
        time += options.sectorGap;
    }
    return script;
}

}  // namespace QuilloraContent
