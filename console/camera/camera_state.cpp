#include "camera/camera_state.h"

#include "core/state_owner.h"
#include "camera/camera_state.h"

VOQ_DEFINE_STATE(CameraState)
