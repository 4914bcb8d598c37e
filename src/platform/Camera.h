#pragma once

#include <QImage>

#include <memory>

// An open camera. No other program can use the device until the object is destroyed.
class Camera
{
public:
    virtual ~Camera() = default;

    // Waits for the next frame. False when the camera delivers no more.
    [[nodiscard]] virtual bool grab() = 0;
    // The frame grabbed last, with pixels of its own. Null unless it has three channels of eight bits.
    [[nodiscard]] virtual QImage retrieve() = 0;
};

// Opens the camera of that number, counted from 0, and asks it for its largest frames. Null when that fails.
[[nodiscard]] std::shared_ptr<Camera> openCamera(int number);
