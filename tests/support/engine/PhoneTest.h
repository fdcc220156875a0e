#pragma once

#include "standin/phone/StandinPhone.h"
#include "support/platform/PlatformTest.h"

namespace Quor::Tumbo::Testing {

/// A run on a stand-in phone, whose data lies in the test's folder and whose shipped files are those of this build.
class PhoneTest : public PlatformTest {
protected:
    PhoneTest() { InstallPhone(); }

    /// A new run needs a new phone.
    void InstallPhone();
    static Standin::StandinPhone& phone() { return dynamic_cast<Standin::StandinPhone&>(Phone::Instance()); }
};

} // namespace Quor::Tumbo::Testing
