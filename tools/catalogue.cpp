/*
 * Paints the program's figures and backgrounds, encodes them as named files, and reads and checks
 * its string table. MakeFigures opens one sheet after another for the Add functions, which paint
 * named grids, derive sprites, masks and mirror images from them, and append the encoded results
 * to one shared list. A picture's place in its sequence becomes the number in its file name, so
 * reordering grids, forms or scenes renumbers the files. Wrong sizes, missing titles and
 * unsuitable strings are reported here, while the files are being made.
 */
#include "catalogue.hpp"

#include <algorithm>

#include "picture.hpp"
#include "scene.hpp"
#include "sheet.hpp"
#include "title_card.hpp"

namespace tools {
namespace {

namespace fs = std::filesystem;

constexpr int kUsualBits = 8;
constexpr int kPaddleBits = 4;

// Ids in the string table.
constexpr int kFirstLevelTrackId = 100;
constexpr int kTrackListId = 300;  // the number of tracks; their names follow

struct Size {
  int width;
  int height;
};

using Pictures = std::vector<Picture>;

// Takes the left side by value and extends that copy, so the caller's pictures stay as they were.
Pictures operator+(Pictures first, const Pictures& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Works on its own copy and keeps the order, so a derived picture has the same index as its
// source.
template <typename Derive>
Pictures Each(Pictures figures, Derive derive) {
  for (Picture& figure : figures) figure = derive(figure);
  return figures;
}

Pictures Sprites(const Pictures& figures) {
  return Each(figures, [](const Picture& figure) { return OnGround(figure, kBlack); });
}

Pictures Masks(const Pictures& figures) {
  return Each(figures, [](const Picture& figure) { return OnGround(figure, kWhite); });
}

// With n figures, the mask of the figure at index i is at i + n; callers' numbering rests on this.
Pictures SpritesThenMasks(const Pictures& figures) { return Sprites(figures) + Masks(figures); }

Pictures Paint(const Sheet& sheet, const std::vector<std::string>& grids, Size size,
               const std::string& palette = "") {
  Pictures figures;
  for (const std::string& grid : grids) {
    figures.push_back(sheet.Paint(grid, palette));
    // Checked for each grid as soon as it is painted, so that the error can name the grid and its
    // sheet.
    if (figures.back().Width() != size.width || figures.back().Height() != size.height) {
      throw SourceError(sheet.FileName(), "grid '" + grid + "' must be " +
                                              std::to_string(size.width) + " by " +
                                              std::to_string(size.height));
    }
  }
  return figures;
}

// The grids go from 0 to 9, so a digit's value is its index: in picScoreNum the sprite of 7 is
// number 7 and its mask number 17.
std::vector<std::string> Digits(const std::string& prefix) {
  std::vector<std::string> grids;
  for (const char digit : std::string_view("0123456789")) grids.push_back(prefix + digit);
  return grids;
}

// Pads to two digits: 2 gives "-02.bmp" and 12 gives "-12.bmp".
std::string ListImageName(const std::string& list, std::size_t number) {
  return list + (number < 10 ? "-0" : "-") + std::to_string(number) + ".bmp";
}

// Lists are numbered from 1, unlike the surfaces below. Tags must be either absent or at least as
// many as the pictures, since they are looked up by index without a check.
void AddList(HeldFiles& files, const std::string& list, const Pictures& pictures,
             const Sheet& origin, const std::vector<std::string>& tags = {}) {
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    files.push_back({ListImageName(list, i + 1),
                     EncodeBitmap(pictures[i], kUsualBits, origin.FileName()),
                     tags.empty() ? "" : tags[i]});
  }
}

// Numbered from 0, with no padding: the first picture of picBricks is picBricks0.bmp.
void AddSurfaces(HeldFiles& files, const std::string& array, const Pictures& pictures,
                 const Sheet& origin) {
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    files.push_back({array + std::to_string(i) + ".bmp",
                     EncodeBitmap(pictures[i], kUsualBits, origin.FileName()), ""});
  }
}

// The normal form and the three colour phases of the super form are palettes over the same grids.
void AddGorvo(HeldFiles& files, const Sheet& sheet) {
  // The order here also numbers the death pictures, which are gathered across the forms: copper is
  // 1, mint 2, violet 3 and rose 4.
  const std::vector<std::pair<std::string, std::string>> forms{{"imglGorvo", "copper"},
                                                               {"imglSuperGorvo0", "mint"},
                                                               {"imglSuperGorvo1", "violet"},
                                                               {"imglSuperGorvo2", "rose"}};
  Pictures deaths;
  for (const auto& [list, palette] : forms) {
    const Pictures rightwards = SpritesThenMasks(
        Paint(sheet, {"tumble-1", "tumble-2", "tumble-3", "tumble-4", "whirl"}, {30, 30}, palette));
    // Each list holds twenty pictures: sprites 1 to 5, their masks 6 to 10, then the same ten
    // mirrored, as 11 to 20. Adding 10 to a number turns the figure round.
    AddList(files, list, rightwards + Each(rightwards, Mirrored), sheet);
    deaths = deaths + Paint(sheet, {"death"}, {33, 40}, palette);
  }
  // Sprites and masks go into separate lists here, so a sprite and its mask share one number.
  AddList(files, "imglGorvoDie0", Sprites(deaths), sheet);
  AddList(files, "imglGorvoDie1", Masks(deaths), sheet);
}

void AddRings(HeldFiles& files, const Sheet& sheet) {
  Pictures spin = Paint(sheet, {"face", "turning", "edge"}, {16, 16});
  // The fourth step of the spin is the second one mirrored, so the sheet needs only three grids.
  // The list then has sprites 1 to 4 and masks 5 to 8.
  spin.push_back(Mirrored(spin[1]));
  AddList(files, "imglRings", SpritesThenMasks(spin), sheet);
}

void AddBricks(HeldFiles& files, const Sheet& sheet) {
  // The order sets the surface numbers, from extra-life at 0 to super at 9. Bricks get no masks.
  const Pictures bricks = Paint(sheet,
                                {"extra-life", "hazard", "rings", "points-100", "points-200",
                                 "points-500", "points-1000", "points-5000", "exit", "super"},
                                {48, 24});
  AddSurfaces(files, "picBricks", Sprites(bricks), sheet);
}

void AddPaddle(HeldFiles& files, const Sheet& sheet) {
  const Picture paddle = Sprites(Paint(sheet, {"paddle"}, {64, 16})).front();
  files.push_back({"picPaddle.bmp", EncodeBitmap(paddle, kPaddleBits, sheet.FileName()), ""});
}

// Gives the array two surfaces: the sprite at 0 and the mask at 1.
void AddPair(HeldFiles& files, const std::string& array, const Sheet& sheet,
             const std::string& grid, Size size) {
  AddSurfaces(files, array, SpritesThenMasks(Paint(sheet, {grid}, size)), sheet);
}

void AddDisplays(HeldFiles& files, const Sheet& sheet) {
  AddPair(files, "picScore", sheet, "score", {39, 11});
  AddPair(files, "picRingsLBL", sheet, "rings", {39, 11});
  AddPair(files, "picLifePic", sheet, "lives", {48, 16});
  AddSurfaces(files, "picScoreNum", SpritesThenMasks(Paint(sheet, Digits("big-"), {8, 11})), sheet);
  AddList(files, "imglLifeNums", SpritesThenMasks(Paint(sheet, Digits("small-"), {7, 7})), sheet);
}

void AddLettering(HeldFiles& files, const Sheet& lettering, Source titles, std::size_t levels) {
  AddPair(files, "picGame", lettering, "GAME", {62, 16});
  AddPair(files, "picOver", lettering, "OVER", {64, 16});
  Pictures cards;
  std::vector<std::string> widths;
  // A card and its width are added in the same pass, which keeps the tags below in step with the
  // pictures.
  while (!titles.AtEnd()) {
    const TitleCard card = SetTitleCard(titles.Next(), lettering);
    cards.push_back(card.figure);
    widths.push_back(std::to_string(card.width));
  }
  // Compared before either list is added, because titles are matched to levels by position alone.
  if (cards.size() != levels) {
    titles.Fail("has " + std::to_string(cards.size()) + " titles for " + std::to_string(levels) +
                " levels");
  }
  // Only the sprite list carries the widths as tags; the masks have the same numbers and go
  // without.
  AddList(files, "imglTitleCards0", Sprites(cards), lettering, widths);
  AddList(files, "imglTitleCards1", Masks(cards), lettering);
}

void AddIcons(HeldFiles& files, const Sheet& sheet) {
  const Picture icon = Paint(sheet, {"icon"}, {48, 48}).front();
  files.push_back({"30001.ico", EncodeIcon(icon, kUsualBits, sheet.FileName()), ""});
  // Comes from no sheet: it is 32 by 32 pixels of ground and nothing else, so a label takes the
  // place of the sheet's file name.
  files.push_back({"pointer.ico", EncodeIcon(Picture(32, 32, kGround), 1, "the pointer"), ""});
}

}  // namespace

HeldFiles MakeFigures(const fs::path& assets, std::size_t levels) {
  const fs::path folder = assets / "figures";
  HeldFiles files;
  AddGorvo(files, Sheet(folder / "gorvo.pix"));
  AddRings(files, Sheet(folder / "ring.pix"));
  AddBricks(files, Sheet(folder / "bricks.pix"));
  AddPaddle(files, Sheet(folder / "paddle.pix"));
  AddDisplays(files, Sheet(folder / "displays.pix"));
  AddLettering(files, Sheet(folder / "lettering.pix"), Source(folder / "titles.txt"), levels);
  AddIcons(files, Sheet(folder / "icon.pix"));
  return files;
}

HeldFiles MakeBackgrounds(const fs::path& assets, const Names& scenes) {
  HeldFiles files;
  for (const std::string& name : scenes) {
    const fs::path scene = assets / name;
    // The number comes from the files made so far, so this list must hold nothing but backgrounds.
    // The third scene becomes imglBackgrounds-03.bmp.
    files.push_back({ListImageName("imglBackgrounds", files.size() + 1),
                     EncodeBitmap(PaintScene(scene), kUsualBits, scene.string()), ""});
  }
  return files;
}

std::map<int, std::string> ReadStringTable(const fs::path& assets, std::size_t levels,
                                           const Names& tracks) {
  std::map<int, std::string> table;
  Source source(assets / "strings.txt");
  while (!source.AtEnd()) {
    const Line& line = source.Next();
    line.ExpectWords(2);
    // The map would silently keep the first text for a repeated id, so a failed insertion is
    // reported as an error.
    if (!table.emplace(line.Integer(0, 0, 65535), line.Word(1)).second) {
      line.Fail("the id is taken");
    }
  }

  const auto expect = [&](int id, const Names& choices, const std::string& wanted) {
    // The id is looked for first, because at() throws on a missing one. Ids that no call asks
    // about are accepted with any text.
    if (table.contains(id) && std::ranges::count(choices, table.at(id)) > 0) return;
    source.Fail("needs id " + std::to_string(id) + " with " + wanted);
  };
  for (std::size_t i = 0; i < levels; ++i) {
    // Three levels need ids 100, 101 and 102, each holding the name of a track; levels may share
    // one.
    expect(kFirstLevelTrackId + static_cast<int>(i), tracks, "one of the tracks");
  }
  const std::string count = std::to_string(tracks.size());
  expect(kTrackListId, {count}, count);
  // The id goes up before each check, which steps over the count: with two tracks, 300 holds "2",
  // and 301 and 302 hold the names in the order given.
  for (int id = kTrackListId; const std::string& track : tracks) expect(++id, {track}, track);
  return table;
}

}  // namespace tools
