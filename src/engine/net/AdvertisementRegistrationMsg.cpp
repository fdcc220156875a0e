/*
 * Converts the record to and from its wire form. Pack and Unpack must keep the same order: the
 * port, 18 address bytes, then four single bytes, so 2 + 18 + 4 = 24.
 */
#include "engine/net/AdvertisementRegistrationMsg.h"

#include <algorithm>

Quor::Plix::Writer& AdvertisementRegistrationMsg::Pack(Quor::Plix::Writer& writer) const {
    writer.Write(port);
    writer.WriteBytes(ip.data(), ip.size());
    for (const std::uint8_t field : {id, protocol, enableAdvertisement, oneShot})
        writer.Write(field);
    return writer;
}

Quor::Plix::Reader& AdvertisementRegistrationMsg::Unpack(Quor::Plix::Reader& reader) {
    port = reader.Read<std::uint16_t>();
    std::ranges::copy(reader.ReadBytes(ip.size()), ip.begin());
    for (std::uint8_t* field : {&id, &protocol, &enableAdvertisement, &oneShot})
        *field = reader.Read<std::uint8_t>();
    return reader;
}
