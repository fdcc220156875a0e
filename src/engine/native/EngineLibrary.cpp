/*
 * Loads the engine's shared library and turns its exported C functions into a table of typed
 * pointers. Load either returns a full table or throws, and Instance hands out the installed
 * table, loading the default one on first use. To use another library, Install its table before
 * the first call of Instance.
 */
#include "engine/native/EngineLibrary.h"

#include "platform/core/Runtime.h"

#include <QCoreApplication>
#include <QLibrary>

namespace Quor::Tumbo {

QString EngineLibrary::DefaultPath() {
    return QCoreApplication::applicationDirPath() + "/libtumboEngine.so";
}

EngineLibrary EngineLibrary::Load(const QString& path) {
    QLibrary file(path);
    // The hints have to be set before load. The first makes unresolved symbols fail here rather
    // than at a later call; the second keeps the code mapped, on which the copied pointers depend.
    file.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!file.load()) {
        std::string error = "the engine library cannot be loaded: " + file.errorString().toStdString();
        // The system's words when it has no room to map the library, as under a tight memory limit.
        if (file.errorString().contains(u"failed to map segment"))
            error += ". Most likely the system has no memory left for it: give the app more memory and start it again.";
        throw EngineLibraryError(error);
    }

    EngineLibrary library{};
    // Function is deduced from the field, and the cast cannot check it against the library, so a
    // field's declared signature has to match the exported function exactly.
    const auto resolve = [&]<class Function>(Function*& entry, const char* name) {
        entry = reinterpret_cast<Function*>(file.resolve(name));
        if (!entry)
            throw EngineLibraryError("the engine library " + path.toStdString() + " lacks the entry point " + name);
    };
// The field's name doubles as the symbol's name. A new entry point needs a line here as well as
// its field, or the pointer stays null.
#define TUMBO_RESOLVE(name) resolve(library.name, #name)
    TUMBO_RESOLVE(tumbo_startup);
    TUMBO_RESOLVE(tumbo_shutdown);
    TUMBO_RESOLVE(tumbo_transmit_engine_to_game);
    TUMBO_RESOLVE(tumbo_transmit_game_to_engine);
    TUMBO_RESOLVE(tumbo_transmit_viz_to_game);
    TUMBO_RESOLVE(tumbo_execute_background_transfers);
    TUMBO_RESOLVE(tumbo_wifi_setup);
    TUMBO_RESOLVE(tumbo_send_to_clipboard);
    TUMBO_RESOLVE(tumbo_activate_experiment);
    TUMBO_RESOLVE(tumbo_get_device_id_file_path);
    TUMBO_RESOLVE(tumbo_install_google_breakpad);
    TUMBO_RESOLVE(tumbo_uninstall_google_breakpad);
    TUMBO_RESOLVE(App_Lum_Event);
    TUMBO_RESOLVE(App_Lum_LogE);
    TUMBO_RESOLVE(App_Lum_LogW);
    TUMBO_RESOLVE(App_Lum_LogI);
    TUMBO_RESOLVE(App_Lum_LogD);
    TUMBO_RESOLVE(App_Lum_Ch_LogI);
    TUMBO_RESOLVE(App_Lum_Ch_LogD);
    TUMBO_RESOLVE(App_Lum_SetGlobal);
    TUMBO_RESOLVE(App_Lum_GetGlobalSize);
    TUMBO_RESOLVE(App_Lum_GetGlobal);
#undef TUMBO_RESOLVE
    return library;
}

const EngineLibrary& EngineLibrary::Instance() {
    // When Load throws, nothing has been installed, so the next call tries again.
    if (!Runtime::Find<EngineLibrary>())
        Install(Load(DefaultPath()));
    return *Runtime::Find<EngineLibrary>();
}

void EngineLibrary::Install(const EngineLibrary& library) {
    Runtime::Install(std::make_shared<EngineLibrary>(library));
}

} // namespace Quor::Tumbo
