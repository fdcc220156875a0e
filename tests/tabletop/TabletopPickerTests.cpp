// The tabletop's picker, where a person picks a shared project's file to hand to the app.

#include "tabletop/TabletopTest.h"

namespace Quor::Tumbo::Testing {
namespace {

/// Stands in for the app's start-up, which a shared project's text is handed to.
class ImportReceiver : public QQuickItem {
    Q_OBJECT
public:
    Q_INVOKABLE void LoadBlockyardFromRawJson(const QString& text) { texts.append(text); }
    QStringList texts;
};

TEST_F(OnTheTabletop, APersonPicksASharedProjectFromTheirDownloadsByTapsAndDoubleClicks) {
    // A home of the test's own, with a shared project in a folder of the downloads and a picture beside it.
    const QString home = Folder() + "/home";
    const QString shared = home + "/Downloads/From Mia/Mia's race.blockyard";
    QDir().mkpath(home + "/Downloads/From Mia");
    QDir().mkpath(home + "/Documents");
    for (const QString& file : {shared, home + "/Downloads/holiday.jpg", home + "/Downloads/notes.txt"}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("BLOCKYARD:%7B%7D");
    }
    // What no project file is, though it is named like one: it would be read without end, or hold the reader.
    ASSERT_TRUE(QFile::link("/dev/zero", home + "/Downloads/zero.blockyard"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(home + "/Downloads/pipe.blockyard"), 0600), 0);
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());

    const auto receiver = std::make_unique<ImportReceiver>();
    receiver->setObjectName("StartupManager");
    receiver->setParentItem(PhoneScreen::Get().Canvas());
    OpenPanel();
    QQuickItem* picker = FindByName("tabletop_picker", &Panel());
    ASSERT_FALSE(picker->isVisible());
    Tap(At("import"));
    ASSERT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->property("folder").toUrl(), QUrl::fromLocalFile(home + "/Downloads"));
    const auto row = [&](const QString& name) { return FindByName("tabletop_picker_row_" + name, picker); };
    ASSERT_TRUE(WaitForOutside([&] { return row("From Mia") != nullptr; }));
    EXPECT_EQ(row("holiday.jpg"), nullptr) << "only project files are offered";
    EXPECT_EQ(row("notes.txt"), nullptr) << "only project files are offered";
    EXPECT_EQ(row("zero.blockyard"), nullptr) << "only plain files are offered";
    EXPECT_EQ(row("pipe.blockyard"), nullptr) << "only plain files are offered";
    EXPECT_EQ(FindByName("tabletop_picker_folder", picker)->property("text").toString(), "Downloads");
    EXPECT_TRUE(FindByName("tabletop_picker_up", picker)->isVisible());
    const auto doubleClick = [&](const QQuickItem* item) {
        Tap(item);
        Press(CenterOf(item));
        Input::SendPointer(QEvent::MouseButtonDblClick, CenterOf(item));
        Release();
    };
    const auto go = [&] { return FindByName("tabletop_picker_go", picker); };
    const auto goText = [&] { return go()->findChild<TextLabel*>()->DisplayText(); };

    // Into a folder and up again, and in once more; the folder that a tap chose says what the button would do.
    doubleClick(row("From Mia"));
    ASSERT_TRUE(WaitForOutside([&] { return row("Mia's race.blockyard") != nullptr; }));
    QQuickItem* up = FindByName("tabletop_picker_up", picker);
    ASSERT_TRUE(up && up->isVisible());
    doubleClick(up);
    ASSERT_TRUE(WaitForOutside([&] { return row("From Mia") != nullptr; }));
    Tap(row("From Mia"));
    EXPECT_EQ(goText(), "Open folder");
    Tap(go());
    ASSERT_TRUE(WaitForOutside([&] { return row("Mia's race.blockyard") != nullptr; }));
    EXPECT_FALSE(go()->property("enabled").toBool()) << "nothing is chosen in a folder just opened";

    // The chosen file stands out, and the button brings it in.
    Tap(row("Mia's race.blockyard"));
    EXPECT_EQ(goText(), "Import");
    EXPECT_TRUE(row("Mia's race.blockyard")->property("isChosen").toBool());
    Wait(0.2);
    SaveScreenshot(PhoneScreen::Get().Window()->grabWindow(), "tabletop-project-picker");
    EXPECT_TRUE(receiver->texts.isEmpty());
    Tap(go());
    EXPECT_EQ(receiver->texts, QStringList{"BLOCKYARD:%7B%7D"});
    EXPECT_FALSE(picker->isVisible());

    // It opens again where it was last, and Cancel brings nothing.
    Tap(At("import"));
    EXPECT_EQ(picker->property("folder").toUrl(), QUrl::fromLocalFile(home + "/Downloads/From Mia"));
    Tap(FindByName("tabletop_picker_cancel", picker));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(receiver->texts.size(), 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing

#include "TabletopPickerTests.moc"
