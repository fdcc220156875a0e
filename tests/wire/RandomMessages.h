// Invents the bytes of well-formed messages, straight from their definitions. The values are a mix of the plausible and
// the nasty: NaN and infinities, extreme numbers, unnamed enum values, empty and long strings and lists, empty unions.
#pragma once

#include "tools/plixc/Schema.h"

#include <random>

namespace Quor::Tumbo::Testing {

class RandomMessages {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr char kGameToEngine[] = "Quor.Tumbo.ExternalInterface.MessageGameToEngine";
    static constexpr char kEngineToGame[] = "Quor.Tumbo.ExternalInterface.MessageEngineToGame";
    static constexpr char kViz[] = "Quor.Tumbo.VizInterface.MessageViz";

    explicit RandomMessages(std::uint32_t seed);

    /// The union of that full name, packed, holding any one of its members.
    Bytes Framed(const std::string& unionName);
    Bytes Framed(const std::string& unionName, std::size_t tag);

private:
    void AddUnion(const Plixc::Definition& definition, std::size_t tag);
    void AddField(const Plixc::Field& field);
    void AddValue(const Plixc::Field& field);
    void AddDefined(const Plixc::Definition& definition);
    void AddPrimitive(const Plixc::Primitive& type);
    void AddText(int countWidth);
    void AddNumber(std::uint64_t bits, int width);

    std::uint64_t Integer(const Plixc::Primitive& type);
    double Real();
    std::size_t Length(std::size_t limit);
    std::size_t Below(std::size_t bound) { return _random() % bound; }
    bool OneIn(std::size_t chances) { return Below(chances) == 0; }

    Plixc::Schema _schema;
    std::mt19937_64 _random;
    Bytes _bytes;
};

} // namespace Quor::Tumbo::Testing
