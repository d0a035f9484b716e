/*
 * Feeds faulty pictures, scenes, effects, figures and string tables to the asset tools and
 * compares the errors they raise with the expected text. The faulty source goes into a scratch
 * folder, for the figures into a copy of the real ones with one file replaced. The tool then runs
 * inside Complaint, which turns the thrown error into a string that the test can match.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "catalogue.hpp"
#include "effect.hpp"
#include "scene.hpp"
#include "scratch_folder.hpp"
#include "sheet.hpp"

namespace tests {
namespace {

namespace fs = std::filesystem;

// Without an error the answer is "none", so a source that is wrongly accepted fails the
// comparison. Only SourceError is caught; another exception leaves the function and fails the test
// by itself.
std::string Complaint(const std::function<void()>& make) {
  try {
    make();
  } catch (const tools::SourceError& error) {
    return error.what();
  }
  return "none";
}

TEST(AssetSources, AFaultIsNamedWithItsFileAndLine) {
  struct Case {
    std::string file, text, complaint;
  };
  const std::string palette = "palette p\n a 102030\nend\n";
  const std::string stamp = "ramp r 1 102030\nstamp s ink=r\n 0\nend\n";
  const ScratchFolder scratch;
  for (const Case& fault : {
           Case{"a.pix", "palette p\n a 1020\nend", "a.pix:2: '1020' is not a colour"},
           Case{"a.pix", palette + "grid g palette=p\n aa\n a\nend", "a.pix:6: the row is 1 wide"},
           Case{"a.pix", palette + "grid g palette=p\n ab\nend", "a.pix:5: 'b' is not in the"},
           Case{"a.pix", palette + "grid g palette=p\n aa", "a.pix:4: 'grid' has no 'end'"},
           Case{"a.scene", "# sky\nrect 0 0 9 9 ink=sky", "a.scene:2: no ramp 'sky'"},
           Case{"a.scene", "rect 0 0 9 9 tome=1", "a.scene:1: unknown setting 'tome'"},
           Case{"a.scene", "poly 0 0 9 9 4", "a.scene:1: the line ends too early"},
           Case{"a.scene", "group g\nput g 0 0\nend\nput g 0 0", "a.scene:2: groups are nested"},
           Case{"a.scene", "ramp r 1 102030\nrect 0 0 320 223 ink=r", "a.scene: leaves pixels"},
           Case{"a.scene", "light 1 2 3", "a.scene:1: expected 3 words"},
           Case{"a.scene", "light 1 2 foo=1", "a.scene:1: unknown setting 'foo'"},
           Case{"a.scene", stamp + "put s 0 0 scale=1,-1", "a.scene:5: a stamp can be flipped"},
           Case{"a.scene", stamp + "put s 0 0 scale=2,1", "a.scene:5: a stamp can be flipped"},
           Case{"a.scene", stamp + "scatter s 1 0 0 9 9 turn=9", "a.scene:5: a stamp can be"},
           Case{"a.sfx", "kazoo", "a.sfx:1: "},
           Case{"a.sfx", "peak 50", "a.sfx:1: '50' is not a whole number from 1 to 49"},
       }) {
    const fs::path file = scratch.Write(fault.file, fault.text);
    const std::string complaint = Complaint([&] {
      if (file.extension() == ".pix") tools::Sheet(file).Paint("g");
      if (file.extension() == ".scene") tools::PaintScene(file);
      if (file.extension() == ".sfx") tools::RenderEffect(file);
    });
    // A case gives just a part of the message, so "a.sfx:1: " checks the place and leaves the
    // wording open.
    EXPECT_THAT(complaint, testing::HasSubstr(fault.complaint));
  }
}

TEST(AssetSources, AFigureThatDoesNotFitItsPlaceIsRefused) {
  // The other figures stay valid, so the complaint can come only from the replaced file. A
  // titles.txt of one line is also too short for 13 levels, but the fault in the line must be
  // reported first.
  const auto complaint_with = [](const std::string& file, const std::string& text) {
    const ScratchFolder scratch;
    fs::copy(fs::path(ASSETS_FOLDER) / "figures", scratch.Path() / "figures");
    scratch.Write("figures/" + file, text);
    return Complaint([&] { tools::MakeFigures(scratch.Path(), 13); });
  };
  EXPECT_THAT(complaint_with("paddle.pix", "palette p\nend\ngrid paddle palette=p\n..\nend"),
              testing::HasSubstr("paddle.pix: grid 'paddle' must be 64 by 16"));
  EXPECT_THAT(complaint_with("titles.txt", "40 THE MOON"),
              testing::HasSubstr("titles.txt:1: the words are too long"));
  EXPECT_THAT(complaint_with("titles.txt", "290 THE MOON"),
              testing::HasSubstr("titles.txt:1: the words leave"));
  EXPECT_THAT(complaint_with("titles.txt", "148 Ashen MOON"),
              testing::HasSubstr("titles.txt:1: no letter 's'"));
  EXPECT_THAT(complaint_with("titles.txt", "148 ASHEN MOON palette=bras"),
              testing::HasSubstr("titles.txt:1: no palette 'bras'"));

  // Seventeen pixels with the values 0 to 16, one more than four bits can tell apart.
  tools::Picture gaudy(17, 1, 0);
  for (int x = 0; x < 17; ++x) gaudy.At(x, 0) = static_cast<tools::Colour>(x);
  EXPECT_EQ(Complaint([&] { tools::EncodeBitmap(gaudy, 4, "paddle.pix"); }),
            "paddle.pix: uses 17 colours, but only 16 fit");
}

TEST(AssetSources, EveryLevelNeedsItsTitleAndItsMusic) {
  // The real titles.txt has 13 titles; one level fewer and one more must both be refused.
  for (const std::size_t levels : {12U, 14U}) {
    EXPECT_THAT(Complaint([&] { tools::MakeFigures(ASSETS_FOLDER, levels); }),
                testing::HasSubstr("titles.txt: has 13 titles for " + std::to_string(levels)));
  }

  const ScratchFolder scratch;
  // With two levels and the tracks A and B, a sound table has a track at 100 and 101, the count 2
  // at 300, and A and B at 301 and 302. The four tables break one of these rules apiece: no 101, a
  // C that is no track, a count of 1, and A in the place of B.
  for (const auto& [table, complaint] : {
           std::pair{"100 B\n300 2\n301 A\n302 B", "strings.txt: needs id 101"},
           {"100 C\n101 B\n300 2\n301 A\n302 B", "needs id 100 with one of the tracks"},
           {"100 B\n101 B\n300 1\n301 A\n302 B", "needs id 300 with 2"},
           {"100 B\n101 B\n300 2\n301 A\n302 A", "needs id 302 with B"},
       }) {
    scratch.Write("strings.txt", table);
    EXPECT_THAT(Complaint([&] {
                  tools::ReadStringTable(scratch.Path(), 2, {"A", "B"});
                }),
                testing::HasSubstr(complaint));
  }
}

}  // namespace
}  // namespace tests
