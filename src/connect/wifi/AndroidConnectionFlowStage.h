#pragma once

#include "engine/java/JavaMessageReceiver.h"

namespace Quor::Tumbo {

class AndroidConnectionFlow;

/// A screen of the `AndroidConnectionFlow`, which creates it for one stage and destroys it when that is over.
class AndroidConnectionFlowStage : public JavaBehaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// It hears nothing more from the Java side, not even in this frame.
    void Destroy();

    Event<> OnStageComplete;

protected:
    /// No stage outlasts its flow.
    static AndroidConnectionFlow& Flow();
    void Listen(const QString& tag, JavaMessageReceiver::MessageListener listener);
    /// Scans now and every few seconds, and tells which robots' networks each scan has found.
    void ScanForRobots(Callback<void(const QStringList&)> found);

private:
    Routine Scan();
};

} // namespace Quor::Tumbo
