/*
 * Fills sixteen bytes from the shared generator, then forces the version and variant bits, so 122
 * of the 128 bits stay random.
 */
#include "platform/text/Guid.h"

#include "platform/core/Random.h"

#include <array>

namespace Quor::Tumbo {

QUuid NewGuid() {
    std::array<quint32, 4> bits{};
    Random::Generator().generate(bits.begin(), bits.end());
    QUuid guid = QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(bits.data()), sizeof bits));
    guid.data3 = (guid.data3 & 0x0FFF) | 0x4000;   // version 4: random
    guid.data4[0] = (guid.data4[0] & 0x3F) | 0x80; // the standard variant
    return guid;
}

} // namespace Quor::Tumbo
