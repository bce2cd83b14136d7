#pragma once

#include <stdexcept>
#include <string>

namespace frontend {

// A failure of SDL or one of its libraries, carrying what we tried and what SDL said.
class SdlError : public std::runtime_error {
  public:
    explicit SdlError(const std::string& what);
};

}  // namespace frontend
