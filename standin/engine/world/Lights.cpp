/*
 * Stores the blink cycles that the app sets for the cubes, the charger and the backpack, and works
 * out which colours they show at a given moment. Requests fill the rings and the backpack; a step
 * handler and Describe turn the cycles into colours through ColorsOf and Blink::ColorAt. A
 * connected cube whose blinks are all dark falls back to OwnPattern, and a timer reports changes
 * of that pattern while reporting is on. Rings and items share an index, so both arrays must keep
 * the same order.
 */
#include "standin/engine/world/Lights.h"

#include "messages/commands/LightCommands.h"
#include "messages/reports/CubeReports.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr LightColor kCalmBlue = 0x2070C0FF;
constexpr LightColor kFoodCyan = 0x00FFFFFF;

// Colours are 0xRRGGBBAA. The last byte is ignored on input and set to full unless the colour is
// black, so that 0 alone means off: 0x2070C000 becomes 0x2070C0FF, and 0x000000FF becomes 0.
LightColor Visible(LightColor color) {
    return color >> 8 ? color | 0xFF : 0;
}

LightColor Mix(LightColor from, LightColor to, double share) {
    LightColor mixed = 0;
    for (int shift : {8, 16, 24})
        mixed |= static_cast<LightColor>(std::lerp((from >> shift) & 0xFF, (to >> shift) & 0xFF, share)) << shift;
    return Visible(mixed);
}

/// Five bits to each of red, green and blue.
uint16_t Encoded(LightColor color) {
    // Keeps the top five bits of each channel: 0x2070C0FF holds 32, 112 and 192, which become 4,
    // 14 and 24, packed as 0x11D8.
    return static_cast<uint16_t>((color >> 27) << 10 | ((color >> 19) & 0x1F) << 5 | ((color >> 11) & 0x1F));
}

template <class Request, size_t Count>
void SetEach(std::array<Blink, Count>& blinks, const Request& request) {
    for (size_t i = 0; i < Count; ++i) {
        // The values must come in the order of Blink's fields, where the on and off times precede
        // the fades.
        blinks[i] = {request.onColor()[i],
                     request.offColor()[i],
                     request.onPeriod_ms()[i],
                     request.offPeriod_ms()[i],
                     request.transitionOnPeriod_ms()[i],
                     request.transitionOffPeriod_ms()[i],
                     request.offset()[i]};
    }
}

} // namespace

bool Blink::IsDark() const {
    return !Visible(onColor) && !Visible(offColor);
}

LightColor Blink::ColorAt(int64_t time) const {
    const int64_t cycle = int64_t{fadeIn} + on + fadeOut + off;
    // A cycle of no length has no phase to take, and the largest on time stands for a steady
    // light.
    if (cycle == 0 || on == UINT32_MAX)
        return Visible(onColor);
    // The second modulo keeps the phase from being negative when the offset exceeds the time: with
    // a cycle of 500, a time of 50 and an offset of 100, −50 becomes 450. A fade of no length
    // fails its test below, so nothing is divided by zero.
    int64_t phase = ((time - offset) % cycle + cycle) % cycle;
    if (phase < fadeIn)
        return Mix(offColor, onColor, static_cast<double>(phase) / fadeIn);
    if ((phase -= fadeIn) < on)
        return Visible(onColor);
    if ((phase -= on) < fadeOut)
        return Mix(onColor, offColor, static_cast<double>(phase) / fadeOut);
    return Visible(offColor);
}

Lights::Lights(Bus& bus, Cubes& cubes) : _bus(bus), _cubes(cubes) {
    ListenToSwitches();
    bus.On(this, &Lights::SetAll);
    bus.On(this, &Lights::SetSome);
    bus.On<SetBackpackLEDs>([this](const auto& request) { SetEach(_backpack, request); });
    bus.On<FlashCurrentLightsState>([this](const auto& request) {
        if (const Item* cube = _cubes.Find(request.objectID()))
            SendOwnPattern(*cube);
    });
    bus.OnDisconnected([this] {
        _rings = {};
        _backpack = {};
        _cubesAsleep = _reporting = false;
    });
    bus.Every(0.1, [this] { SendChanges(); });
    // The camera paints each cube in the lights that it shows.
    bus.OnStep([this](float) {
        for (size_t i = 0; i < _rings.size(); ++i)
            _cubes.All()[i].lights = ColorsOf(_cubes.All()[i], _rings[i]);
    });
}

void Lights::ListenToSwitches() {
    _bus.On<EnableCubeSleep>([this](const auto& request) { _cubesAsleep = request.enable(); });
    _bus.On<EnableLightStates>([this](const auto& request) {
        // RingOf works out the index from the item's address, so this must be a reference into the
        // array and not a copy.
        for (const Item& item : _cubes.All()) {
            if (request.objectID() == -1 || request.objectID() == item.objectId)
                RingOf(item).ownPatternAllowed = request.enable();
        }
    });
    _bus.On<EnableCubeLightsStateTransitionMessages>([this](const auto& request) {
        _reporting = request.enable();
        // An empty report differs from any pattern, so SendChanges reports the connected cubes
        // afresh once reporting is on.
        for (Ring& ring : _rings)
            ring.reported.reset();
    });
}

void Lights::SetAll(const SetAllActiveObjectLEDs& request) {
    if (const Item* item = _cubes.Find(request.objectID())) {
        SetEach(RingOf(*item).blinks, request);
        RingOf(*item).rotationPeriod = request.rotationPeriod_ms();
    }
}

void Lights::SetSome(const SetActiveObjectLEDs& request) {
    const Item* item = _cubes.Find(request.objectID());
    if (!item)
        return;
    Ring& ring = RingOf(*item);
    ring.rotationPeriod = request.rotationPeriod_ms();
    for (size_t i = 0; i < ring.blinks.size(); ++i) {
        // Bit i chooses light i: a mask of 5 sets lights 0 and 2.
        if (Plix::ToUnderlying(request.whichLEDs()) >> i & 1) {
            ring.blinks[i] = {request.onColor(),
                              request.offColor(),
                              request.onPeriod_ms(),
                              request.offPeriod_ms(),
                              request.transitionOnPeriod_ms(),
                              request.transitionOffPeriod_ms(),
                              request.offset()};
        } else if (request.turnOffUnspecifiedLEDs()) {
            ring.blinks[i] = {};
        }
    }
}

Lights::Colors Lights::OwnPattern(const Item& item, const Ring& ring) const {
    Colors colors{};
    if (!item.IsCube() || !ring.ownPatternAllowed || _cubesAsleep)
        return colors;
    // A charge of 0.5 gives 2, which exceeds 0 and 1 but not 2 and 3, so two lights are cyan and
    // two blue.
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = item.charge * colors.size() > i ? kFoodCyan : kCalmBlue;
    return colors;
}

Lights::Colors Lights::ColorsOf(const Item& item, const Ring& ring) const {
    if (!item.connected)
        return {};
    if (std::ranges::all_of(ring.blinks, &Blink::IsDark))
        return OwnPattern(item, ring);
    const uint32_t time = _bus.Timestamp();
    const size_t turns = ring.rotationPeriod ? time / ring.rotationPeriod : 0;
    Colors colors;
    // Rotation moves the blinks around the ring: with a period of 250 and a time of 600, turns is
    // 2 and blink 0 shows on light 2.
    for (size_t i = 0; i < colors.size(); ++i)
        colors[(i + turns) % colors.size()] = ring.blinks[i].ColorAt(time);
    return colors;
}

void Lights::SendOwnPattern(const Item& cube) {
    Ring& ring = RingOf(cube);
    // Remembered here, so that SendChanges does not repeat what a flash request has just sent.
    ring.reported = OwnPattern(cube, ring);
    CubeLightsStateTransition report(cube.objectId, cube.factoryId, cube.Type(), {}, 0);
    std::ranges::transform(*ring.reported, report.lights().begin(), [](LightColor color) {
        return LightState(Encoded(color), Encoded(color), UINT8_MAX, 0, 0, 0, 0);
    });
    _bus.Send(report);
}

void Lights::SendChanges() {
    for (const Item& item : _cubes.All()) {
        Ring& ring = RingOf(item);
        // Forgetting the report makes a cube that connects again count as changed.
        if (!item.connected)
            ring.reported.reset();
        else if (_reporting && item.IsCube() && ring.reported != OwnPattern(item, ring))
            SendOwnPattern(item);
    }
}

void Lights::Describe(World& world) const {
    for (size_t i = 0; i < _rings.size(); ++i)
        (i < kCubeCount ? world.cubes[i] : world.charger).lights = ColorsOf(_cubes.All()[i], _rings[i]);
    for (size_t i = 0; i < _backpack.size(); ++i)
        world.backpackLights[i] = _backpack[i].ColorAt(_bus.Timestamp());
}

} // namespace Quor::Tumbo::Standin
