/*
 * Reads a text source into lines of words and settings, and builds and writes the bytes of output
 * files. A Source splits its whole file into Lines up front, then hands them out in order through
 * Next and Block, which advance one shared position. A Line keeps its parts as text and converts
 * them when asked, so a malformed number surfaces as a SourceError at that moment, not on loading.
 */
#include "source.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace tools {

Line::Line(std::string place, const std::string& text) : place_(std::move(place)) {
  std::istringstream stream(text.substr(0, text.find('#')));
  for (std::string word; stream >> word;) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) {
      words_.push_back(word);
    } else if (!settings_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
      Fail("'" + word.substr(0, equals) + "' is set twice");
    }
  }
  // Lets Source drop lines by word count without losing a setting, and makes Word(0) valid on each
  // line it keeps.
  if (words_.empty() && !settings_.empty()) Fail("a line cannot begin with a setting");
}

void Line::Fail(const std::string& what) const { throw SourceError(place_, what); }

const std::string& Line::Word(std::size_t index) const {
  if (index >= words_.size()) Fail("the line ends too early");
  return words_[index];
}

double Line::Number(std::size_t index) const { return ToNumber(Word(index)); }

int Line::Integer(std::size_t index, int least, int most) const {
  const double value = Number(index);
  // The range is tested before the cast, which is undefined for a double that int cannot hold.
  // '1e2' passes as 100.
  if (value != std::floor(value) || value < least || value > most) {
    Fail("'" + Word(index) + "' is not a whole number from " + std::to_string(least) + " to " +
         std::to_string(most));
  }
  return static_cast<int>(value);
}

std::uint32_t Line::Colour(std::size_t index) const {
  const std::string& word = Word(index);
  if (word.size() != 6 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    Fail("'" + word + "' is not a colour of six hex digits");
  }
  return static_cast<std::uint32_t>(std::stoul(word, nullptr, 16));
}

void Line::ExpectWords(std::size_t count) const {
  if (words_.size() != count) {
    Fail("expected " + std::to_string(count) + " words, found " + std::to_string(words_.size()));
  }
}

void Line::ExpectSettings(std::initializer_list<std::string_view> known) const {
  for (const auto& [name, value] : settings_) {
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      Fail("unknown setting '" + name + "'");
    }
  }
}

std::string Line::Text(const std::string& setting) const {
  return Has(setting) ? settings_.at(setting) : "";
}

std::vector<double> Line::List(const std::string& setting) const {
  std::vector<double> values;
  std::istringstream stream(Text(setting));
  for (std::string item; std::getline(stream, item, ',');) values.push_back(ToNumber(item));
  // 'name=' yields no items and fails here; '1,,2' has already failed in ToNumber on its empty
  // item.
  if (Has(setting) && values.empty()) Fail("'" + setting + "' has no value");
  return values;
}

std::vector<double> Line::Values(const std::string& setting, std::vector<double> defaults) const {
  const std::vector<double> given = List(setting);
  // Must precede the copy, which would otherwise write past the defaults. Defaults 1, 2, 3 with a
  // given 5 return 5, 2, 3.
  if (given.size() > defaults.size()) Fail("'" + setting + "' has too many values");
  std::copy(given.begin(), given.end(), defaults.begin());
  return defaults;
}

double Line::ToNumber(const std::string& text) const {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // '12px' leaves stop short of end; from_chars also accepts 'inf' and 'nan', which isfinite
  // refuses.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) {
    Fail("'" + text + "' is not a number");
  }
  return value;
}

Source::Source(const std::filesystem::path& file) : name_(file.string()) {
  std::ifstream stream(file);
  if (!stream) Fail("cannot be read");
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    // Counts blank lines too, so that the place matches the file.
    Line line(name_ + ":" + std::to_string(++number), text);
    if (line.WordCount() > 0) lines_.push_back(std::move(line));
  }
}

void Source::Fail(const std::string& what) const { throw SourceError(name_, what); }

std::vector<Line> Source::Block(const Line& opening) {
  std::vector<Line> block;
  while (!AtEnd()) {
    const Line& line = Next();
    // Blocks do not nest: the first 'end' closes this one, and is consumed but not returned.
    if (line.Word(0) == "end") return block;
    block.push_back(line);
  }
  opening.Fail("'" + opening.Word(0) + "' has no 'end'");
}

void AppendNumber(Bytes& bytes, std::uint32_t value, int size) {
  // 0x1234 in two bytes gives 0x34, 0x12. The size must not exceed 4, as a shift by 32 or more is
  // undefined.
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void AppendText(Bytes& bytes, std::string_view text) {
  for (const char letter : text) bytes.push_back(static_cast<std::uint8_t>(letter));
}

void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the test below also catches a write that fails only then.
  stream.close();
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace tools
