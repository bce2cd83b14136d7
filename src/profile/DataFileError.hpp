#pragma once

#include <stdexcept>
#include <string>

namespace profile {

// A data file of the game that cannot be used: missing, not valid JSON, or holding something
// the game cannot make sense of. The message names the file, and the line and column where the
// text itself is broken, so that whoever edited it can go straight there.
class DataFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace profile
