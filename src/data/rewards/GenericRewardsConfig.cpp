/*
 * Holds the one reward configuration in use, which other code reads through Instance and a loader
 * may replace through SetInstance.
 */
#include "data/rewards/GenericRewardsConfig.h"

#include "platform/core/Runtime.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

const GenericRewardsConfig& GenericRewardsConfig::Instance() {
    return Runtime::Service<GenericRewardsConfig>();
}

void GenericRewardsConfig::SetInstance(std::shared_ptr<GenericRewardsConfig> config) {
    // A null configuration is ignored, so the one in use stays and Instance still has something to
    // return.
    if (config)
        Runtime::Install(std::move(config));
}

// These names are the keys of the configuration document, so renaming one breaks existing
// documents.
void GenericRewardsConfig::Describe(JsonFields& f) {
    f("EnergyID", EnergyID);
    f("CoinID", CoinID);
    f("SparkID", SparkID);
    f("TreatID", TreatID);
    f("ExpPerParticleEffect", ExpPerParticleEffect);
    f("BurstPerParticleHit", BurstPerParticleHit);
    f("ExpParticleMinSpread", ExpParticleMinSpread);
    f("ExpParticleMaxSpread", ExpParticleMaxSpread);
    f("ExpParticleBurst", ExpParticleBurst);
    f("ExpParticleHold", ExpParticleHold);
    f("ExpParticleLeave", ExpParticleLeave);
    f("ExpParticleStagger", ExpParticleStagger);
    f("RewardConfigFilename", RewardConfigFilename);
}

} // namespace Quor::Tumbo
