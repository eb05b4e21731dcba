#pragma once

#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace Utils::OCR {

// A box in the picture's pixels, origin at its top-left corner.
struct LocationData {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};
ENGINE_JSON_RECORD(LocationData, top, left, width, height)

// One recognised character of a line.
struct CharacterData {
    std::string character;
    LocationData location;
};
ENGINE_JSON_RECORD(CharacterData, character, location)

// One recognised line: its text, its box and the box of every character.
struct WordData {
    std::vector<CharacterData> chars;
    std::string words;
    LocationData location;
};
ENGINE_JSON_RECORD(WordData, chars, words, location)

// The cloud OCR service's answer to one picture.
struct OCRResultData {
    std::vector<WordData> words_result;
};
ENGINE_JSON_RECORD(OCRResultData, words_result)

}  // namespace Utils::OCR

namespace TB::QL {
// The run-time data keeps the last answer for the recognition screen.
using OCRResultData = ::Utils::OCR::OCRResultData;
}  // namespace TB::QL
