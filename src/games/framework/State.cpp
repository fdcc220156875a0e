/*
 * Supplies the defaults that game states build on: log lines on entry and exit, a pause that ends
 * the game, and null-tolerant access to game, screen and robot. The machine calls BeginLife before
 * Enter and EndLife after Exit, so whatever the life object owns goes with it.
 */
#include "games/framework/State.h"

#include "games/framework/GameBase.h"
#include "platform/core/Lum.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

#include <cxxabi.h>
#include <typeinfo>

namespace Quor::Tumbo {

State::~State() = default;

void State::Enter() {
    Lum::Info("State.Enter", Name());
}

void State::Exit() {
    Lum::Info("State.Exit", Name());
}

void State::Pause(PauseReason, ReactionTrigger reactionaryBehavior) {
    Lum::Info("State.Pause", EnumName(reactionaryBehavior));
    ShowDontMoveTumboView();
}

RobotPtr State::CurrentRobot() {
    return GameBase::CurrentRobot();
}

GameBase* State::Game() const {
    return _stateMachine ? _stateMachine->GetGame() : nullptr;
}

IGameScreen* State::Screen() const {
    return Game() ? Game()->Screen() : nullptr;
}

void State::CancelCallbacks(std::initializer_list<const RobotCallback*> callbacks) {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    for (const RobotCallback* callback : callbacks)
        robot->CancelCallback(*callback);
}

void State::ShowDontMoveTumboView() {
    if (GameBase* game = Game())
        game->ShowDontMoveTumboAlertView();
}

QString State::Name() const {
    int status = 0;
    // The demangler allocates with malloc, hence the free; if it fails, the raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), &std::free);
    const QString full = QString::fromLatin1(name ? name.get() : typeid(*this).name());
    // Without a colon lastIndexOf gives -1, so the whole name is kept.
    return full.mid(full.lastIndexOf(':') + 1);
}

void State::BeginLife() {
    _life = std::make_unique<QObject>();
}

void State::EndLife() {
    _life.reset();
}

} // namespace Quor::Tumbo
