#pragma once

// The fixture of the tabletop's tests: the panel beside the phone's screen, on the stand-in engine that it
// opens, with the robot connected.

#include "engine/localization/Localization.h"
#include "messages/reports/ActivityReports.h"
#include "messages/shared/Accessories.h"
#include "platform/input/Input.h"
#include "platform/phone/Phone.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/camera/ImageReceiver.h"
#include "robot/world/LightCube.h"
#include "standin/engine/robot/Geometry.h"
#include "standin/tabletop/Tabletop.h"
#include "support/ui/UiTest.h"
#include "ui/text/TextLabel.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <numbers>

#include <set>

#include <sys/stat.h>

namespace Quor::Tumbo::Testing {

class OnTheTabletop : public UiTest {
protected:
    void OpenPanel() {
        _panel = Standin::Tabletop::Open(Standin::EngineControl::Load(Standin::EngineControl::BuiltLibraryPath()));
        Localization::LoadStrings();
        Connect();
    }

    QPointF At(const QString& name) { return CenterOf(FindByName("tabletop_" + name, _panel)); }
    Standin::Tabletop& Panel() const { return *_panel; }
    static RobotPtr robot() { return RobotEngineManager::Instance()->CurrentRobot(); }

    /// Where the table, the cubes and the buttons are in the window.
    QMap<QString, QRectF> Places() {
        QMap<QString, QRectF> places;
        for (const QString& name : kFixedParts) {
            const QQuickItem* part = FindByName("tabletop_" + name, _panel);
            places[name] = part->mapRectToScene(part->boundingRect());
        }
        return places;
    }
    /// The label of each of the panel's buttons.
    std::vector<TextLabel*> ButtonLabels() {
        std::vector<TextLabel*> labels;
        for (const QString& name : kButtons)
            labels.push_back(FindByName("tabletop_" + name, _panel)->findChild<TextLabel*>());
        return labels;
    }

    static inline const QStringList kButtons{"shake", "turn",       "lift",   "charger",    "face",    "faces",
                                             "wifi",  "star_level", "import", "background", "ask_game"};
    static inline const QStringList kFixedParts = kButtons + QStringList{"table", "caption", "cube1", "cube2", "cube3"};

private:
    Standin::Tabletop* _panel = nullptr;
};

} // namespace Quor::Tumbo::Testing
