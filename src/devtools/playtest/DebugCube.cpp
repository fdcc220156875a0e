/*
 * Draws a light cube's lights on screen and sends it made-up taps. `Initialize` supplies the cube,
 * and until then both the tap and the update do nothing. At each frame the colour of a light is
 * worked out from its settings and the clock alone, with no animation state kept between frames.
 */
#include "devtools/playtest/DebugCube.h"

#include "messages/shared/Accessories.h"
#include "platform/core/Time.h"
#include "platform/graphics/TumboPalette.h"
#include "robot/mock/MockLightCubeUtil.h"
#include "robot/world/LightCube.h"
#include "ui/plain/PlainControls.h"

#include <QDateTime>

namespace Quor::Tumbo {
namespace {

// The alpha is forced to 1 so that a light's colour can't make its label see-through.
Color Opaque(Color color) {
    color.a = 1;
    return color;
}

// Linear for each channel, with an amount from 0 to 1: from 0.2 to 1.0 at 0.25 gives 0.4.
Color Blend(Color from, Color to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount, from.b + (to.b - from.b) * amount, 1};
}

} // namespace

void DebugCube::Initialize(LightCubePtr cube) {
    _cube = std::move(cube);
}

void DebugCube::Start() {
    PlainButton(_tapButton).OnClick({this, &DebugCube::HandleTap});
}

void DebugCube::HandleTap() {
    if (!_cube)
        return;
    // The tap's settings are narrowed to 8 bits, the time unsigned and the other two signed, so
    // they must fit those ranges.
    const ObjectTapped tap(0, std::uint32_t(_cube->ID()), 1, std::uint8_t(_defaultTapTime), std::int8_t(_defaultTapNeg),
                           std::int8_t(_defaultTapPos));
    _cube->HandleObjectTapped(tap);
}

void DebugCube::Update() {
    if (!_cube)
        return;
    MockLightCubeUtil::MakeActiveAndVisible(*_cube, true);
    // All lights of a frame share one time, so lights with equal settings blink together.
    const auto now = std::uint64_t(Time::UtcNow().toMSecsSinceEpoch());
    const auto& lights = _cube->Lights();
    // Stops at the shorter list, as the labels set in QML and the cube's lights may differ in
    // number.
    for (qsizetype i = 0; i < _lights.size() && std::size_t(i) < lights.size(); ++i)
        PlainLabel(_lights[i]).SetColor(ColorAt(lights[std::size_t(i)], now));
}

// The cycle is on, fade off, off, fade on; the engine gives both fades the fade-off time, and so does this.
Color DebugCube::ColorAt(const Light& light, std::uint64_t utcMilliseconds) {
    const Color on = Opaque(TumboPalette::UIntToColor(light.OnColor()));
    const Color off = Opaque(TumboPalette::UIntToColor(light.OffColor()));
    const std::uint32_t fadeOff = light.TransitionOffPeriodMs();
    // With 500 ms on, 500 ms off and a fade-off of 250 ms, a cycle lasts 1500 ms: on until 500,
    // fading until 750, off until 1250, then fading back.
    const std::uint32_t cycle = light.OnPeriodMs() + light.OffPeriodMs() + 2 * fadeOff;
    // This must come before the remainder below, which would divide by zero for an empty cycle.
    if (light.OnPeriodMs() == Light::FOREVER || cycle == 0)
        return on;
    std::uint64_t phase = utcMilliseconds % cycle;
    if (phase < light.OnPeriodMs())
        return on;
    phase -= light.OnPeriodMs();
    // A fade-off of 0 never gets in here, so the division is never by zero.
    if (phase < fadeOff)
        return Blend(on, off, float(phase) / float(fadeOff));
    phase -= fadeOff;
    if (phase < light.OffPeriodMs())
        return off;
    phase -= light.OffPeriodMs();
    // A fade-on of no length is over at once.
    const std::uint32_t fadeOn = light.TransitionOnPeriodMs();
    // The fade-on's own time sets only its speed within the slot: in a slot of 250 ms, a fade-on
    // of 100 ms is full after 100 and holds there for the rest.
    const float amount = fadeOn == 0 ? 1.0f : std::min(1.0f, float(phase) / float(fadeOn));
    return Blend(off, on, amount);
}

} // namespace Quor::Tumbo
