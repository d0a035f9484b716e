// A sheet of hand-drawn figures: palettes and pixel grids (assets/figures/README.md).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "picture.hpp"
#include "source.hpp"

namespace tools {

class Sheet {
 public:
  explicit Sheet(const std::filesystem::path& file);

  const std::string& FileName() const { return file_name_; }
  bool HasGrid(const std::string& name) const { return grids_.contains(name); }
  bool HasPalette(const std::string& name) const { return palettes_.contains(name); }
  // The grid in the given palette, or else in its own.
  Picture Paint(const std::string& grid_name, const std::string& palette_name = "") const;

 private:
  using Palette = std::map<char, Colour>;
  struct Grid {
    std::string palette_name;
    std::vector<Line> rows;
  };

  void ReadPalette(const Line& opening, const std::vector<Line>& entries);
  void ReadGrid(const Line& opening, const std::vector<Line>& rows);
  const Palette& PaletteNamed(const std::string& name) const;

  std::string file_name_;
  std::map<std::string, Palette> palettes_;
  std::map<std::string, Grid> grids_;
};

// Fails unless there are rows, each of one word and all of one length.
void ExpectRectangle(const Line& opening, const std::vector<Line>& rows);

}  // namespace tools
