// The plain-text form that every asset source shares: lines of words, `#` comments, and blocks
// that close with `end`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// A fault in an asset source. Its text names the file, the line and what is wrong.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& place, const std::string& what)
      : std::runtime_error(place + ": " + what) {}
};

// One line of a source: plain words, then any number of settings written `name=value,value`.
class Line {
 public:
  Line(std::string place, const std::string& text);

  [[noreturn]] void Fail(const std::string& what) const;

  std::size_t WordCount() const { return words_.size(); }
  const std::string& Word(std::size_t index) const;
  double Number(std::size_t index) const;
  int Integer(std::size_t index, int least, int most) const;
  std::uint32_t Colour(std::size_t index) const;  // six hex digits, RRGGBB

  // Fails unless the line has just so many words, the first included.
  void ExpectWords(std::size_t count) const;
  // Fails on any other setting, so that a misspelt one is never passed over.
  void ExpectSettings(std::initializer_list<std::string_view> known) const;

  bool Has(const std::string& setting) const { return settings_.contains(setting); }
  // Empty when the setting is absent.
  std::string Text(const std::string& setting) const;
  std::vector<double> List(const std::string& setting) const;
  // As many values as there are defaults; those that the line leaves out keep their default.
  std::vector<double> Values(const std::string& setting, std::vector<double> defaults) const;

 private:
  double ToNumber(const std::string& text) const;

  std::string place_;
  std::vector<std::string> words_;
  std::map<std::string, std::string> settings_;
};

// The lines of one file, read front to back; blank lines and comments are left out.
class Source {
 public:
  explicit Source(const std::filesystem::path& file);

  [[noreturn]] void Fail(const std::string& what) const;

  bool AtEnd() const { return next_ == lines_.size(); }
  const Line& Next() { return lines_.at(next_++); }
  // The lines from here to the `end` that closes the block which `opening` began.
  std::vector<Line> Block(const Line& opening);

 private:
  std::string name_;
  std::vector<Line> lines_;
  std::size_t next_ = 0;
};

using Bytes = std::vector<std::uint8_t>;

// Appends the low `size` bytes of `value`, lowest first, as BMP, ICO and WAV files store numbers.
void AppendNumber(Bytes& bytes, std::uint32_t value, int size);
void AppendText(Bytes& bytes, std::string_view text);
void WriteFile(const std::filesystem::path& file, const Bytes& bytes);

}  // namespace tools
