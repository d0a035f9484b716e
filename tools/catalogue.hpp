// Everything that the program holds, made from the sources in the assets folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "source.hpp"

namespace tools {

struct HeldFile {
  std::string name;  // a surface's picture is "picBricks3.bmp", a list's "imglRings-02.bmp"
  Bytes bytes;
  std::string tag;
};
using HeldFiles = std::vector<HeldFile>;

HeldFiles MakeFigures(const std::filesystem::path& assets);
HeldFiles MakeBackgrounds(const std::filesystem::path& assets);
std::map<int, std::string> ReadStringTable(const std::filesystem::path& assets);

}  // namespace tools
