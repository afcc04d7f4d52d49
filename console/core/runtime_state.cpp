#include "core/runtime_state.h"

#include "core/progress_form.h"
#include "platform/display_metrics.h"
#include "platform/instance_lock.h"
#include "platform/process_launcher.h"

RuntimeState::RuntimeState()
    : display(std::make_shared<QtDisplayMetrics>()),
      launcher(std::make_shared<QtProcessLauncher>()),
      random(std::random_device{}())
{
}

RuntimeState::~RuntimeState() = default;
