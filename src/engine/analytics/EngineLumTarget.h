#pragma once

#include "engine/native/EngineLibrary.h"
#include "platform/core/Lum.h"

namespace Quor::Tumbo {

/// Forwards analytics and log entries to the engine library, which stores and uploads them. A log entry's name gets
/// the prefix "app."; an event keeps its name.
class EngineLumTarget final : public ILumTarget {
public:
    void Event(const QString& eventName, const QString& eventValue, const LumData& keyValues) override;
    void Error(const QString& eventName, const QString& eventValue, const LumData& keyValues) override;
    void Warn(const QString& eventName, const QString& eventValue, const LumData& keyValues) override;
    void Info(const QString& eventName, const QString& eventValue, const LumData& keyValues) override;
    void Debug(const QString& eventName, const QString& eventValue, const LumData& keyValues) override;
    void Ch_Info(const QString& channelName, const QString& eventName, const QString& eventValue,
                 const LumData& keyValues) override;
    void Ch_Debug(const QString& channelName, const QString& eventName, const QString& eventValue,
                  const LumData& keyValues) override;
    void SetGlobal(const QString& key, const QString& value) override;
    QString GetGlobal(const QString& key) override;

private:
    // A copy, because entries still come while the run's services are being dropped.
    const EngineLibrary _library = EngineLibrary::Instance();
};

} // namespace Quor::Tumbo
