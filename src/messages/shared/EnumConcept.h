// Fixed answers about the values of four enums. A value outside its enum's declared range gets `defaultValue`.
#pragma once

#include <cstdint>

namespace Quor::Tumbo {

enum class BodyColor : std::int8_t;
enum class NeedBracketId : std::int32_t;
enum class ObjectType : std::int32_t;
enum class SparkableThings : std::int32_t;

class EnumConcept {
public:
    static std::uint32_t GetSparkCosts(SparkableThings sparkableThings, std::uint32_t defaultValue);
    static bool IsNeedBracketMet(NeedBracketId needBracketId, bool defaultValue);
    static bool IsValidLightCube(ObjectType objectType, bool defaultValue);
    static bool IsCharger(ObjectType objectType, bool defaultValue);
    static bool SupportsChargerCradleConcept(BodyColor bodyColor, bool defaultValue);
};

} // namespace Quor::Tumbo
