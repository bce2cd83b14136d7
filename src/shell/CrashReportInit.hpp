#pragma once

#include "engine/Component.hpp"

namespace shell {

// Start-up component that turns crash reporting on: on its first frame it has the installed
// crash-reporting SDK check its dependencies in the background, and enables it when they are
// available.
class CrashReportInit : public engine::Component {
  protected:
    void Start() override;
};

}  // namespace shell
