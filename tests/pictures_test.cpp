/*
 * Compares the pictures held in the program with the bitmap files of the build folder, then checks
 * the properties that drawing depends on, such as masks that fit, shapes that agree between lists
 * and space left clear. AllSets is the table of what must exist, and the first two tests walk
 * through it. Outline turns a sprite and its mask into rows of text, and Columns reduces those to
 * the span that the figure covers, so that shapes can be compared without their colours.
 */
#include <gtest/gtest.h>

#include <set>

#include "fake_host.hpp"
#include "scenes.hpp"
#include "scratch_folder.hpp"

namespace tests {
namespace {

class Pictures : public testing::Test, protected FakeMachine {};

struct Set {
  std::string prefix;  // "imglRings-" for a list, "picBricks" for surfaces
  int count, width, height;
  int to_mask = 0;  // runs of so many sprites are each followed by their masks
  int bits = 8;

  // Takes an index from 0. Lists are numbered from 1 with two digits, so index 8 gives "09" and
  // index 9 gives "10"; surfaces keep the index, as in picBricks0. A single picture has no number.
  std::string Name(int index) const {
    if (count == 1) return prefix;
    if (!prefix.ends_with('-')) return prefix + std::to_string(index);
    return prefix + (index < 9 ? "0" : "") + std::to_string(index + 1);
  }
};

// The counts add up to 196, which the first test expects in the folder and, with two more files,
// in the program. A picture added here changes both numbers.
std::vector<Set> AllSets() {
  return {{"imglGorvo-", 20, 30, 30, 5},
          {"imglSuperGorvo0-", 20, 30, 30, 5},
          {"imglSuperGorvo1-", 20, 30, 30, 5},
          {"imglSuperGorvo2-", 20, 30, 30, 5},
          {"imglGorvoDie0-", 4, 33, 40},
          {"imglGorvoDie1-", 4, 33, 40},
          {"imglRings-", 8, 16, 16, 4},
          {"imglLifeNums-", 20, 7, 7, 10},
          {"imglBackgrounds-", 13, 320, 224},
          {"imglTitleCards0-", 13, 297, 16},
          {"imglTitleCards1-", 13, 297, 16},
          {"picBricks", 10, 48, 24},
          {"picPaddle", 1, 64, 16, 0, 4},
          {"picScoreNum", 20, 8, 11, 10},
          {"picScore", 2, 39, 11, 1},
          {"picRingsLBL", 2, 39, 11, 1},
          {"picLifePic", 2, 48, 16, 1},
          {"picGame", 2, 62, 16, 1},
          {"picOver", 2, 64, 16, 1}};
}

// Rows of "#" for figure and "." for ground. Fails on a pixel that is neither.
Texts Outline(const Figure& figure) {
  // The mask must be at least as large as the sprite, whose size sets the bounds for both.
  Texts rows;
  for (int y = 0; y < figure.sprite.Height(); ++y) {
    std::string& row = rows.emplace_back();
    for (int x = 0; x < figure.sprite.Width(); ++x) {
      const std::pair pixel{figure.sprite.Row(y)[x], figure.mask.Row(y)[x]};
      // Ground is black in the sprite and white in the mask; a figure's pixel has the same colour
      // in both. When the mask is combined by AND and the sprite then by OR, ground keeps the
      // background and a colour c replaces it, as (b AND c) OR c is c. A black pixel in both is
      // therefore figure.
      const bool ground = pixel == std::pair(kBlack, kWhite);
      EXPECT_TRUE(ground || pixel.first == pixel.second) << "at " << x << ", " << y;
      row += ground ? '.' : '#';
    }
  }
  return rows;
}

// The first and the last column that the figure reaches.
std::pair<std::size_t, std::size_t> Columns(const Figure& figure) {
  // The largest value and 0, so the first row with a figure replaces both. Without any figure the
  // first stays npos, which the mask test looks for.
  std::pair<std::size_t, std::size_t> columns{std::string::npos, 0};
  for (const std::string& row : Outline(figure)) {
    if (row.find('#') == std::string::npos) continue;
    columns = {std::min(columns.first, row.find('#')), std::max(columns.second, row.rfind('#'))};
  }
  return columns;
}

Image Mirrored(Image image) {
  // The start of the next row serves as the end of this one, which relies on rows lying one after
  // the other without gaps.
  for (int y = 0; y < image.Height(); ++y) std::reverse(image.Row(y), image.Row(y + 1));
  return image;
}

TEST_F(Pictures, AreTheBitmapsOfThePicturesFolderAndNoOthers) {
  std::map<std::string, std::string> held;
  for (const Resources::File& file : kHeldResources.files) {
    held[std::string(file.name)].assign(file.bytes.begin(), file.bytes.end());
  }
  std::set<std::string> different;
  for (const Set& set : AllSets()) {
    for (int i = 0; i < set.count; ++i) {
      SCOPED_TRACE(set.Name(i));
      const std::string file = Contents(Built("pictures") / (set.Name(i) + ".bmp"));
      ASSERT_TRUE(file.starts_with("BM"));
      // A name that is not held gets an empty entry here, which fails this comparison and also
      // upsets the count at the end.
      EXPECT_TRUE(file == held[set.Name(i) + ".bmp"]);
      // Byte 28 of a bitmap file with the common header is the low byte of its bits per pixel: 4
      // for the paddle, 8 for the rest.
      EXPECT_EQ(file.at(28), set.bits);
      const Picture picture = HeldPicture(set.Name(i));
      EXPECT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(set.width, set.height));
      // The whole file is the key, so two names for the same bytes fail.
      EXPECT_TRUE(different.insert(file).second) << "is another picture over again";
    }
  }
  EXPECT_EQ(held.size(), 196 + 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Built("pictures")), {}), 196);
}

TEST_F(Pictures, EverySpriteIsFollowedByItsMask) {
  for (const Set& set : AllSets()) {
    for (int i = 0; set.to_mask > 0 && i < set.count; ++i) {
      // Skips the masks. With runs of 5, indices 0 to 4 are sprites, 5 to 9 their masks, 10 to 14
      // sprites again and 15 to 19 their masks.
      if (i / set.to_mask % 2 == 1) continue;
      SCOPED_TRACE(set.Name(i));
      EXPECT_NE(Columns({Held(set.Name(i)), Held(set.Name(i + set.to_mask))}).first,
                std::string::npos);
    }
  }
}

TEST_F(Pictures, GorvoHasOneShapeInAllColoursAndFacesBothWays) {
  for (const std::string list :
       {"imglGorvo", "imglSuperGorvo0", "imglSuperGorvo1", "imglSuperGorvo2"}) {
    for (int frame = 1; frame <= 5; ++frame) {
      SCOPED_TRACE(list + " " + std::to_string(frame));
      const Figure gorvo = Gorvo(frame, list);
      EXPECT_EQ(Outline(gorvo), Outline(Gorvo(frame)));
      // Columns 1 to 28 of 30 leave one free on each side, so the mirrored figure covers the same
      // span and does not shift when it turns.
      EXPECT_EQ(Columns(gorvo), (std::pair<std::size_t, std::size_t>(1, 28)));
      // Frames 11 to 15 face the other way; 6 to 10 are the masks of the first five.
      EXPECT_EQ(Gorvo(frame + 10, list).sprite, Mirrored(gorvo.sprite));
      EXPECT_EQ(Gorvo(frame + 10, list).mask, Mirrored(gorvo.mask));
    }
  }
  for (const int phase : {2, 3, 4}) EXPECT_EQ(Outline(DeadGorvo(phase)), Outline(DeadGorvo()));
  EXPECT_EQ(Held("imglRings", 4), Mirrored(Held("imglRings", 2)));
}

TEST_F(Pictures, EveryTitleCardFillsItsWidthExactly) {
  int level = 0;
  for (const std::size_t width :
       {267U, 297U, 251U, 253U, 197U, 251U, 211U, 237U, 221U, 282U, 219U, 277U, 148U}) {
    SCOPED_TRACE(++level);
    // The sprite list carries the card's width as text, the mask list nothing. The figure has to
    // bear that out: 148 for level 13 means columns 0 to 147.
    EXPECT_EQ(ImageList("imglTitleCards0").ListImages(level).Tag, std::to_string(width));
    EXPECT_EQ(ImageList("imglTitleCards1").ListImages(level).Tag, "");
    EXPECT_EQ(Columns(Card(level)), std::pair(std::size_t{0}, width - 1));
  }
}

TEST_F(Pictures, TheLivesIconIsClearWhereItsDigitsGo) {
  const Texts icon = Outline(Pair("picLifePic"));
  // Seven rows of 15 columns take two digits of 7 by 7, with one column to spare.
  for (std::size_t y = 9; y <= 15; ++y) EXPECT_EQ(icon[y].substr(32, 15), std::string(15, '.'));
}

TEST_F(Pictures, TheIconIsAFigureAndThePointerIsInvisible) {
  const Image icon = HeldIcon("30001");
  ASSERT_EQ(std::pair(icon.Width(), icon.Height()), std::pair(48, 48));
  EXPECT_EQ(icon.Row(0)[0], 0);
  // The top byte of a pixel is its opacity: the corner is clear and the middle solid.
  EXPECT_EQ(icon.Row(24)[24] >> 24, 0xFF);
  EXPECT_EQ(HeldIcon("pointer"), Image(32, 32, 0));
}

}  // namespace
}  // namespace tests
