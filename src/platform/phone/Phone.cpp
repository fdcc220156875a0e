/*
 * Finds the installed phone and passes calls from its Java side to scene objects by name, through
 * Qt's meta-object system.
 */
#include "platform/phone/Phone.h"

#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

Phone& Phone::Instance() {
    Phone* phone = Runtime::Find<Phone>();
    if (!phone)
        throw std::logic_error("No phone has been installed.");
    return *phone;
}

void Phone::Install(std::shared_ptr<Phone> phone) {
    Runtime::Install<Phone>(std::move(phone));
}

bool Phone::CallApp(const QString& objectName, const QString& method, const QString& text) {
    QQuickItem* object = FindByName(objectName);
    // Qt's normalised signatures drop const and reference, so a method taking const QString& is
    // found as name(QString).
    const QByteArray signature = method.toUtf8() + "(QString)";
    const int index = object ? object->metaObject()->indexOfMethod(signature) : -1;
    if (index < 0) {
        Lum::Error("Phone.CallApp", "There is no receiver for " + objectName + '.' + method);
        return false;
    }
    try {
        // A direct call runs the method before returning, so a standard exception from it can
        // reach the catch below.
        return object->metaObject()->method(index).invoke(object, Qt::DirectConnection, Q_ARG(QString, text));
    } catch (const std::exception& error) {
        Lum::Error("Phone.CallApp", error);
        return false;
    }
}

} // namespace Quor::Tumbo
