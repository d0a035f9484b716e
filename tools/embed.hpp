// Writes the C++ source that holds the pictures and the string table inside the program.
#pragma once

#include <map>
#include <string>

#include "catalogue.hpp"

namespace tools {

Bytes EmbeddingSource(const HeldFiles& files, const std::map<int, std::string>& strings);

}  // namespace tools
