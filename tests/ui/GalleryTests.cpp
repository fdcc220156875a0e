// Draws every shared control and picture. Look at screenshots/gallery-*.png after changing one.

#include "platform/scene/PhoneScreen.h"
#include "support/ui/UiTest.h"
#include "ui/buttons/ButtonBase.h"

namespace Quor::Tumbo::Testing {
namespace {

class Gallery : public UiTest {
protected:
    void Draw(const QString& page, const QString& suffix = {}) {
        auto* item = Scene::Instantiate<QQuickItem>(QUrl::fromLocalFile(TUMBO_GALLERY_FOLDER "/" + page + ".qml"));
        ASSERT_TRUE(item);
        // A screen gives its buttons their handlers before their first frame, and so does the gallery.
        for (ButtonBase* button : FindAllInChildren<ButtonBase>(item))
            button->Initialize(nullptr, "gallery_button", "gallery_" + page);
        Wait(0.5);
        CheckedScreenshot("gallery-" + page + suffix);
        Destroy(item);
    }
};

TEST_F(Gallery, EveryPageDraws) {
    for (const QFileInfo& page : QDir(TUMBO_GALLERY_FOLDER).entryInfoList({"*.qml"}))
        Draw(page.baseName());
}

TEST_F(Gallery, HoldsInOtherLanguagesAndShapes) {
    for (const auto& [locale, size] : {std::pair{"de-DE", QSize(1024, 768)}, {"ja-JP", QSize(2000, 900)}}) {
        Restart(locale);
        PhoneScreen::Get().Resize(size);
        for (const char* page : {"Buttons", "Dialog"})
            Draw(page, QString("-") + locale);
    }
}

TEST_F(Gallery, AnIdleScreenIsNotDrawnAgain) {
    Open(QUrl::fromLocalFile(TUMBO_GALLERY_FOLDER "/Tiles.qml"));
    Wait(1);
    EXPECT_EQ(RepaintsWithin(5), 0);
}

} // namespace
} // namespace Quor::Tumbo::Testing
