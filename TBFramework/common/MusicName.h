#pragma once

namespace TB::QL::Common {

// The background-music tracks, by sound name.
struct MusicName {
    static constexpr const char* BGM_None = "";
    static constexpr const char* BGM_MainHub = "BGM_MainHub";
    static constexpr const char* BGM_Poem = "QL_BGM_PoetryMap";
};

}  // namespace TB::QL::Common
