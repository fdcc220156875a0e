#pragma once

#include "games/screen/SharedMinigameScreen.h"
#include "platform/core/Runtime.h"
#include "platform/scene/PhoneScreen.h"
#include "support/ui/Looks.h"

#include <gtest/gtest.h>

namespace Quor::Tumbo::Testing {

/// A game's test on the shared minigame screen, in the language and shape of its parameter.
///
///     class MyGameGallery : public GameGallery<MyGameTest> {};
///     INSTANTIATE_TEST_SUITE_P(Locales, MyGameGallery, EveryLook(), LookName);
template <class GameFixture>
class GameGallery : public GameFixture, public ::testing::WithParamInterface<Look> {
protected:
    QString Locale() const override { return GetParam().locale; }

    void SetUpUi(const QString& locale) override {
        GameFixture::SetUpUi(locale);
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
        PhoneScreen::Get().Resize(GetParam().size);
    }

    /// "game-name-en-US-4x3".
    QString ShotName(const QString& game, const QString& name) const {
        return QString("%1-%2-%3-%4").arg(game, name, Locale(), GetParam().shape);
    }
};

} // namespace Quor::Tumbo::Testing
