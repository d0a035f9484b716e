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
           Case{"a.sfx", "kazoo", "a.sfx:1: "},
       }) {
    const fs::path file = scratch.Write(fault.file, fault.text);
    const std::string complaint = Complaint([&] {
      if (file.extension() == ".pix") tools::Sheet(file).Paint("g");
      if (file.extension() == ".scene") tools::PaintScene(file);
      if (file.extension() == ".sfx") tools::RenderEffect(file);
    });
    EXPECT_THAT(complaint, testing::HasSubstr(fault.complaint));
  }
}

TEST(AssetSources, AFigureThatDoesNotFitItsPlaceIsRefused) {
  const auto complaint_with = [](const std::string& file, const std::string& text) {
    const ScratchFolder scratch;
    fs::copy(fs::path(ASSETS_FOLDER) / "figures", scratch.Path() / "figures");
    scratch.Write("figures/" + file, text);
    return Complaint([&] { tools::MakeFigures(scratch.Path()); });
  };
  EXPECT_THAT(complaint_with("paddle.pix", "palette p\nend\ngrid paddle palette=p\n..\nend"),
              testing::HasSubstr("paddle.pix: grid 'paddle' must be 64 by 16"));
  EXPECT_THAT(complaint_with("titles.txt", "40 THE MOON"),
              testing::HasSubstr("titles.txt:1: the words are too long"));
  EXPECT_THAT(complaint_with("titles.txt", "290 THE MOON"),
              testing::HasSubstr("titles.txt:1: the words leave"));

  tools::Picture gaudy(17, 1, 0);
  for (int x = 0; x < 17; ++x) gaudy.At(x, 0) = static_cast<tools::Colour>(x);
  EXPECT_EQ(Complaint([&] { tools::EncodeBitmap(gaudy, 4, "paddle.pix"); }),
            "paddle.pix: uses 17 colours, but only 16 fit");
}

}  // namespace
}  // namespace tests
