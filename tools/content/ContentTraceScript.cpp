#include "ContentTraceScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ContentActivities.h"
#include "app/activities/CharacterRenderUtility.h"
#include "app/activities/CharacterWritingStroke.h"
#include "app/data/SVGCharacterData.h"
#include "engine/file/FileReader.h"
#include "engine/splines/Spline.h"
#include "engine/text/Json.h"

namespace QuilloraContent {
namespace {

// The writing step's default scale and the glyph box's centre (see the sector files).
constexpr float Scale = 0.0055f;
constexpr float BoxCentreX = 512.0f, BoxCentreY = 388.0f;
constexpr float Width = 1280.0f, Height = 800.0f, CameraSize = 5.0f;
constexpr float PixelsPerUnit = Height / 2.0f / CameraSize;
// The finger moves 0.04 world units a frame (a child's slow stroke): a stroke follows a finger only
// within 5% of its length around the tip each frame, so on a short stroke a faster finger runs ahead
// of the traced part and leaves it unfinished.
constexpr float StepUnits = 0.04f;
constexpr float StepSeconds = 1.0f / 60.0f;
// After a stroke's report the next stroke listens two frames later.
constexpr float StrokeStartSeconds = 0.25f;

struct Pixel {
    float x, y;
};

Pixel ToScreen(const TB::QL::SVGCharacter::CharacterPoint& p) {
    return {Width / 2.0f + (p.x - BoxCentreX) * Scale * PixelsPerUnit, Height / 2.0f + (p.y - BoxCentreY) * Scale * PixelsPerUnit};
}

Pixel WorldToScreen(const engine::Vector3& p) { return {Width / 2.0f + p.x * PixelsPerUnit, Height / 2.0f + p.y * PixelsPerUnit}; }

// The finger's way along a stroke: its centre line's points, or the points of its spline (as the
// writing builds it: through the centre line with an extended point at each end) from the first
// centre-line point to the last, a step apart.
std::vector<Pixel> StrokeWay(const TB::QL::SVGCharacter::StrokeMedians& median, bool alongSpline) {
    std::vector<Pixel> way;
    if (!alongSpline) {
        for (const auto& point : median.Medians) way.push_back(ToScreen(point));
        return way;
    }
    engine::splines::Spline spline;
    spline.type = engine::splines::Spline::Type::Hermite;
    spline.points = TB::QL::SVGCharacter::CharacterRenderUtility::MedianSplinePoints(median, Scale);
    if (spline.points.size() < 4) return way;
    spline.Rebuild();
    engine::splines::SplineSample from, to;
    spline.Project(spline.points[1].position, from);
    spline.Project(spline.points[spline.points.size() - 2].position, to);
    for (double percent = from.percent; percent < to.percent;) {
        way.push_back(WorldToScreen(spline.EvaluatePosition(percent)));
        const double next = spline.Travel(percent, StepUnits);
        if (next <= percent) break;
        percent = next;
    }
    way.push_back(WorldToScreen(to.position));
    return way;
}

// A place of the kit's rows, from world units.
Pixel RowPlace(std::size_t place) {
    return {Width / 2.0f + ContentActivities::PlaceX[place] * PixelsPerUnit, Height / 2.0f + ContentActivities::RowY * PixelsPerUnit};
}

// A drag of finger 1 from one place to another over a second, held there a moment before the
// release so that the item has caught up with the finger; returns the time of the release.
float Drag(std::string& script, float time, Pixel from, Pixel to) {
    constexpr int Steps = 30;
    script += fmt::format("{:.3f} down 1 {:.1f} {:.1f}\n", time, from.x, from.y);
    for (int i = 1; i <= Steps; ++i) {
        const float f = static_cast<float>(i) / Steps;
        script += fmt::format("{:.3f} move 1 {:.1f} {:.1f}\n", time + f, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
    }
    time += 1.5f;
    script += fmt::format("{:.3f} up 1\n", time);
    return time;
}

// The line a step's activity logs when it starts: the script's times after it count from there,
// so a lesson that starts late or a step that waits for its voice does not leave the finger behind.
void Anchor(std::string& script, const char* activity) { script += fmt::format("0 after activity {} started\n", activity); }

// The first touch after an anchor. Half a frame past the lead puts every later sample between two
// frames: one exactly on a frame's time can fall either side by rounding, and two samples landing in
// one frame move the finger two steps at once, which a short stroke's tip does not follow.
float FirstTouch(const TraceScriptOptions& options) { return options.lead + StepSeconds / 2.0f; }

// The kit's steps of the sector of the character at `own`: the tap row, then the drag row, each
// from its activity's start.
void KitSteps(std::string& script, std::size_t own, const TraceScriptOptions& options) {
    Anchor(script, "TapCharacter (GeneralTapActivity)");
    float time = FirstTouch(options);
    const Pixel right = RowPlace(ContentActivities::TapPlace(own));
    if (own == 0) {
        const Pixel wrong = RowPlace((ContentActivities::TapPlace(own) + 1) % 3);
        script += fmt::format("# a wrong character, then the right one\n{:.3f} tap {:.1f} {:.1f}\n", time, wrong.x, wrong.y);
        time += options.wrongWait;
    }
    script += fmt::format("{:.3f} tap {:.1f} {:.1f}\n", time, right.x, right.y);
    Anchor(script, "DragPicture (GeneralAttachActivity)");
    time = FirstTouch(options);
    const Pixel area = RowPlace(ContentActivities::AreaPlace);
    if (own == 0) {
        script += "# the distractor onto the character, then the picture\n";
        time = Drag(script, time, RowPlace(ContentActivities::DistractorPlace), area) + options.wrongWait;
    }
    Drag(script, time, RowPlace(ContentActivities::PicturePlace), area);
}

}  // namespace

std::string ContentTraceScript::Build(const TB::QL::LessonConfigsContainer& catalogue, const TB::QL::CharacterDictionary& dictionary,
                                      const std::filesystem::path& resources, const TraceScriptOptions& options) {
    const TB::QL::LessonInfo* lesson = nullptr;
    for (const auto& config : catalogue.lessonConfigs)
        if (config.MyLessonInfo.MyLessonType == TB::QL::LessonType::Lesson && config.MyLessonInfo.LessonIndex == options.lessonIndex)
            lesson = &config.MyLessonInfo;
    if (!lesson) throw std::runtime_error("the catalogue has no lesson " + std::to_string(options.lessonIndex));

    const bool kit = ContentActivities::HasKit(options.lessonIndex);
    std::string script = fmt::format("# Traces every stroke of lesson {}'s characters along its {} (tools/content --trace-script).\n"
                                     "# 1280 x 800; each step from its activity's start line: the first touch {:.2f} s after it, then\n"
                                     "# each stroke's finish wait.\n",
                                     options.lessonIndex, options.alongSpline ? "spline" : "centre line", options.lead);
    if (kit)
        script += fmt::format("# Each sector taps its character and drags its picture first; the first also answers wrong once,\n"
                              "# {:.2f} s before its right answer.\n",
                              options.wrongWait);
    for (std::size_t own = 0; own < lesson->CharacterIDArray.size(); ++own) {
        const int id = lesson->CharacterIDArray[own];
        const auto found = std::find_if(dictionary.characters.begin(), dictionary.characters.end(), [id](const auto& c) { return c.ID == id; });
        if (found == dictionary.characters.end()) throw std::runtime_error("the dictionary lacks the character id " + std::to_string(id));
        const auto glyph = ReadGlyph(resources, found->VisualAsset);
        if (kit) {
            script += fmt::format("# {}: its tap and its picture\n", found->CharacterName);
            KitSteps(script, own, options);
        }
        script += fmt::format("# {} ({} strokes)\n", found->CharacterName, glyph.Medians.size());
        Anchor(script, "Write (WriteCharacterLesson)");
        TraceGlyph(script, FirstTouch(options), glyph, options.alongSpline);
    }
    return script;
}

TB::QL::SVGCharacter::SVGCharacterData ContentTraceScript::ReadGlyph(const std::filesystem::path& resources, const std::string& visualName) {
    const auto file = resources / "CharacterSVGData" / ("CharacterSVGData_" + visualName + ".json");
    std::string text, error;
    if (!engine::FileReader::Read(file, text, &error)) throw std::runtime_error(error);
    auto glyph = engine::Json::Parse<TB::QL::SVGCharacter::SVGCharacterData>(text, &error);
    if (!glyph) throw std::runtime_error(file.string() + " is not readable: " + error);
    return std::move(*glyph);
}

float ContentTraceScript::TraceGlyph(std::string& script, float time, const TB::QL::SVGCharacter::SVGCharacterData& glyph, bool alongSpline) {
    const auto& lengths = TB::QL::SVGCharacter::CharacterWritingStroke::StrokeVOLengthDictionary();
    for (std::size_t s = 0; s < glyph.Medians.size(); ++s) {
        const auto way = StrokeWay(glyph.Medians[s], alongSpline);
        if (way.empty()) continue;
        Pixel at = way.front();
        script += fmt::format("{:.3f} down 0 {:.1f} {:.1f}\n", time, at.x, at.y);
        for (std::size_t k = 1; k < way.size(); ++k) {
            const Pixel to = way[k];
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
        const auto name = s < glyph.StrokeNames.size() ? glyph.StrokeNames[s] : TB::QL::SVGCharacter::StrokeName::None;
        const auto vo = lengths.find(name);
        // Whole frames, so the next stroke's samples stay between frames too.
        const float wait = std::max(1.0f, vo != lengths.end() ? vo->second : 0.0f) + StrokeStartSeconds;
        time += std::ceil(wait / StepSeconds) * StepSeconds;
    }
    return time;
}

}  // namespace QuilloraContent
