/*
 * Merges the tracks of a MIDI file into one list of messages timed in seconds. ReadChunks checks
 * the header and passes each track chunk to ReadTrack, which appends events with absolute ticks to
 * one shared vector. InSeconds runs only after the last track, since a tempo change in one track
 * governs the others too. A broken rule throws from Require, and ReadTune assigns its result only
 * once ReadChunks has returned, so no half-read tune gets out.
 */
#include "tune.hpp"

#include <algorithm>

#include "error.hpp"

namespace toolkit {
namespace {

constexpr std::uint32_t kHeaderChunk = 0x4D546864;  // "MThd"
constexpr std::uint32_t kTrackChunk = 0x4D54726B;   // "MTrk"

constexpr std::uint8_t kStatusBit = 0x80;
constexpr std::uint8_t kSystemExclusive = 0xF0;
constexpr std::uint8_t kEscape = 0xF7;
constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kEndOfTrack = 0x2F;
constexpr std::uint8_t kSetTempo = 0x51;
constexpr std::uint32_t kDefaultTempo = 500'000;  // microseconds a beat

void Require(bool holds) {
  if (!holds) throw Error("not a MIDI file");
}

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  Reader Take(std::size_t count) {
    // Checked before the cuts, because the span functions themselves do not check the count.
    Require(count <= bytes_.size());
    const Reader taken(bytes_.first(count));
    bytes_ = bytes_.subspan(count);
    return taken;
  }

  std::uint8_t Peek() const {
    Require(!bytes_.empty());
    return bytes_.front();
  }

  std::uint8_t Byte() { return Take(1).Peek(); }

  std::uint8_t DataByte() {
    Require(Peek() < kStatusBit);
    return Byte();
  }

  std::uint32_t Number(int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | Byte();
    return value;
  }

  // Seven bits to a byte; the eighth says that another byte follows.
  std::uint32_t Quantity() {
    // Bytes 0x81 0x48 give 1 << 7 = 128, then 128 | 72 = 200.
    std::uint32_t value = 0;
    while (Peek() >= kStatusBit) value = (value | (Byte() & 0x7FU)) << 7;
    return value | Byte();
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

// A channel message, or else a change of tempo or the end of a track.
struct TrackEvent {
  std::uint64_t tick;
  std::optional<Tune::Message> message;
  std::optional<std::uint32_t> tempo;
};

Tune::Message ReadMessage(Reader& track, std::uint8_t status) {
  const bool one_data_byte = status >= 0xC0 && status < 0xE0;
  const std::uint8_t first = track.DataByte();
  return {0, status, first, one_data_byte ? std::uint8_t{0} : track.DataByte()};
}

void ReadTrack(Reader track, std::vector<TrackEvent>& events) {
  std::uint64_t tick = 0;
  std::uint8_t running_status = 0;
  for (;;) {
    tick += track.Quantity();
    // A byte below 0x80 is already data, so it stays unread and the last channel status applies
    // again. The initial zero makes data that comes before any status fail the check below.
    const std::uint8_t status = track.Peek() >= kStatusBit ? track.Byte() : running_status;
    if (status == kMeta) {
      const std::uint8_t type = track.Byte();
      Reader data = track.Take(track.Quantity());
      if (type == kSetTempo) events.push_back({tick, {}, data.Number(3)});
      if (type == kEndOfTrack) break;
    } else if (status == kSystemExclusive || status == kEscape) {
      track.Take(track.Quantity());
    } else {
      Require(status >= kStatusBit && status < kSystemExclusive);
      running_status = status;
      events.push_back({tick, ReadMessage(track, status), {}});
    }
  }
  // Carries only the track's last tick, so that the tune lasts until then even if the final
  // message comes earlier.
  events.push_back({tick, {}, {}});
}

Tune InSeconds(std::vector<TrackEvent> events, std::uint32_t ticks_per_beat) {
  // Stable, so that messages on the same tick keep their order within a track. Sorting also keeps
  // the unsigned difference below from wrapping.
  std::ranges::stable_sort(events, {}, &TrackEvent::tick);
  Tune tune;
  std::uint64_t tick = 0;
  std::uint32_t tempo = kDefaultTempo;
  for (const TrackEvent& event : events) {
    // Uses the tempo in force before this event: 480 ticks at 480 a beat and 500,000 microseconds
    // a beat add 0.5 seconds.
    tune.seconds += static_cast<double>(event.tick - tick) * tempo / 1e6 / ticks_per_beat;
    tick = event.tick;
    tempo = event.tempo.value_or(tempo);
    if (event.message) {
      tune.messages.push_back(*event.message);
      tune.messages.back().seconds = tune.seconds;
    }
  }
  return tune;
}

Tune ReadChunks(Reader file) {
  Require(file.Number(4) == kHeaderChunk);
  Reader header = file.Take(file.Number(4));
  Require(header.Number(2) <= 1);  // in formats 0 and 1 the tracks play together
  std::uint32_t tracks_left = header.Number(2);
  const std::uint32_t ticks_per_beat = header.Number(2);
  // With the top bit set, the division would count parts of a film frame, not of a beat.
  Require(tracks_left > 0 && ticks_per_beat > 0 && ticks_per_beat < 0x8000);

  std::vector<TrackEvent> events;
  while (tracks_left > 0) {
    const std::uint32_t kind = file.Number(4);
    const Reader chunk = file.Take(file.Number(4));
    if (kind != kTrackChunk) continue;
    ReadTrack(chunk, events);
    --tracks_left;
  }
  return InSeconds(std::move(events), ticks_per_beat);
}

}  // namespace

std::optional<Tune> ReadTune(std::span<const std::uint8_t> file) {
  std::optional<Tune> tune;
  Attempt([&] { tune = ReadChunks(Reader(file)); });
  return tune;
}

}  // namespace toolkit
