/*
 * Defines UsbXferState, reached as console.usbxfer, through VOQ_DEFINE_STATE.
 */
#include "usbxfer/usbxfer_state.h"

#include "core/state_owner.h"

VOQ_DEFINE_STATE(UsbXferState)
