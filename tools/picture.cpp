#include "picture.hpp"

#include <algorithm>
#include <set>

namespace tools {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kIconDirectorySize = 22;

template <typename Number>
void Append(Bytes& bytes, Number value, int size) {
  AppendNumber(bytes, static_cast<std::uint32_t>(value), size);
}

// The picture's colours in rising order, filled up with white.
std::vector<Colour> PaletteOf(const Picture& picture, int bits, const std::string& origin) {
  const std::set<Colour> colours(picture.Cells().begin(), picture.Cells().end());
  const std::size_t room = std::size_t{1} << bits;
  if (colours.size() > room) {
    throw SourceError(origin, "uses " + std::to_string(colours.size()) + " colours, but only " +
                                  std::to_string(room) + " fit");
  }
  std::vector<Colour> palette(colours.begin(), colours.end());
  palette.resize(room, kWhite);
  return palette;
}

// Rows run from the bottom up, each padded to whole 32-bit words.
template <typename IndexOf>
void AppendRows(Bytes& bytes, const Picture& picture, int bits, IndexOf index_of) {
  const auto row_size = static_cast<std::size_t>((picture.Width() * bits + 31) / 32) * 4;
  for (int y = picture.Height() - 1; y >= 0; --y) {
    Bytes row(row_size);
    for (int x = 0; x < picture.Width(); ++x) {
      const int shift = 8 - bits - x * bits % 8;
      row[static_cast<std::size_t>(x * bits / 8)] |=
          static_cast<std::uint8_t>(index_of(picture.At(x, y)) << shift);
    }
    bytes.insert(bytes.end(), row.begin(), row.end());
  }
}

// Header, palette and pixels, as both kinds of file hold them.
Bytes EncodeImage(const Picture& picture, int bits, int stated_height, const std::string& origin) {
  const std::vector<Colour> palette = PaletteOf(picture, bits, origin);
  Bytes bytes;
  Append(bytes, kInfoHeaderSize, 4);
  Append(bytes, picture.Width(), 4);
  Append(bytes, stated_height, 4);
  Append(bytes, 1, 2);  // planes
  Append(bytes, bits, 2);
  bytes.resize(kInfoHeaderSize);  // the rest is zero: uncompressed, with a full palette
  for (const Colour colour : palette) Append(bytes, colour, 4);
  AppendRows(bytes, picture, bits, [&](Colour colour) {
    return std::ranges::lower_bound(palette, colour) - palette.begin();
  });
  return bytes;
}

}  // namespace

Picture Mirrored(const Picture& figure) {
  Picture mirrored = figure;
  for (int y = 0; y < figure.Height(); ++y) {
    for (int x = 0; x < figure.Width(); ++x) {
      mirrored.At(x, y) = figure.At(figure.Width() - 1 - x, y);
    }
  }
  return mirrored;
}

Picture OnGround(const Picture& figure, Colour ground) {
  Picture picture = figure;
  for (int y = 0; y < figure.Height(); ++y) {
    for (int x = 0; x < figure.Width(); ++x) {
      if (figure.At(x, y) == kGround) picture.At(x, y) = ground;
    }
  }
  return picture;
}

Bytes EncodeBitmap(const Picture& picture, int bits, const std::string& origin) {
  const Bytes image = EncodeImage(picture, bits, picture.Height(), origin);
  Bytes file;
  AppendText(file, "BM");
  Append(file, kFileHeaderSize + image.size(), 4);
  Append(file, 0, 4);
  Append(file, kFileHeaderSize + kInfoHeaderSize + (4U << bits), 4);  // where the pixels begin
  file.insert(file.end(), image.begin(), image.end());
  return file;
}

Bytes EncodeIcon(const Picture& figure, int bits, const std::string& origin) {
  // An icon's header counts the rows of its colour image and of its AND mask together.
  Bytes image = EncodeImage(OnGround(figure, kBlack), bits, 2 * figure.Height(), origin);
  AppendRows(image, figure, 1, [](Colour colour) { return colour == kGround ? 1 : 0; });

  Bytes file;
  Append(file, 0, 2);
  Append(file, 1, 2);  // an icon
  Append(file, 1, 2);  // of one image
  Append(file, figure.Width(), 1);
  Append(file, figure.Height(), 1);
  Append(file, 1 << bits, 1);  // 256 colours are written as 0
  Append(file, 0, 1);
  Append(file, 1, 2);  // planes
  Append(file, bits, 2);
  Append(file, image.size(), 4);
  Append(file, kIconDirectorySize, 4);
  file.insert(file.end(), image.begin(), image.end());
  return file;
}

}  // namespace tools
