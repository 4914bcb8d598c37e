#pragma once

#include "platform/Camera.h"

// The one entry of the module kz_camera. OpenCV's video library draws in some 240 others, which would add 0.2 s and
// 70 MB to every start, so the program loads it only when a camera is first switched on.
//
// The caller owns the camera. Null when it cannot be opened.
extern "C" Q_DECL_EXPORT Camera* kzOpenCamera(int number);
