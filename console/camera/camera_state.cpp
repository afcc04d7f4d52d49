/*
 * The constructor and destructor are defined here, where QTimer is complete, so RetTimer's
 * unique_ptr can be destroyed.
 */
#include "camera/camera_state.h"

#include "core/state_owner.h"

#include <QTimer>

CameraState::CameraState() = default;
CameraState::~CameraState() = default;

VOQ_DEFINE_STATE(CameraState)
VOQ_DEFINE_STATE_PART(CameraState, CallKeyMode)
