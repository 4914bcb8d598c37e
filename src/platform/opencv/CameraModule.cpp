#include "platform/opencv/CameraModule.h"

#include <opencv2/videoio.hpp>

namespace {

// A camera answers with the nearest size that it has.
constexpr int kWantedWidth = 4096;
constexpr int kWantedHeight = 3112;

// OpenCV reports some failures by exceptions, and none may leave the module.
template <typename Call>
auto guarded(Call call) -> decltype(call())
{
    try {
        return call();
    } catch (const std::exception& error) {
        qWarning("Camera: %s", error.what());
        return {};
    }
}

class OpenCvCamera : public Camera
{
public:
    bool open(int number)
    {
        return guarded([&] {
            if (!m_capture.open(number))
                return false;
            m_capture.set(cv::CAP_PROP_FRAME_WIDTH, kWantedWidth);
            m_capture.set(cv::CAP_PROP_FRAME_HEIGHT, kWantedHeight);
            return true;
        });
    }

    bool grab() override
    {
        return guarded([this] { return m_capture.grab(); });
    }

    QImage retrieve() override
    {
        if (!guarded([this] { return m_capture.retrieve(m_frame); }) || m_frame.type() != CV_8UC3)
            return {};
        const QImage wrapped(m_frame.data, m_frame.cols, m_frame.rows, int(m_frame.step), QImage::Format_BGR888);
        return wrapped.convertToFormat(QImage::Format_RGB32);
    }

private:
    cv::VideoCapture m_capture;
    cv::Mat m_frame;
};

} // namespace

Camera* kzOpenCamera(int number)
{
    auto camera = std::make_unique<OpenCvCamera>();
    return camera->open(number) ? camera.release() : nullptr;
}
