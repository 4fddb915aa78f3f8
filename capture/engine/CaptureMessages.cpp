/*
 * Anchors the message interface's virtual destructor in a single translation unit.
 */
#include "capture/engine/CaptureMessages.h"

CaptureMessages::~CaptureMessages() = default;
