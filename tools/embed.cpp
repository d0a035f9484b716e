/*
 * Writes the lines of a C++ source: one byte array for each file, a table that gives each array
 * its name and tag, a table of the strings, and last the object made from both tables.
 */
#include "embed.hpp"

#include <iomanip>
#include <sstream>

namespace tools {

Bytes EmbeddingSource(const HeldFiles& files, const std::map<int, std::string>& strings) {
  constexpr int kBytesPerLine = 32;
  std::ostringstream out;
  out << "// Made by the build from the assets folder.\n"
      << "#include \"held_resources.hpp\"\n\nnamespace {\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    out << "constexpr std::uint8_t kFile" << i << "[] = {";
    // As an int the byte is printed as a number, where a std::uint8_t would go out as a character.
    for (int count = 0; const int byte : files[i].bytes) {
      out << (count++ % kBytesPerLine == 0 ? "\n" : "") << byte << ',';
    }
    out << "};\n";
  }
  out << "constexpr toolkit::Resources::File kFiles[] = {\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    out << '{' << std::quoted(files[i].name) << ", kFile" << i << ", " << std::quoted(files[i].tag)
        << "},\n";
  }
  out << "};\nconstexpr toolkit::Resources::String kStrings[] = {\n";
  for (const auto& [id, text] : strings) out << '{' << id << ", " << std::quoted(text) << "},\n";
  out << "};\n}  // namespace\n\nconst toolkit::Resources kHeldResources{kFiles, kStrings};\n";

  Bytes source;
  AppendText(source, out.str());
  return source;
}

}  // namespace tools
