#pragma once

#include <QString>

#include <memory>

namespace Quor::Tumbo {

class JsonFields;

/// The authored ids of the reward items, and how rewards are shown.
struct GenericRewardsConfig {
    QString EnergyID = "experience";
    QString CoinID = "TestHexItem0";
    QString SparkID = "spark";
    QString TreatID = "treat";
    int ExpPerParticleEffect = 5;
    int BurstPerParticleHit = 10;
    float ExpParticleMinSpread = 50;
    float ExpParticleMaxSpread = 250;
    float ExpParticleBurst = 0.25f;
    float ExpParticleHold = 0.5f;
    float ExpParticleLeave = 0.25f;
    float ExpParticleStagger = 0.75f;
    QString RewardConfigFilename;

    /// The defaults, until another has been installed.
    static const GenericRewardsConfig& Instance();
    static void SetInstance(std::shared_ptr<GenericRewardsConfig> config);

    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
