// The build's own program: turns the sources in the assets folder into what the game uses.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "effect.hpp"
#include "embed.hpp"
#include "tune_end.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: make-assets pictures ASSETS_FOLDER BITMAP_FOLDER SOURCE.cpp NAME.scene... TRACK...\n"
    "       make-assets effect RECIPE.sfx SOUND.WAV\n"
    "       make-assets trim TUNE.MID\n";

// All reading and drawing comes before the first change on disk, so an asset that throws leaves
// the old bitmaps and the old source in place. Scenes and tracks may be mixed among the names: the
// ending decides, and both lists keep the order given.
void MakePictures(const fs::path& assets, const fs::path& bitmaps, const fs::path& source,
                  const tools::Names& names) {
  tools::Names scenes;
  tools::Names tracks;
  for (const std::string& name : names)
    (name.ends_with(".scene") ? scenes : tracks).push_back(name);

  const auto strings = tools::ReadStringTable(assets, scenes.size(), tracks);
  tools::HeldFiles files = tools::MakeFigures(assets, scenes.size());
  for (tools::HeldFile& file : tools::MakeBackgrounds(assets, scenes))
    files.push_back(std::move(file));

  fs::create_directories(bitmaps);
  // The folder is listed in full before anything is removed, as a directory_iterator need not cope
  // with entries that vanish while it walks.
  for (const fs::path& old : std::vector<fs::path>(fs::directory_iterator(bitmaps), {})) {
    if (old.extension() == ".bmp") fs::remove(old);
  }
  for (const tools::HeldFile& file : files) {
    // Files with another ending go into the source alone.
    if (file.name.ends_with(".bmp")) tools::WriteFile(bitmaps / file.name, file.bytes);
  }
  tools::WriteFile(source, tools::EmbeddingSource(files, strings));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> words(argv, argv + argc);
    if (words.size() > 5 && words[1] == "pictures") {
      MakePictures(words[2], words[3], words[4], {words.begin() + 5, words.end()});
    } else if (words.size() == 4 && words[1] == "effect") {
      tools::WriteFile(words[3], tools::RenderEffect(words[2]));
    } else if (words.size() == 3 && words[1] == "trim") {
      // The new tune is worked out before WriteFile is called, so one path can serve for both
      // reading and writing.
      tools::WriteFile(words[2], tools::EndedOnTheBarLine(words[2]));
    } else {
      std::cerr << kUsage;
      return 2;
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
