#include "tune_end.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>

namespace tools {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kTrackHeaderSize = 8;
constexpr std::size_t kEndOfTrackSize = 3;
constexpr int kAddedTicks = 26;

// The events end in the wait before the end of the track: seven bits to a byte, with the eighth
// set in all but the last. The shorter wait is written into the same bytes.
void ShortenLastWait(std::span<std::uint8_t> events) {
  std::size_t size = 1;
  while (size < std::min<std::size_t>(events.size(), 4) && events.last(size + 1).front() >= 0x80) {
    ++size;
  }
  const std::span<std::uint8_t> wait = events.last(size);
  int ticks = 0;
  for (const std::uint8_t byte : wait) ticks = ticks << 7 | (byte & 0x7F);
  ticks = std::max(ticks - kAddedTicks, 0);
  for (auto byte = wait.rbegin(); byte != wait.rend(); ++byte, ticks >>= 7) {
    *byte = static_cast<std::uint8_t>((*byte & 0x80) | (ticks & 0x7F));
  }
}

}  // namespace

Bytes EndedOnTheBarLine(const std::filesystem::path& midi) {
  std::ifstream stream(midi, std::ios::binary);
  Bytes file(std::istreambuf_iterator<char>(stream), {});
  if (file.size() <= kFileHeaderSize) throw SourceError(midi.string(), "has no tracks");

  for (auto rest = std::span(file).subspan(kFileHeaderSize); rest.size() >= kTrackHeaderSize;) {
    std::size_t size = 0;
    for (const std::uint8_t byte : rest.subspan(4, 4)) size = size << 8 | byte;
    rest = rest.subspan(kTrackHeaderSize);
    if (size <= kEndOfTrackSize || size > rest.size()) {
      throw SourceError(midi.string(), "has a broken track");
    }
    ShortenLastWait(rest.first(size - kEndOfTrackSize));
    rest = rest.subspan(size);
  }
  return file;
}

}  // namespace tools
