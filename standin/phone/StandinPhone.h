#pragma once

#include "platform/phone/Phone.h"
#include "standin/phone/DesktopTilt.h"
#include "standin/phone/PhoneState.h"

namespace Quor::Tumbo::Standin {

class AndroidSystem;
class JavaSide;

/// A pretend Android phone that answers every call from a PhoneState, which may be changed at any time. What a real
/// phone answers later (a scan, a join, the user's reply to a request) comes after half a second on the frame clock.
class StandinPhone : public Phone {
public:
    /// Where a link goes besides into OpenedUrls.
    enum class Links { RecordOnly, OpenOnDesktop };

    explicit StandinPhone(PhoneState state = {}, Links links = Links::RecordOnly);
    ~StandinPhone() override;

    const DeviceFacts& Device() const override { return _state.device; }
    JavaObject JavaClass(std::string_view name) override;
    JavaObject CurrentActivity() override;
    /// What the state says, if it has an accelerometer; else the hand's tilt.
    MotionReading Motion() const override;
    void OpenUrl(const QString& url) override;

    PhoneState& State() { return _state; }
    DesktopTilt& Tilt() { return _tilt; }
    const QStringList& OpenedUrls() const { return _openedUrls; }
    /// How often the app has used a Java member of that name, on any class or object.
    int CallCount(std::string_view member) const;
    /// Queues a Java message, tag first, for every receiver that the app holds.
    void PostMessage(const QStringList& message);

private:
    PhoneState _state;
    Links _links;
    DesktopTilt _tilt;
    QStringList _openedUrls;
    std::unique_ptr<JavaSide> _java;
    std::unique_ptr<AndroidSystem> _android;
};

} // namespace Quor::Tumbo::Standin
