/*
 * Reads palette bitmaps and icons straight from the bytes held in the application's resources.
 * HeldBytes finds a file by name, the callers skip its leading headers, and Picture notes where
 * the palette and the rows lie without copying them. Colours are looked up when DrawOn writes into
 * an Image, so the resource bytes must outlive the Picture.
 */
#include "picture.hpp"

#include <algorithm>

#include "application.hpp"
#include "error.hpp"

namespace toolkit {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kIconDirectorySize = 22;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr Colour kOpaque = 0xFF000000;

// Takes the low 16 bits of a little-endian field: the bytes 0x40 0x01 give 320.
int NumberAt(const std::uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }

// Rows are stored from the bottom up, each padded to whole 32-bit words.
std::ptrdiff_t RowSize(int width, int bits) { return std::ptrdiff_t{(width * bits + 31) / 32} * 4; }

// The leftmost pixel sits in the highest bits of a byte. With 4 bits and x = 3, the byte is 12 / 8
// = 1 and the shift 8 - 4 - 4 = 0, which gives the low half of the second byte.
int PackedPixel(const std::uint8_t* row, int x, int bits) {
  return row[x * bits / 8] >> (8 - bits - x * bits % 8) & ((1 << bits) - 1);
}

Colour PaletteColour(const std::uint8_t* palette, std::ptrdiff_t index) {
  const std::uint8_t* entry = palette + 4 * index;
  return Colour{entry[0]} | Colour{entry[1]} << 8 | Colour{entry[2]} << 16 | Colour{entry[3]} << 24;
}

std::span<const std::uint8_t> HeldBytes(const std::string& file_name) {
  for (const Resources::File& file : Application::Current().resources.files) {
    if (file.name == file_name) return file.bytes;
  }
  throw Error("the program holds no " + file_name);
}

}  // namespace

// The palette must have its full 2^bits entries, since the rows are sought right behind them: 1024
// bytes on for 8 bits. The members are initialised in the order of their declaration, and rows_
// needs bits_ and palette_ before it.
Picture::Picture(std::span<const std::uint8_t> bitmap, bool icon)
    : width_(NumberAt(&bitmap[4])),
      height_(NumberAt(&bitmap[8]) / (icon ? 2 : 1)),
      bits_(NumberAt(&bitmap[14])),
      palette_(&bitmap[kInfoHeaderSize]),
      rows_(palette_ + (4 << bits_)) {}

void Picture::DrawOn(Image& image) const {
  const int width = std::min(width_, image.Width());
  for (int y = 0; y < std::min(height_, image.Height()); ++y) {
    const std::uint8_t* from = rows_ + (height_ - 1 - y) * RowSize(width_, bits_);
    Colour* to = image.Row(y);
    if (bits_ == 8) {  // nearly every picture, and several of them in each frame
      std::transform(from, from + width, to, [&](int i) { return PaletteColour(palette_, i); });
    } else {
      for (int x = 0; x < width; ++x) to[x] = PaletteColour(palette_, PackedPixel(from, x, bits_));
    }
  }
}

Picture HeldPicture(const std::string& name) {
  return Picture(HeldBytes(name + ".bmp").subspan(kFileHeaderSize));
}

Image HeldIcon(const std::string& name) {
  const std::span<const std::uint8_t> file = HeldBytes(name + ".ico");
  // The image must follow directly on a directory with a single entry.
  const Picture colours(file.subspan(kIconDirectorySize), /*icon=*/true);
  Image icon(colours.Width(), colours.Height());
  colours.DrawOn(icon);
  // Counted from the end of the file, the mask's top row comes last: 32 pixels take 4 bytes, so
  // row 0 starts 4 bytes before the end.
  for (int y = 0; y < icon.Height(); ++y) {
    // The AND mask ends the file; a set bit lets the screen show through.
    const std::uint8_t* mask = file.data() + file.size() - (y + 1) * RowSize(icon.Width(), 1);
    for (int x = 0; x < icon.Width(); ++x) {
      if (PackedPixel(mask, x, 1) == 0) icon.Row(y)[x] |= kOpaque;
    }
  }
  return icon;
}

ImageList::ImageList(std::string_view name) {
  const std::string prefix = std::string(name) + '-';
  // Numbers follow the order of the resource table, not the digits in the names.
  for (const Resources::File& file : Application::Current().resources.files) {
    if (file.name.starts_with(prefix)) {
      images_.push_back({Picture(file.bytes.subspan(kFileHeaderSize)), file.tag});
    }
  }
}

const ListImage& ImageList::ListImages(int number) const {
  if (number < 1 || number > Count()) throw Error("no image " + std::to_string(number));
  return images_[static_cast<std::size_t>(number - 1)];
}

}  // namespace toolkit
