#pragma once

#include "messages/shared/SensorData.h"
#include "messages/shared/VisionEnums.h"
#include "standin/engine/world/View.h"

namespace Quor::Tumbo::Standin {

/// An encoded picture in the chunks that carry it to the app.
std::vector<ImageChunk> ChunksOf(const std::vector<uint8_t>& bytes, uint32_t timestamp, uint32_t imageId,
                                 ImageEncoding encoding);

/// Paints what the robot sees and sends it in chunks.
class Camera {
public:
    Camera(Bus& bus, Sight& sight);

private:
    void SendFrame();

    Bus& _bus;
    Sight& _sight;
    ViewPictures _pictures;
    ImageSendMode _mode = ImageSendMode::Off;
    ImageEncoding _encoding = ImageEncoding::JPEGColor;
    uint32_t _nextImageId = 0;
    bool _garbled = false;
};

} // namespace Quor::Tumbo::Standin
