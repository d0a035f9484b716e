/*
 * Reads palettes and grids from one file and keeps the grids as rows of text. Paint looks the
 * colours up, so one grid can be drawn in several palettes. A palette has to stand above the grids
 * and palettes that refer to it.
 */
#include "sheet.hpp"

namespace tools {

Sheet::Sheet(const std::filesystem::path& file) : file_name_(file.string()) {
  Source source(file);
  while (!source.AtEnd()) {
    const Line& line = source.Next();
    if (line.Word(0) == "palette") {
      ReadPalette(line, source.Block(line));
    } else if (line.Word(0) == "grid") {
      ReadGrid(line, source.Block(line));
    } else {
      line.Fail("expected 'palette' or 'grid'");
    }
  }
}

void Sheet::ReadPalette(const Line& opening, const std::vector<Line>& entries) {
  opening.ExpectWords(2);
  opening.ExpectSettings({"from"});
  // A copy, so entries that replace or add colours here leave the palette named by 'from' as it
  // was.
  Palette palette = opening.Has("from") ? PaletteNamed(opening.Text("from")) : Palette{};
  palette['.'] = kGround;
  for (const Line& entry : entries) {
    // Characters and colours alternate, and a line may hold several such pairs.
    for (std::size_t i = 0; i < entry.WordCount(); i += 2) {
      if (entry.Word(i).size() != 1) entry.Fail("'" + entry.Word(i) + "' is not one character");
      palette[entry.Word(i).front()] = entry.Colour(i + 1);
    }
  }
  if (!palettes_.emplace(opening.Word(1), palette).second) opening.Fail("the name is taken");
}

void Sheet::ReadGrid(const Line& opening, const std::vector<Line>& rows) {
  opening.ExpectWords(2);
  opening.ExpectSettings({"palette"});
  // The palette's name is checked now, but the characters of the rows not until Paint, as another
  // palette may be chosen there.
  if (!palettes_.contains(opening.Text("palette"))) opening.Fail("no such palette stands above");
  ExpectRectangle(opening, rows);
  if (!grids_.emplace(opening.Word(1), Grid{opening.Text("palette"), rows}).second) {
    opening.Fail("the name is taken");
  }
}

const Sheet::Palette& Sheet::PaletteNamed(const std::string& name) const {
  if (!palettes_.contains(name)) throw SourceError(file_name_, "has no palette '" + name + "'");
  return palettes_.at(name);
}

Picture Sheet::Paint(const std::string& grid_name, const std::string& palette_name) const {
  if (!grids_.contains(grid_name)) throw SourceError(file_name_, "has no grid '" + grid_name + "'");
  const Grid& grid = grids_.at(grid_name);
  const Palette& palette = PaletteNamed(palette_name.empty() ? grid.palette_name : palette_name);

  // Taking the first row relies on ReadGrid, which lets no grid in without rows or with rows of
  // unequal length.
  Picture picture(static_cast<int>(grid.rows.front().Word(0).size()),
                  static_cast<int>(grid.rows.size()), kGround);
  int y = 0;
  for (const Line& row : grid.rows) {
    int x = 0;
    for (const char key : row.Word(0)) {
      if (!palette.contains(key)) row.Fail(std::string("'") + key + "' is not in the palette");
      picture.At(x++, y) = palette.at(key);
    }
    ++y;
  }
  return picture;
}

void ExpectRectangle(const Line& opening, const std::vector<Line>& rows) {
  if (rows.empty()) opening.Fail("has no rows");
  for (const Line& row : rows) {
    row.ExpectWords(1);
    // The first row sets the width for the rest, in a sheet's grids and in a scene's stamps.
    if (row.Word(0).size() != rows.front().Word(0).size()) {
      row.Fail("the row is " + std::to_string(row.Word(0).size()) + " wide, the first one " +
               std::to_string(rows.front().Word(0).size()));
    }
  }
}

}  // namespace tools
