/*
 * Chooses the bundle variant from memory and screen size. Very low memory forces "sd"; otherwise
 * the smallest variant whose limit holds the screen wins, and larger screens get "uhd" only with
 * enough memory. Three iPad models end with "sd" whatever that gave.
 */
#include "engine/assets/ResolutionVariant.h"

#include "platform/phone/Phone.h"
#include "platform/text/LumUtil.h"

namespace Quor::Tumbo {
namespace {

constexpr QSize kLargestSdScreen{1136, 640};
constexpr QSize kLargestHdScreen{1920, 1080};
constexpr int kForceSdMemoryMb = 200;
constexpr int kLeastUhdMemoryMb = 635;

bool Fits(QSize screen, QSize landscapeLimit) {
    // Turns a portrait size on its side before comparing: 750x1334 becomes 1334x750, which exceeds
    // 1136x640 but fits 1920x1080.
    const QSize landscape = screen.width() < screen.height() ? screen.transposed() : screen;
    return landscape.boundedTo(landscapeLimit) == landscape;
}

QString ForcedByMemory(const QString& variant, int memoryMb) {
    Lum::Event("App.ForceResolution.Memory", variant.toUpper(), LumUtil::FormatExtraData(QString::number(memoryMb)));
    return variant;
}

QString VariantFor(QSize screen, int memoryMb) {
    if (memoryMb <= kForceSdMemoryMb)
        return ForcedByMemory("sd", memoryMb);
    if (Fits(screen, kLargestSdScreen))
        return "sd";
    if (Fits(screen, kLargestHdScreen))
        return "hd";
    // A 2048x1536 screen gets "hd" with 634 MB and "uhd" with 635.
    return memoryMb < kLeastUhdMemoryMb ? ForcedByMemory("hd", memoryMb) : "uhd";
}

} // namespace

QString GetVariantBasedOnScreenResolution() {
    const DeviceFacts& device = Phone::Instance().Device();
    const QString variant = VariantFor(device.resolution, device.systemMemoryMb);
    if (!QStringList{"iPad2,5", "iPad2,6", "iPad2,7"}.contains(device.model))
        return variant;
    Lum::Event("App.ForceResolution", "detected ipad2,5 ipad2,6 ipad2,7");
    return "sd";
}

} // namespace Quor::Tumbo
