#pragma once

#include "app/host/Options.h"
#include "platform/scene/PhoneScreen.h"
#include "standin/phone/StandinPhone.h"

namespace Quor::Tumbo {

class INetworkBackend;
struct DataFolders;
namespace Standin {
class EngineControl;
}

/// What a run finds around it: on a desktop the real thing, in a test what the test provides.
struct Surroundings {
    PhoneScreen::Kind screen = PhoneScreen::Kind::Headless;
    std::shared_ptr<INetworkBackend> network;
    /// Must name the shipped folder. The options and the phone's settings file are laid over it.
    Standin::PhoneState phone;
    Standin::StandinPhone::Links links = Standin::StandinPhone::Links::RecordOnly;
};

/// Wires one run of the app, for the program and for the tests alike. All that it makes belongs to the `Runtime`.
class AppRun {
public:
    /// Takes an empty `Runtime` and ends with the boot scene open, ready for the first frame; while another copy of the
    /// app has the data folder, with a scene that says so and then ends the run. Throws a `std::runtime_error`, with
    /// one line for the user, when a folder or the engine library cannot be used.
    static void Begin(const Options& options, const Surroundings& surroundings);

private:
    /// Gives null for an engine that is not the stand-in.
    static std::shared_ptr<Standin::EngineControl> InstallEngine(const Options& options);
    static void InstallPhone(const Options& options, const Surroundings& surroundings, const DataFolders& folders);
    static void OpenBootScene(const Options& options);
    static void OpenScene(const QUrl& scene, const QVariantMap& properties);
};

} // namespace Quor::Tumbo
