#pragma once

#include "messages/runtime/Wire.h"

#include <array>

/// A fixed 24-byte advertisement for peers that write their records by hand. It is in the global namespace because the
/// generated `Quor::Tumbo::AdvertisementRegistrationMsg`, which has another layout, bears the same name.
struct AdvertisementRegistrationMsg {
    static constexpr int Size() { return 24; }

    Quor::Plix::Writer& Pack(Quor::Plix::Writer& writer) const;
    Quor::Plix::Reader& Unpack(Quor::Plix::Reader& reader);

    bool operator==(const AdvertisementRegistrationMsg&) const = default;

    std::uint16_t port = 0;
    std::array<std::uint8_t, 18> ip{};
    std::uint8_t id = 0;
    std::uint8_t protocol = 0;
    std::uint8_t enableAdvertisement = 0;
    std::uint8_t oneShot = 0;
};
