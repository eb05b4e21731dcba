#pragma once

#include <cstdint>

namespace engine {

// Where a call was written. SourceSite is missing from the standard
// library when clang 14 builds against libstdc++ 12 (the fuzz and sanitizer
// builds), while the builtins below exist in both compilers.
class SourceSite {
public:
  static constexpr SourceSite
  Current(const char *file = __builtin_FILE(),
          std::uint_least32_t line = __builtin_LINE(),
          const char *function = __builtin_FUNCTION()) noexcept {
    return SourceSite(file, line, function);
  }

  constexpr SourceSite() noexcept = default;

  constexpr const char *file_name() const noexcept { return _file; }
  constexpr const char *function_name() const noexcept { return _function; }
  constexpr std::uint_least32_t line() const noexcept { return _line; }

private:
  constexpr SourceSite(const char *file, std::uint_least32_t line,
                       const char *function) noexcept
      : _file(file), _function(function), _line(line) {}

  const char *_file = "";
  const char *_function = "";
  std::uint_least32_t _line = 0;
};

} // namespace engine
