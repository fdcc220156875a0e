/*
 * Ties the scripted state to the Java classes that the app sees: class lookups, call counts and
 * messages go to the JavaSide, the activity comes from the AndroidSystem, and both last as long as
 * the phone.
 */
#include "standin/phone/StandinPhone.h"

#include "standin/phone/AndroidSystem.h"

#include <QDesktopServices>
#include <QUrl>

namespace Quor::Tumbo::Standin {

// _android is built from the other two, so _state and _java must stay declared before it; it is
// also destroyed before them.
StandinPhone::StandinPhone(PhoneState state, Links links)
    : _state(std::move(state)), _links(links), _java(std::make_unique<JavaSide>()),
      _android(std::make_unique<AndroidSystem>(*_java, _state)) {}

// Defined here because the header only forward-declares the types that the unique_ptrs delete.
StandinPhone::~StandinPhone() = default;

MotionReading StandinPhone::Motion() const {
    if (_state.motion.hasAccelerometer)
        return _state.motion;
    MotionReading reading = _state.motion;
    reading.hasAccelerometer = true;
    reading.acceleration = _tilt.Acceleration();
    return reading;
}

JavaObject StandinPhone::JavaClass(std::string_view name) {
    return _java->FindClass(name);
}

JavaObject StandinPhone::CurrentActivity() {
    return _android->Activity();
}

void StandinPhone::OpenUrl(const QString& url) {
    _openedUrls << url;
    if (_links == Links::OpenOnDesktop)
        QDesktopServices::openUrl(QUrl(url));
}

int StandinPhone::CallCount(std::string_view member) const {
    return _java->CallCount(member);
}

void StandinPhone::PostMessage(const QStringList& message) {
    _java->Post(message);
}

} // namespace Quor::Tumbo::Standin
