#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Quor::Tumbo {

/// The engine library cannot be loaded or lacks an entry point. The text is one line for the user.
class EngineLibraryError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The C entry points of the engine library, every one of them resolved. The library is never unloaded, so a copy of
/// this table stays good. Texts are UTF-8; an `int` result is a QuorResult.
struct EngineLibrary {
    using LogFunction = void(const char* name, const char* value, const char* const* keys, const char* const* values,
                             uint32_t count);
    using ChannelLogFunction = void(const char* channel, const char* name, const char* value, const char* const* keys,
                                    const char* const* values, uint32_t count);

    /// "tumboEngine" beside the program.
    static QString DefaultPath();
    /// Throws EngineLibraryError.
    static EngineLibrary Load(const QString& path);

    /// The library that the app talks to: the installed one, or else the default one, loaded now.
    static const EngineLibrary& Instance();
    static void Install(const EngineLibrary& library);

    int (*tumbo_startup)(const char* configuration);
    int (*tumbo_shutdown)();
    uint32_t (*tumbo_transmit_engine_to_game)(uint8_t* buffer, size_t capacity);
    void (*tumbo_transmit_game_to_engine)(const uint8_t* bytes, size_t count);
    uint32_t (*tumbo_transmit_viz_to_game)(uint8_t* buffer, size_t capacity);
    void (*tumbo_execute_background_transfers)();
    int (*tumbo_wifi_setup)(const char* ssid, const char* passkey);
    void (*tumbo_send_to_clipboard)(const char* log);
    uint32_t (*tumbo_activate_experiment)(const uint8_t* request, size_t count, uint8_t* response, size_t capacity);
    /// The caller frees the result.
    char* (*tumbo_get_device_id_file_path)(const char* persistentFolder);
    void (*tumbo_install_google_breakpad)(const char* dumpFolder);
    void (*tumbo_uninstall_google_breakpad)();

    LogFunction* App_Lum_Event;
    LogFunction* App_Lum_LogE;
    LogFunction* App_Lum_LogW;
    LogFunction* App_Lum_LogI;
    LogFunction* App_Lum_LogD;
    ChannelLogFunction* App_Lum_Ch_LogI;
    ChannelLogFunction* App_Lum_Ch_LogD;
    void (*App_Lum_SetGlobal)(const char* key, const char* value);
    int (*App_Lum_GetGlobalSize)(const char* key);
    /// `buffer` has room for `size` characters and a zero.
    void (*App_Lum_GetGlobal)(const char* key, char* buffer, int size);
};

} // namespace Quor::Tumbo
