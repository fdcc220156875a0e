#pragma once

// The entry points that the stand-in engine has beyond a real engine's. Use them through `EngineControl`, which says
// what each one does.

#include "standin/control/World.h"

#include <cstddef>

namespace Quor::Tumbo::Standin {

struct ClockReading {
    double seconds = 0;     ///< real time from any starting point; never goes back
    double unixSeconds = 0; ///< the wall clock
};

/// Something that a person does to the robot or its surroundings.
struct Deed {
    enum class Kind : uint8_t {
        TapCube,
        MoveCube,
        ShakeCube,
        TurnCube,
        SetCubePresent,
        SetCarriedCube,
        SetTreadsState,
        ShakeRobot,
        PutOnCharger,
        PutOnTable,
        ShowFace,
        ShowPet,
        DropLink,
        SetBatteryVoltage,
        SetNeedLevel,
        SetDamagedParts,
        SetHiccups,
        SetCameraEncoding,
        AskForGame,
        WithdrawGameRequest,
        CompleteStarLevel,
        Unlock,
        MakeGesture,
    };

    Kind kind;
    int32_t subject = 0;
    float x = 0;
    float y = 0;
};

/// The number of times that a fault strikes when it is never to end.
inline constexpr int32_t kAlways = -1;

struct Fault {
    bool silent = false; ///< no answer at all, rather than a failure
    int32_t code = 0;    ///< the result to report; 0 picks a usual one
    int32_t times = 1;   ///< or `kAlways`; 0 lifts the fault
};

enum class LogLevel : uint8_t { Event, Error, Warning, Info, Debug, Global };

struct LogEntryView {
    LogLevel level;
    const char* channel;
    const char* name;
    const char* value;
    const char* const* keys;
    const char* const* values;
    uint32_t count;
};

} // namespace Quor::Tumbo::Standin

#pragma GCC visibility push(default)
extern "C" {

void tumbo_control_reset();
void tumbo_control_set_clock(Quor::Tumbo::Standin::ClockReading (*read)(void* context), void* context);
void tumbo_control_set_quiet(bool quiet);

void tumbo_control_read_world(Quor::Tumbo::Standin::World* world);
void tumbo_control_read_configuration(void (*visit)(void* context, const char* json), void* context);
void tumbo_control_read_locks(void (*visit)(void* context, const char* lock), void* context);
void tumbo_control_read_idle_animations(void (*visit)(void* context, const char* lock), void* context);
void tumbo_control_read_received(void (*visit)(void* context, const char* name, const uint8_t* bytes, size_t size),
                                 void* context);
void tumbo_control_read_log(void (*visit)(void* context, const Quor::Tumbo::Standin::LogEntryView* entry),
                            void* context);
void tumbo_control_clear_records();

void tumbo_control_act(const Quor::Tumbo::Standin::Deed* deed);
void tumbo_control_inject(const uint8_t* bytes, size_t size);
void tumbo_control_inject_viz(const uint8_t* bytes, size_t size);
void tumbo_control_set_fault(const char* name, const Quor::Tumbo::Standin::Fault* fault);
}
#pragma GCC visibility pop
