// Makes the app's sample sounds: synthesised effect and music clips, and finished voice clips
// from speech that tools/soundgen/make-sounds has espeak-ng say. A developer tool: the build
// and the tests only read the files it wrote, which are committed under content/.
//
//   soundgen effects DIR           writes the effect clips (WAV) and the music loops (OGG) into DIR
//   soundgen voice IN OUT          trims, fades and normalises a spoken WAV; OUT's extension
//                                  (.wav, .ogg, .mp3) picks the format
//   soundgen pronunciations RES    lists, one a line, each syllable the shipped lessons' characters
//                                  use: its clip name, a tab, and the pinyin espeak-ng reads ("bai2")
//   soundgen words RES             lists, one a line, each word whose sound record tools/content
//                                  wrote (CharacterAssets/WordVOAssets): its clip name, a tab, the
//                                  espeak-ng voice, a tab, and what it reads: the pinyin of the
//                                  word's characters ("yi1 yi1"), or, for a word with a character
//                                  the dictionary lacks, the word itself in the Mandarin voice
#include <sndfile.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 48000;
constexpr double Pi = 3.14159265358979323846;

struct Sound {
    int channels = 1;
    int rate = Rate;
    std::vector<float> samples;  // interleaved
};

int FormatFor(const std::filesystem::path& path) {
    const auto ext = path.extension().string();
    if (ext == ".ogg") return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    if (ext == ".mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

bool Write(const std::filesystem::path& path, const Sound& sound) {
    SF_INFO info;
    std::memset(&info, 0, sizeof info);
    info.samplerate = sound.rate;
    info.channels = sound.channels;
    info.format = FormatFor(path);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "soundgen: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG) {
        double quality = 0.4;
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }
    const auto frames = static_cast<sf_count_t>(sound.samples.size() / static_cast<size_t>(sound.channels));
    const bool ok = sf_writef_float(file, sound.samples.data(), frames) == frames;
    sf_close(file);
    std::printf("soundgen: %s (%.2f s)\n", path.c_str(), static_cast<double>(frames) / sound.rate);
    return ok;
}

bool Read(const std::filesystem::path& path, Sound& sound) {
    SF_INFO info;
    std::memset(&info, 0, sizeof info);
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        std::fprintf(stderr, "soundgen: cannot read %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    sound.channels = info.channels;
    sound.rate = info.samplerate;
    sound.samples.resize(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, sound.samples.data(), info.frames);
    sf_close(file);
    return true;
}

double Note(const char* name) {
    // C4 = 261.63 Hz; names such as "A4", "C#5".
    static const char* names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    std::string text(name);
    const int octave = text.back() - '0';
    text.pop_back();
    int index = 0;
    for (int i = 0; i < 12; ++i) {
        if (text == names[i]) index = i;
    }
    return 440.0 * std::pow(2.0, (index - 9) / 12.0 + (octave - 4));
}

// A bell-like tone: sine with a soft octave, quick attack, exponential decay.
void AddBell(std::vector<float>& out, double start, double seconds, double hz, double gain, double decay = 6.0) {
    const int first = static_cast<int>(start * Rate);
    const int count = static_cast<int>(seconds * Rate);
    if (static_cast<int>(out.size()) < first + count) out.resize(static_cast<size_t>(first + count), 0.0f);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double attack = std::min(1.0, t / 0.004);
        const double release = std::min(1.0, (seconds - t) / 0.01);
        const double envelope = attack * release * std::exp(-decay * t);
        const double v = std::sin(2 * Pi * hz * t) + 0.3 * std::sin(4 * Pi * hz * t);
        out[static_cast<size_t>(first + i)] += static_cast<float>(gain * envelope * v);
    }
}

// A soft square-ish buzz (odd harmonics), for a wrong answer.
void AddBuzz(std::vector<float>& out, double start, double seconds, double hz, double gain) {
    const int first = static_cast<int>(start * Rate);
    const int count = static_cast<int>(seconds * Rate);
    if (static_cast<int>(out.size()) < first + count) out.resize(static_cast<size_t>(first + count), 0.0f);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double envelope = std::min(1.0, t / 0.01) * std::min(1.0, (seconds - t) / 0.03);
        double v = 0;
        for (int h = 1; h <= 7; h += 2) v += std::sin(2 * Pi * hz * h * t) / h;
        out[static_cast<size_t>(first + i)] += static_cast<float>(gain * envelope * v);
    }
}

void AddSweep(std::vector<float>& out, double seconds, double fromHz, double toHz, double gain, double start = 0) {
    const int first = static_cast<int>(start * Rate);
    const int count = static_cast<int>(seconds * Rate);
    out.resize(std::max(out.size(), static_cast<size_t>(first + count)), 0.0f);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double hz = fromHz + (toHz - fromHz) * t / seconds;
        phase += 2 * Pi * hz / Rate;
        const double envelope = std::min(1.0, t / 0.005) * std::min(1.0, (seconds - t) / 0.02);
        out[static_cast<size_t>(first + i)] += static_cast<float>(gain * envelope * std::sin(phase));
    }
}

// A soft thud: a low tone whose pitch falls quickly, as a body landing on a box.
void AddThump(std::vector<float>& out, double start, double seconds, double hz, double gain) {
    const int first = static_cast<int>(start * Rate);
    const int count = static_cast<int>(seconds * Rate);
    if (static_cast<int>(out.size()) < first + count) out.resize(static_cast<size_t>(first + count), 0.0f);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / Rate;
        phase += 2 * Pi * hz * (1.0 + 1.5 * std::exp(-30.0 * t)) / Rate;
        const double envelope = std::min(1.0, t / 0.002) * std::exp(-9.0 * t) * std::min(1.0, (seconds - t) / 0.01);
        out[static_cast<size_t>(first + i)] += static_cast<float>(gain * envelope * std::sin(phase));
    }
}

// Notes one after another, `step` seconds apart, each ringing for `ring` seconds.
void AddArpeggio(std::vector<float>& out, double start, double step, double ring, const std::vector<const char*>& notes,
                 double gain, double decay = 8.0) {
    for (size_t n = 0; n < notes.size(); ++n)
        AddBell(out, start + step * static_cast<double>(n), ring, Note(notes[n]), gain, decay);
}

Sound Mono(std::vector<float> samples) { return {1, Rate, std::move(samples)}; }

// A music loop: a pentatonic melody over a soft two-note pad, left and right slightly apart.
Sound MusicLoop(const std::vector<const char*>& melody, const char* padLow, const char* padHigh, double beat) {
    std::vector<float> left, right;
    const double length = beat * static_cast<double>(melody.size());
    for (size_t i = 0; i < melody.size(); ++i) {
        if (melody[i][0] == '-') continue;
        AddBell(left, beat * static_cast<double>(i), beat * 1.8, Note(melody[i]), 0.22, 3.0);
        AddBell(right, beat * static_cast<double>(i) + 0.012, beat * 1.8, Note(melody[i]), 0.18, 3.0);
    }
    for (double at = 0; at + 1e-9 < length; at += beat * 4) {
        AddBell(left, at, beat * 4, Note(padLow), 0.12, 0.8);
        AddBell(right, at, beat * 4, Note(padHigh), 0.12, 0.8);
    }
    const size_t frames = static_cast<size_t>(length * Rate);
    // The tails past the loop's end wrap round to its start, so the loop has no seam.
    for (std::vector<float>* channel : {&left, &right}) {
        for (size_t i = frames; i < channel->size(); ++i) (*channel)[i - frames] += (*channel)[i];
        channel->resize(frames, 0.0f);
    }
    Sound sound{2, Rate, {}};
    for (size_t i = 0; i < frames; ++i) {
        sound.samples.push_back(left[i]);
        sound.samples.push_back(right[i]);
    }
    return sound;
}

int Effects(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    bool ok = true;
    // One mono effect clip: `make` adds its sounds to an empty signal.
    const auto effect = [&](const char* file, const auto& make) {
        std::vector<float> s;
        make(s);
        ok &= Write(dir / file, Mono(s));
    };
    effect("QL_SFX_Tap.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.05, 1400, 0.5, 60);
    });
    effect("QL_SFX_Correct.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.12, Note("C6"), 0.35, 10);
        AddBell(s, 0.09, 0.35, Note("G6"), 0.35, 8);
    });
    effect("QL_SFX_Wrong.wav", [](std::vector<float>& s) {
        AddBuzz(s, 0, 0.16, 220, 0.25);
        AddBuzz(s, 0.18, 0.26, 165, 0.25);
    });
    const std::vector<std::vector<const char*>> sparkles{{"E6", "G6", "C7"}, {"D6", "A6", "D7"}, {"G6", "C7", "E7"}};
    for (size_t v = 0; v < sparkles.size(); ++v) {
        std::vector<float> s;
        for (size_t n = 0; n < sparkles[v].size(); ++n) AddBell(s, 0.06 * static_cast<double>(n), 0.3, Note(sparkles[v][n]), 0.25, 9);
        ok &= Write(dir / ("QL_SFX_Star_" + std::to_string(v + 1) + ".wav"), Mono(s));
    }
    // A traced stroke finishing: a short rising chime.
    effect("StrockFinish.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.08, Note("E6"), 0.3, 12);
        AddBell(s, 0.05, 0.22, Note("B6"), 0.3, 10);
    });
    // A reward balloon bursting: a soft low thump under a short bright snap.
    effect("BalloonExplode.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.12, 150, 0.45);
        AddBell(s, 0, 0.05, 2300, 0.3, 70);
    });
    // The practice games: jam pouring from a piping bag (a soft falling sweep, twice), and a mould
    // or cake filled to the top (a bright two-note chime over a thump).
    effect("QL_SFX_PourFrosting.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.35, 520, 260, 0.18);
        AddSweep(s, 0.35, 480, 240, 0.14);
    });
    effect("QL_SFX_CompleteFillMold.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.1, 180, 0.3);
        AddBell(s, 0.04, 0.2, Note("G6"), 0.3, 10);
        AddBell(s, 0.14, 0.35, Note("C7"), 0.3, 8);
    });
    // Picking a decoration up (a short rising pop), putting it on a cake (a soft falling pop) and
    // the pieces of a game sliding in (a quick airy sweep).
    effect("QL_SFX_PickUpDecoration.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.08, 500, 900, 0.25);
    });
    effect("QL_SFX_PutDownDecoration.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.08, 900, 450, 0.25);
        AddThump(s, 0.06, 0.08, 200, 0.25);
    });
    effect("QL_SFX_SlideItem.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.25, 300, 700, 0.15);
    });
    // A book's page turning over: an airy rising then falling sweep, and the page landing softly.
    effect("Books_PageTurn.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.18, 600, 1200, 0.12);
        AddSweep(s, 0.22, 1100, 500, 0.1, 0.16);
        AddThump(s, 0.36, 0.08, 160, 0.2);
    });
    // A guest eating (three quick low munches) and the oven door shutting (a thump and a click).
    effect("QL_SFX_Eatthings.wav", [](std::vector<float>& s) {
        for (int n = 0; n < 3; ++n) AddThump(s, 0.12 * n, 0.07, 140 + 20 * n, 0.3);
    });
    effect("QL_SFX_OvenDoorClose.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.14, 110, 0.45);
        AddBell(s, 0.05, 0.06, 1400, 0.2, 60);
    });
    effect("QL_SFX_PopupOpen.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.14, 420, 980, 0.3);
    });
    // The shell's buttons.
    effect("QL_SFX_Gen_Tap_02.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.09, 880, 0.45, 35);
        AddBell(s, 0.01, 0.08, 1760, 0.15, 45);
    });
    effect("QL_SFX_Click.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.06, 1250, 0.45, 55);
    });
    effect("QL_SFX_ClickBack.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.07, 1050, 0.4, 45);
        AddBell(s, 0.08, 0.1, 700, 0.4, 35);
    });
    // The start scene: the mascot slides down onto the logo's box, and the way into the hub.
    effect("QL_SFX_NuboSlideDown.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.6, 950, 320, 0.25);
    });
    effect("QL_SFX_NuboHitBox.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.35, 95, 0.6);
        AddBell(s, 0.005, 0.2, 420, 0.12, 25);
    });
    effect("QL_SFX_EnterHUB.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.3, 300, 900, 0.18);
        AddArpeggio(s, 0.2, 0.07, 0.5, {"C5", "E5", "G5", "C6", "E6"}, 0.22, 6);
    });
    // The cards edition's interface: taps, the cards turning and sliding, a scan, the stars.
    effect("QLC_SFX_ButtonTap.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.06, 1200, 0.45, 50);
        AddThump(s, 0, 0.05, 220, 0.2);
    });
    effect("QLC_SFX_ButtonTapLite.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.04, 1600, 0.3, 70);
    });
    effect("QLC_SFX_MenuBack.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.16, 900, 450, 0.2);
    });
    effect("QLC_SFX_CharacterGet.wav", [](std::vector<float>& s) {
        AddArpeggio(s, 0, 0.08, 0.5, {"C5", "E5", "G5", "C6"}, 0.25, 7);
    });
    effect("QLC_SFX_ScoreUp.wav", [](std::vector<float>& s) {
        AddSweep(s, 1.6, 400, 1000, 0.12);
        AddArpeggio(s, 0, 0.3, 0.3, {"C5", "D5", "E5", "F5", "G5", "A5"}, 0.12, 9);
    });
    effect("QLC_SFX_ScoreDown.wav", [](std::vector<float>& s) {
        AddSweep(s, 1.6, 800, 300, 0.12);
        AddArpeggio(s, 0, 0.3, 0.3, {"A5", "G5", "F5", "E5", "D5", "C5"}, 0.1, 9);
    });
    effect("QLC_SFX_StarFill.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.45, Note("E6"), 0.3, 8);
        AddBell(s, 0.08, 0.5, Note("B6"), 0.25, 7);
    });
    effect("QLC_SFX_MiniGameResult.wav", [](std::vector<float>& s) {
        AddArpeggio(s, 0, 0.1, 0.6, {"G4", "C5", "E5", "G5", "C6"}, 0.22, 6);
    });
    effect("QLC_SFX_CardTurn.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.2, 500, 1100, 0.12);
        AddSweep(s, 0.2, 1000, 600, 0.1, 0.4);
    });
    effect("QLC_SFX_CardSlide.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.35, 250, 650, 0.15);
        AddThump(s, 0.35, 0.08, 180, 0.2);
    });
    effect("QLC_SFX_ScanDone.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.12, Note("A6"), 0.3, 12);
        AddBell(s, 0.1, 0.3, Note("E7"), 0.25, 10);
    });
    effect("QLC_SFX_MiniGameLocked.wav", [](std::vector<float>& s) {
        AddBuzz(s, 0, 0.12, 200, 0.2);
        AddThump(s, 0.02, 0.1, 120, 0.3);
    });
    effect("QLC_SFX_EnterHUB.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.3, 350, 1000, 0.16);
        AddArpeggio(s, 0.15, 0.07, 0.5, {"D5", "F#5", "A5", "D6"}, 0.2, 6);
    });
    // Stars and crystals.
    effect("QL_SFX_GemFly.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.35, 600, 1800, 0.16);
        AddBell(s, 0.3, 0.3, Note("E7"), 0.12, 12);
    });
    effect("QL_SFX_GemShine.wav", [](std::vector<float>& s) {
        AddArpeggio(s, 0, 0.05, 0.35, {"C7", "G7", "E7", "C8"}, 0.14, 10);
    });
    effect("SFX_CL_Scoring_Crown.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.4, Note("G6"), 0.3, 7);
        AddBell(s, 0.08, 0.5, Note("C7"), 0.3, 6);
    });
    // The task celebration's gift box and next-task board.
    effect("QL_SFX_Slide.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.3, 280, 720, 0.22);
    });
    effect("QL_SFX_Ball_Drop.wav", [](std::vector<float>& s) {
        const double at[] = {0.0, 0.22, 0.36, 0.45, 0.51};
        for (int i = 0; i < 5; ++i) AddThump(s, at[i], 0.2, 160, 0.5 * std::pow(0.6, i));
    });
    effect("QL_SFX_TaskComplete.wav", [](std::vector<float>& s) {
        AddArpeggio(s, 0, 0.08, 0.6, {"C6", "E6", "G6"}, 0.25, 6);
    });
    effect("QL_SFX_ButterflyParticle.wav", [](std::vector<float>& s) {
        AddArpeggio(s, 0, 0.04, 0.4, {"E6", "B6", "G#6", "E7", "B7", "G#7", "E8"}, 0.12, 9);
    });
    effect("QL_SFX_GiftOpen.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.15, 220, 0.4);
        AddArpeggio(s, 0.08, 0.06, 0.5, {"G5", "C6", "E6", "G6", "C7"}, 0.2, 6);
    });
    effect("QL_SFX_JobComplete.wav", [](std::vector<float>& s) {
        AddArpeggio(s, 0, 0.12, 0.5, {"G5", "C6", "E6"}, 0.25, 5);
        AddBell(s, 0.36, 0.9, Note("G6"), 0.3, 3);
    });
    effect("SFX_CL_Review_Button_Start.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.3, Note("E6"), 0.3, 9);
        AddBell(s, 0.07, 0.35, Note("B6"), 0.25, 9);
    });
    // The challenge lessons: the slots' roll, unlock, pick and tick, the stars filling, the
    // endings' cheer and consolation, and the review cards turning.
    effect("SFX_CL_Challenge_Rolling.wav", [](std::vector<float>& s) { AddBell(s, 0, 0.05, Note("A5"), 0.2, 60); });
    effect("SFX_CL_Challenge_Roll_Done.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.1, 180, 0.35);
        AddBell(s, 0.02, 0.3, Note("E6"), 0.25, 10);
    });
    effect("SFX_CL_Challenge_Unlock.wav", [](std::vector<float>& s) { AddArpeggio(s, 0, 0.06, 0.3, {"C6", "G6"}, 0.25, 8); });
    effect("SFX_CL_Challenge_Pick.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.2, 500, 1200, 0.25);
        AddBell(s, 0.15, 0.25, Note("C7"), 0.2, 12);
    });
    effect("SFX_CL_Challenge_Done.wav", [](std::vector<float>& s) { AddArpeggio(s, 0, 0.08, 0.4, {"E6", "G6", "C7"}, 0.25, 7); });
    effect("SFX_CL_Scoring_Filling.wav", [](std::vector<float>& s) { AddSweep(s, 1.8, 300, 900, 0.15); });
    effect("SFX_CL_Scoring_Full.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.5, Note("G6"), 0.3, 6);
        AddBell(s, 0.05, 0.5, Note("D7"), 0.2, 6);
    });
    effect("SFX_CL_Scoring_Fareworks.wav", [](std::vector<float>& s) {
        for (int i = 0; i < 4; ++i) {
            AddThump(s, 0.25 * i, 0.15, 120, 0.35);
            AddSweep(s, 0.3, 1600, 600, 0.12, 0.25 * i + 0.05);
        }
    });
    effect("SFX_CL_Scoring_Cheer.wav", [](std::vector<float>& s) {
        AddArpeggio(s, 0, 0.1, 0.5, {"C6", "E6", "G6", "C7", "G6", "C7"}, 0.22, 5);
    });
    effect("SFX_CL_Scoring_Fail.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.4, Note("G5"), 0.25, 5);
        AddBell(s, 0.3, 0.6, Note("D5"), 0.25, 4);
    });
    effect("SFX_CL_Review_CardFlipping.wav", [](std::vector<float>& s) { AddSweep(s, 0.12, 900, 400, 0.2); });
    effect("QL_SFX_CardTurnOver.wav", [](std::vector<float>& s) { AddSweep(s, 0.1, 700, 1300, 0.18); });
    // The mini-games: a caterpillar dizzy after a wrong tap, wobbling down.
    effect("QL_SFX_CartoonDizzy.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.18, 900, 600, 0.2);
        AddSweep(s, 0.18, 780, 520, 0.18, 0.18);
        AddSweep(s, 0.3, 660, 300, 0.16, 0.36);
        AddBell(s, 0.1, 0.25, Note("E6"), 0.08, 14);
        AddBell(s, 0.3, 0.25, Note("C6"), 0.08, 14);
    });
    // The ice-cream game: a tap on the right and the wrong scoop, a scoop landing on the cone and
    // the topping flying on.
    effect("QL_SFX_TapRight.wav", [](std::vector<float>& s) { AddArpeggio(s, 0, 0.07, 0.25, {"E6", "G6", "C7"}, 0.2, 6); });
    effect("QL_SFX_TapWrong.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.2, Note("C5"), 0.22, 6);
        AddBell(s, 0.12, 0.3, Note("A4"), 0.22, 5);
    });
    // A lesson's answer feedback: the bright chime of a right answer, the soft drop of a wrong one,
    // the sparkle of a reward, and the camera shutter of a photo review.
    effect("Good.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.15, Note("C6"), 0.3, 9);
        AddBell(s, 0.08, 0.35, Note("E6"), 0.3, 8);
    });
    effect("Negtive.wav", [](std::vector<float>& s) {
        AddBell(s, 0, 0.18, Note("E4"), 0.25, 7);
        AddBell(s, 0.14, 0.3, Note("C4"), 0.25, 6);
    });
    effect("Reward.wav", [](std::vector<float>& s) { AddArpeggio(s, 0, 0.06, 0.4, {"C6", "E6", "G6", "C7", "E7"}, 0.18, 7); });
    effect("QL_SFX_Shutter.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.04, 900, 0.3);
        AddThump(s, 0.07, 0.05, 700, 0.3);
    });
    effect("QL_SFX_IcecreamDrop.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.12, 140, 0.4);
        AddSweep(s, 0.1, 500, 250, 0.15, 0.02);
    });
    effect("QL_SFX_CartoonFly.wav", [](std::vector<float>& s) { AddSweep(s, 0.35, 400, 1500, 0.18); });
    // The prize-claw game: the machine's bulbs lighting up, its buttons, the gripper, the toys'
    // voices and the puff of a toy handed over.
    effect("QL_SFX_ColorLight_outside.wav", [](std::vector<float>& s) { AddArpeggio(s, 0, 0.2, 0.3, {"C6", "E6", "G6", "C7", "E7", "G7"}, 0.16, 6); });
    effect("QL_SFX_ColorLight_Inside.wav", [](std::vector<float>& s) { AddArpeggio(s, 0, 0.2, 0.4, {"G6", "C7", "E7"}, 0.18, 5); });
    effect("QL_SFX_DMClickButton_correct.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.06, 300, 0.3);
        AddBell(s, 0.04, 0.25, Note("A6"), 0.2, 8);
    });
    effect("QL_SFX_DMClickButton_Error.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.06, 300, 0.3);
        AddBuzz(s, 0.04, 0.3, 110, 0.12);
    });
    effect("QL_SFX_GripperCatch.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.25, 300, 120, 0.2);
        AddThump(s, 0.25, 0.08, 180, 0.35);
    });
    effect("QL_SFX_FrogCroak.wav", [](std::vector<float>& s) {
        AddBuzz(s, 0, 0.12, 160, 0.2);
        AddBuzz(s, 0.16, 0.16, 140, 0.2);
    });
    effect("QL_SFX_PiggyOink.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.12, 420, 620, 0.2);
        AddSweep(s, 0.14, 440, 300, 0.2, 0.14);
    });
    effect("QL_SFX_Puff.wav", [](std::vector<float>& s) { AddSweep(s, 0.2, 1200, 300, 0.12); });
    // The fishing game: the sea, the boat's whistle and wash, the gulls, the rod and the basket.
    effect("HideSeekSea_Amb.wav", [](std::vector<float>& s) {
        for (int i = 0; i < 4; ++i) AddSweep(s, 0.9, 220, 120, 0.05, i * 0.8);
    });
    effect("QL_SFX_ShipWhistle_Low.wav", [](std::vector<float>& s) {
        AddBuzz(s, 0, 0.9, 146.8, 0.1);
        AddBell(s, 0, 0.9, Note("D3"), 0.16, 2);
    });
    effect("QL_SFX_SkateWater.wav", [](std::vector<float>& s) { AddSweep(s, 0.5, 900, 400, 0.06); });
    effect("QL_SFX_Seagull.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.18, 1800, 1200, 0.12);
        AddSweep(s, 0.22, 1900, 1100, 0.12, 0.3);
    });
    effect("QL_SFX_OutWater.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.1, 180, 0.3);
        AddSweep(s, 0.3, 700, 1400, 0.08, 0.05);
    });
    effect("QL_SFX_FishingRod.wav", [](std::vector<float>& s) {
        for (int i = 0; i < 6; ++i) AddThump(s, i * 0.07, 0.04, 900, 0.15);
    });
    effect("QL_SFX_IntoDustbinFullVolume.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.14, 120, 0.45);
        AddSweep(s, 0.2, 1000, 300, 0.08, 0.05);
    });
    // The balloon-house game: the bird flying off the house.
    effect("QL_SFX_BirdFlyaway.wav", [](std::vector<float>& s) {
        for (int i = 0; i < 4; ++i) AddSweep(s, 0.08, 2200, 3000, 0.1, i * 0.12);
    });
    // The postman game: the arm's motor, the belt starting and the crane stopping, a parcel
    // landing on the small robot and the small robot driving off.
    effect("QL_SFX_RobotArmMove.wav", [](std::vector<float>& s) { AddBuzz(s, 0, 0.5, 90, 0.08); });
    effect("QL_SFX_ConveyorStart.wav", [](std::vector<float>& s) {
        AddBuzz(s, 0, 0.8, 70, 0.1);
        for (int i = 0; i < 6; ++i) AddThump(s, i * 0.13, 0.04, 400, 0.08);
    });
    effect("QL_SFX_CraneStop.wav", [](std::vector<float>& s) { AddThump(s, 0, 0.12, 160, 0.35); });
    effect("QL_SFX_CartonFall.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.1, 130, 0.4);
        AddThump(s, 0.12, 0.06, 180, 0.2);
    });
    effect("QL_SFX_MicrobotMoveOut.wav", [](std::vector<float>& s) { AddSweep(s, 0.45, 300, 700, 0.1); });
    // The dancing game: the machine switching on.
    effect("QL_SFX_DancingMachineOn.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.35, 200, 900, 0.12);
        AddArpeggio(s, 0.3, 0.12, 0.5, {"C6", "E6", "G6"}, 0.15, 4);
    });
    // The egg game: the curtain opening and closing, the parrot's call, a bullet on a shell, the
    // right egg cracking open and the final reward's jump.
    effect("QL_SFX_CurtainMove_open.wav", [](std::vector<float>& s) { AddSweep(s, 0.35, 500, 1500, 0.08); });
    effect("QL_SFX_CurtainMove_Close.wav", [](std::vector<float>& s) { AddSweep(s, 0.35, 1500, 500, 0.08); });
    effect("QL_SFX_Parrotsound_NoLoop.wav", [](std::vector<float>& s) {
        AddSweep(s, 0.12, 1400, 2400, 0.12);
        AddSweep(s, 0.16, 2300, 1300, 0.12, 0.18);
    });
    effect("QL_SFX_EggHitOnce.wav", [](std::vector<float>& s) { AddThump(s, 0, 0.08, 700, 0.3); });
    effect("QL_SFX_EggCrack.wav", [](std::vector<float>& s) {
        for (int i = 0; i < 4; ++i) AddThump(s, i * 0.05, 0.03, 1500 - i * 200, 0.2);
        AddBell(s, 0.22, 0.4, Note("E6"), 0.15, 6);
    });
    effect("QL_SFX_CartoonJump.wav", [](std::vector<float>& s) { AddSweep(s, 0.3, 300, 1200, 0.15); });
    // The honey-bee game: a bee's buzz as it flies in. The dough scene: the cake picked up.
    effect("QL_SFX_BeeFly.wav", [](std::vector<float>& s) {
        for (int i = 0; i < 5; ++i) AddBuzz(s, i * 0.12, 0.12, 220 + (i % 2) * 30, 0.06);
    });
    effect("QL_SFX_PickUpCake.wav", [](std::vector<float>& s) { AddSweep(s, 0.15, 500, 900, 0.12); });
    // The eat-bun game: a bun picked up from the steamer, the steamer turning and Nubo's munching.
    effect("QL_SFX_PickupBun.wav", [](std::vector<float>& s) {
        AddThump(s, 0, 0.05, 400, 0.2);
        AddSweep(s, 0.12, 600, 1000, 0.1, 0.04);
    });
    effect("QL_SFX_SteamerRotate.wav", [](std::vector<float>& s) {
        for (int i = 0; i < 8; ++i) AddThump(s, i * 0.06, 0.03, 700 - i * 30, 0.12);
    });
    effect("QL_SFX_NuboEat.wav", [](std::vector<float>& s) {
        for (int i = 0; i < 4; ++i) AddThump(s, i * 0.22, 0.08, 260 + (i % 2) * 60, 0.25);
        AddBell(s, 0.9, 0.3, Note("G5"), 0.12, 8);
    });
    ok &= Write(dir / "BGM_MiniGame_Caterpillar.ogg",
                MusicLoop({"G5", "E5", "C5", "E5", "G5", "A5", "G5", "-", "F5", "D5", "B4", "D5", "F5", "G5", "E5", "-"},
                          "C3", "G3", 0.26));
    ok &= Write(dir / "QL_SFX_CelebrateMusic.ogg",
                MusicLoop({"C5", "E5", "G5", "C6", "G5", "E5", "F5", "A5", "C6", "A5", "G5", "-", "E5", "G5", "C6", "-"},
                          "C3", "G3", 0.22));
    ok &= Write(dir / "BGM_MainHub.ogg",
                MusicLoop({"C5", "D5", "E5", "G5", "A5", "G5", "E5", "D5", "C5", "-", "E5", "G5", "A5", "C6", "A5", "G5"},
                          "C3", "G3", 0.36));
    ok &= Write(dir / "QL_BGM_PoetryMap.ogg",
                MusicLoop({"A4", "-", "C5", "D5", "E5", "-", "D5", "C5", "A4", "G4", "A4", "-", "C5", "-", "A4", "-"},
                          "A2", "E3", 0.5));
    // The challenge lessons' three tunes: the review, the question board and the scoring.
    ok &= Write(dir / "BGM_CL_Review.ogg",
                MusicLoop({"E5", "G5", "A5", "G5", "E5", "D5", "C5", "-", "D5", "E5", "G5", "E5", "D5", "C5", "D5", "-"},
                          "C3", "G3", 0.4));
    ok &= Write(dir / "BGM_CL_Challenge.ogg",
                MusicLoop({"C5", "E5", "G5", "E5", "A5", "G5", "E5", "C5", "D5", "F5", "A5", "F5", "G5", "-", "G5", "-"},
                          "C3", "G3", 0.24));
    ok &= Write(dir / "BGM_CL_Scoring.ogg",
                MusicLoop({"G5", "C6", "B5", "C6", "E6", "D6", "C6", "-", "A5", "C6", "G5", "E5", "F5", "G5", "C6", "-"},
                          "C3", "G3", 0.3));
    return ok ? 0 : 1;
}

int Voice(const std::filesystem::path& in, const std::filesystem::path& out) {
    Sound sound;
    if (!Read(in, sound)) return 1;
    // Speech is mono: keep the first channel.
    std::vector<float> mono;
    for (size_t i = 0; i < sound.samples.size(); i += static_cast<size_t>(sound.channels)) mono.push_back(sound.samples[i]);
    // Trim the silence around the words, then leave 50 ms before and 150 ms after.
    auto loud = [](float v) { return std::fabs(v) > 0.01f; };
    auto first = std::find_if(mono.begin(), mono.end(), loud);
    auto last = std::find_if(mono.rbegin(), mono.rend(), loud).base();
    if (first >= last) {
        std::fprintf(stderr, "soundgen: %s is silent\n", in.c_str());
        return 1;
    }
    std::vector<float> words(first, last);
    float peak = 0;
    for (float v : words) peak = std::max(peak, std::fabs(v));
    const float gain = 0.7f / peak;
    std::vector<float> result(static_cast<size_t>(sound.rate / 20), 0.0f);
    for (float v : words) result.push_back(v * gain);
    result.resize(result.size() + static_cast<size_t>(sound.rate * 3 / 20), 0.0f);
    return Write(out, {1, sound.rate, std::move(result)}) ? 0 : 1;
}

// The stored pinyin keeps the tone digit after the vowel it marks ("ba-2i", "cho-2ng"; "le" is
// neutral); espeak-ng's pinyin voice wants it at the end ("bai2", "le5"), with "ü" for "v".
std::string SpokenPinyin(const std::string& stored) {
    std::string spoken;
    char tone = '5';
    for (size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '-' && i + 1 < stored.size()) {
            tone = stored[++i];
        } else if (stored[i] == 'v') {
            spoken += "ü";
        } else {
            spoken += stored[i];
        }
    }
    return spoken + tone;
}

int Pronunciations(const std::filesystem::path& resources) {
    try {
        std::ifstream lessonsFile(resources / "Lesson/LessonConfigs.json");
        std::ifstream dictionaryFile(resources / "CharacterAssets/CharacterDictionary.json");
        const auto lessons = nlohmann::json::parse(lessonsFile);
        const auto dictionary = nlohmann::json::parse(dictionaryFile);
        std::set<int> ids;
        for (const auto& lesson : lessons.at("lessonConfigs")) {
            for (const auto& id : lesson.at("MyLessonInfo").at("CharacterIDArray")) ids.insert(id.get<int>());
        }
        std::set<std::string> syllables;
        for (const auto& character : dictionary.at("characters")) {
            if (ids.contains(character.at("ID").get<int>())) syllables.insert(character.at("pinyin").get<std::string>());
        }
        for (const auto& stored : syllables) std::printf("QL_Tex_Char_%s\t%s\n", stored.c_str(), SpokenPinyin(stored).c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: cannot read the lessons' characters under %s: %s\n", resources.c_str(), error.what());
        return 1;
    }
}

// The UTF-8 characters of a text, one string each.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

int Words(const std::filesystem::path& resources) {
    try {
        std::ifstream dictionaryFile(resources / "CharacterAssets/CharacterDictionary.json");
        const auto dictionary = nlohmann::json::parse(dictionaryFile);
        std::map<std::string, std::string> pinyin;
        for (const auto& character : dictionary.at("characters"))
            pinyin.emplace(character.at("CharacterName").get<std::string>(), character.at("pinyin").get<std::string>());
        std::set<std::string> clips;
        for (const auto& entry : std::filesystem::directory_iterator(resources / "CharacterAssets/WordVOAssets")) {
            const std::string stem = entry.path().stem().string();
            if (entry.path().extension() == ".json" && stem.rfind("QL_VO_", 0) == 0) clips.insert(stem);
        }
        for (const auto& clip : clips) {
            const std::string word = clip.substr(6);
            std::string spoken;
            bool known = true;
            for (const auto& character : Characters(word)) {
                const auto it = pinyin.find(character);
                if (it == pinyin.end()) {
                    known = false;
                    break;
                }
                spoken += (spoken.empty() ? "" : " ") + SpokenPinyin(it->second);
            }
            std::printf("%s\t%s\t%s\n", clip.c_str(), known ? "cmn-latn-pinyin" : "cmn", known ? spoken.c_str() : word.c_str());
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: cannot read the words' sound records under %s: %s\n", resources.c_str(), error.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "effects" && argc == 3) return Effects(argv[2]);
    if (command == "voice" && argc == 4) return Voice(argv[2], argv[3]);
    if (command == "pronunciations" && argc == 3) return Pronunciations(argv[2]);
    if (command == "words" && argc == 3) return Words(argv[2]);
    std::fprintf(stderr, "usage: soundgen effects DIR | soundgen voice IN.wav OUT.{wav,ogg,mp3} | soundgen pronunciations RESOURCES | soundgen words RESOURCES\n");
    return 2;
}
