#pragma once

#include <stdexcept>

namespace toolkit {

// The toolkit was asked for something that it does not have, such as the size of no surface.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Error continuation: runs one statement and passes over its Error. Anything else goes through,
// above all the end of the program.
template <typename Statement>
void Attempt(Statement statement) {
  try {
    statement();
  } catch (const Error&) {
    // The caller goes on with its next statement.
  }
}

}  // namespace toolkit
