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
using Names = std::vector<std::string>;

// There is one level for each scene. Each needs a title, and one of the tracks for its music.
HeldFiles MakeBackgrounds(const std::filesystem::path& assets, const Names& scenes);
HeldFiles MakeFigures(const std::filesystem::path& assets, std::size_t levels);
std::map<int, std::string> ReadStringTable(const std::filesystem::path& assets, std::size_t levels,
                                           const Names& tracks);

}  // namespace tools
