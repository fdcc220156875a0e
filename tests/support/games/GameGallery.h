#pragma once

#include "games/screen/SharedMinigameScreen.h"
#include "platform/core/Runtime.h"
#include "platform/scene/PhoneScreen.h"

#include <gtest/gtest.h>

namespace Quor::Tumbo::Testing {

/// A language and a window shape in which a gallery shows a game.
struct Look {
    const char* locale;
    const char* shape;
    QSize size;
};

/// Every language, at both ends of the shapes that a phone has.
inline auto EveryLook() {
    return ::testing::Values(Look{"en-US", "4x3", {1024, 768}}, Look{"en-US", "20x9", {1600, 720}},
                             Look{"de-DE", "4x3", {1024, 768}}, Look{"de-DE", "20x9", {1600, 720}},
                             Look{"fr-FR", "4x3", {1024, 768}}, Look{"fr-FR", "20x9", {1600, 720}},
                             Look{"ja-JP", "4x3", {1024, 768}}, Look{"ja-JP", "20x9", {1600, 720}});
}

inline std::string LookName(const ::testing::TestParamInfo<Look>& info) {
    return std::string(info.param.locale).substr(0, 2) + info.param.shape;
}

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
