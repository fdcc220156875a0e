#pragma once

#include "standin/engine/world/Cubes.h"

namespace Quor::Tumbo::Standin {

/// One light's cycle: it fades in, stays on, fades out and stays off. Times are in milliseconds.
struct Blink {
    LightColor onColor = 0;
    LightColor offColor = 0;
    uint32_t on = 0;
    uint32_t off = 0;
    uint32_t fadeIn = 0;
    uint32_t fadeOut = 0;
    int32_t offset = 0;

    bool IsDark() const;
    LightColor ColorAt(int64_t time) const;
};

/// The lights of the backpack, cubes and charger. A cube that the app leaves dark shows the engine's own pattern.
class Lights {
public:
    Lights(Bus& bus, Cubes& cubes);

    void Describe(World& world) const;

private:
    using Colors = std::array<LightColor, 4>;

    struct Ring {
        std::array<Blink, 4> blinks;
        uint32_t rotationPeriod = 0;
        bool ownPatternAllowed = true;
        std::optional<Colors> reported;
    };

    void ListenToSwitches();
    void SetAll(const SetAllActiveObjectLEDs& request);
    void SetSome(const SetActiveObjectLEDs& request);
    Ring& RingOf(const Item& item) { return _rings[&item - _cubes.All().data()]; }
    Colors OwnPattern(const Item& item, const Ring& ring) const;
    Colors ColorsOf(const Item& item, const Ring& ring) const;
    void SendOwnPattern(const Item& cube);
    void SendChanges();

    Bus& _bus;
    Cubes& _cubes;
    std::array<Ring, kCubeCount + 1> _rings;
    std::array<Blink, 5> _backpack;
    bool _cubesAsleep = false;
    bool _reporting = false;
};

} // namespace Quor::Tumbo::Standin
