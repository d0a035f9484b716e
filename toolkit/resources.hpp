// What a program holds inside its executable: picture files and a string table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace toolkit {

struct Resources {
  struct File {
    std::string_view name;
    std::span<const std::uint8_t> bytes;
    std::string_view tag;
  };
  struct String {
    int id;
    std::string_view text;
  };

  std::span<const File> files;
  std::span<const String> strings;
};

}  // namespace toolkit
