#include "support/engine/PhoneTest.h"

#include <QCoreApplication>

namespace Quor::Tumbo::Testing {

void PhoneTest::InstallPhone() {
    Standin::PhoneState state;
    state.device.persistentFolder = Folder();
    state.device.cacheFolder = Folder() + "/cache";
    state.device.shippedFolder = QCoreApplication::applicationDirPath() + "/shipped";
    Phone::Install(std::make_shared<Standin::StandinPhone>(state));
}

} // namespace Quor::Tumbo::Testing
