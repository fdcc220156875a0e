#pragma once

#include "platform/phone/DeviceFacts.h"
#include "platform/phone/JavaObject.h"

#include <QQuaternion>
#include <QVector3D>

namespace Quor::Tumbo {

/// The motion sensors' latest values in the device's axes; a sensor that is missing reads as zeros.
struct MotionReading {
    bool hasAccelerometer = false;
    bool hasGyroscope = false;
    QVector3D acceleration;     ///< In g, gravity included.
    QVector3D userAcceleration; ///< In g, without gravity.
    QQuaternion attitude{0, 0, 0, 0};
};

enum class ScreenOrientation { Automatic, LandscapeLeft };

/// What the app asks of the phone's system while it runs.
struct SystemRequests {
    ScreenOrientation orientation = ScreenOrientation::Automatic;
    int qualityLevel = 0; ///< An index into DeviceFacts::qualityLevels.
    bool runInBackground = false;
    bool keepScreenAwake = false;
    bool multiTouch = true;
    bool gyroscopeEnabled = false;
    bool compassEnabled = false;
};

/// The phone that the app runs on: its facts, its Java side, its sensors and its browser. The host installs one
/// before anything else starts.
class Phone {
public:
    static Phone& Instance();
    static void Install(std::shared_ptr<Phone> phone);

    virtual ~Phone() = default;

    virtual const DeviceFacts& Device() const = 0;

    /// A Java class by its full name, such as "android.os.Build$VERSION"; a JavaException when there is none.
    virtual JavaObject JavaClass(std::string_view name) = 0;
    virtual JavaObject CurrentActivity() = 0;

    virtual MotionReading Motion() const = 0;

    /// Hands a link to the browser or the app store.
    virtual void OpenUrl(const QString& url) = 0;

    SystemRequests& Requests() { return _requests; }

    /// How the Java side calls into the app: runs `Q_INVOKABLE void method(const QString&)` of the scene object
    /// of that name. Logs an error and returns false when there is no such object or method, or the method throws.
    static bool CallApp(const QString& objectName, const QString& method, const QString& text);

private:
    SystemRequests _requests;
};

} // namespace Quor::Tumbo
