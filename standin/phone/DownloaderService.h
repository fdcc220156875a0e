#pragma once

#include "standin/phone/JavaSide.h"
#include "standin/phone/PhoneState.h"

namespace Quor::Tumbo::Standin {

/// The stand-in's expansion-file downloader. It downloads nothing: it walks through the scripted states and reports
/// figures that go with them.
class DownloaderService {
public:
    static constexpr const char* kClassName = "com.quor.tumbo.DownloaderService";

    DownloaderService(JavaSide& java, PhoneState& phone);

    /// Does nothing while the service runs.
    void Start();

private:
    JavaObject MakeInstance();
    JavaValue FilePath(const QString& folder, const QString& name) const;
    void ScheduleStep();
    void Step();
    void AllowCellular();

    int State() const;
    qint64 Percentage() const;
    float Speed() const;
    qint64 MillisecondsLeft() const;

    JavaSide& _java;
    PhoneState& _phone;
    JavaObject _instance; ///< Null while the service does not run.
    QList<int> _states;
    qsizetype _step = 0;
    bool _paused = false;
};

} // namespace Quor::Tumbo::Standin
