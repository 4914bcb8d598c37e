#include "platform/Camera.h"

#include "platform/opencv/CameraModule.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

std::shared_ptr<Camera> openCamera(int number)
{
    // Once loaded, the module stays: the cameras that it makes run its code.
    QLibrary module(QCoreApplication::applicationDirPath() + "/kz_camera");
    const auto open = reinterpret_cast<decltype(&kzOpenCamera)>(module.resolve("kzOpenCamera"));
    if (!open) {
        qWarning() << "Cameras are not available:" << module.errorString();
        return nullptr;
    }
    return std::shared_ptr<Camera>(open(number));
}
