// The block page's projects: opened from the list, saved, renamed, copied, shared, deleted and imported, and
// shared ones that would freeze or break the editor, refused.

#include "journeys/BlockPageJourney.h"

namespace Quor::Tumbo::Testing {
namespace {

/// A shared project file of somebody's, as the tabletop imports it: the record with this body.
QByteArray SharedFile(const QString& uuid, const QString& name, bool isVertical, const QJsonObject& body) {
    const QJsonObject record{{"VersionNum", 5},
                             {"ProjectUUID", uuid},
                             {"IsVertical", isVertical},
                             {"ProjectName", name},
                             {"ProjectJSON", QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact))}};
    return "BLOCKYARD:" + QJsonDocument(record).toJson(QJsonDocument::Compact).toPercentEncoding();
}

QJsonObject Blocks(const QJsonObject& blocks) {
    return {{"targets", QJsonArray{QJsonObject{{"blocks", blocks}}}}};
}

/// A chain of `length` blocks behind a green flag of the picture grammar.
QJsonObject LongChain(int length) {
    QJsonObject blocks{{"b0", QJsonObject{{"opcode", "tumbo_when_green_flag"}, {"topLevel", true}}}};
    for (int i = 1; i <= length; ++i) {
        const QString id = QString("b%1").arg(i), before = QString("b%1").arg(i - 1);
        QJsonObject previous = blocks[before].toObject();
        previous["inputs"] = QJsonObject{{"NEXT", id}};
        blocks[before] = previous;
        blocks[id] = QJsonObject{{"opcode", "tumbo_turn_left"}, {"parent", before}};
    }
    return Blocks(blocks);
}

TEST_F(BlockPageJourney, AChildWhoTapsOnBeforeThePageHasItsAnswerGetsTheNextPageWhole) {
    OpenProjectsPage();
    const auto toWordProjects = [&] {
        TapInPage("#tab-vertical");
        WaitForPage("the word projects", [&] { return PageHas("#tab-vertical.chosen") && PageHas("#new-project"); });
    };
    toWordProjects();
    // Two taps in one moment: a tab, whose list is on its way back when the new project's page loads, and the other
    // way round, where the list would reach the new page.
    for (const char* taps : {"document.getElementById('tab-horizontal').click(); "
                             "document.getElementById('new-project').click()",
                             "document.getElementById('new-project').click(); "
                             "document.getElementById('tab-horizontal').click()"}) {
        SCOPED_TRACE(taps);
        Evaluate(QString("(() => { %1; return true; })()").arg(taps));
        WaitForPage("the new workspace", [&] {
            return PageHas(".blocklySvg") && View()->IsShown() &&
                   Evaluate("Blockly.getMainWorkspace().getTopBlocks().length === 1").toBool();
        });
        BackToProjects();
        toWordProjects();
    }
    EXPECT_GE(log.Count("BlockPage.AnswerDropped"), 1);
}

/// How much of the picture is as it was in `before`, from 0 to 1.
double Likeness(const QImage& before, const QImage& now) {
    const QImage a = before.convertToFormat(QImage::Format_RGB32), b = now.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return 0;
    qint64 alike = 0;
    for (int y = 0; y < a.height(); y += 4) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); x += 4) {
            const QRgb p = lineA[x], q = lineB[x];
            alike += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) < 24;
        }
    }
    return double(alike) / double(((a.height() + 3) / 4) * ((a.width() + 3) / 4));
}

TEST_F(BlockPageJourney, AProjectOpensFromTheListThroughTheGettingReadyScreenAloneWithoutTheListReturning) {
    OpenProjectsPage(false);
    TapInPage("#tab-horizontal");
    WaitForPage("the picture projects", [&] { return PageHas("#sample-project-0"); });
    Pass(500);
    QQuickWindow* window = PhoneScreen::Get().Window();
    const QImage list = window->grabWindow();

    // From the tap until the workspace has been in sight for a while: the list, then the getting-ready screen, then
    // the workspace, and never the list again once it has gone. A list that came back would stay until the page drew
    // again, so a look at every third frame sees it, and the page is asked only until its workspace is there.
    Press(MiddleOf("#sample-project-0"));
    Pass(30);
    Release();
    bool listGone = false;
    int frame = 0;
    const auto nextFrame = [&] {
        Pass(1);
        // One getting-ready screen, the activity's, and not the page's stand-in too.
        if (FindByName("web_view_placeholder", View())->isVisible()) {
            SaveScreenshot(window->grabWindow(), "block-open-second-getting-ready");
            Fail("The page's stand-in showed as well as the getting-ready screen");
        }
        if (++frame % 3 != 0)
            return;
        const QImage shot = window->grabWindow();
        const bool showsList = Likeness(list, shot) > 0.9;
        if (showsList && listGone) {
            SaveScreenshot(shot, "block-open-list-again");
            Fail("The projects list came back between the getting-ready screen and the workspace");
        }
        listGone = listGone || !showsList;
    };
    if (!Patience::Until([&] { return View()->IsShown() && PageHas(".blocklySvg"); }, nextFrame))
        Fail("The workspace never came");
    for (int framesOfWorkspace = 0; framesOfWorkspace < 60; ++framesOfWorkspace) {
        nextFrame();
        if (!View()->IsShown())
            Fail("The workspace went out of sight again");
    }
    EXPECT_TRUE(listGone);
}

TEST_F(BlockPageJourney, AChildSavesRenamesCopiesSharesDeletesAndImportsAndItAllOutlivesARestart) {
    OpenProjectsPage();
    TapInPage("#tab-horizontal");
    TapInPage("#new-project");
    WaitForPage("the tutorial", [&] { return PageHas("#cards.open") && View()->IsShown(); });
    TapInPage("#cards-close");
    // Stored as it opens, under a name of the app's, not the tile's label.
    EXPECT_EQ(Evaluate("document.getElementById('project-name').textContent").toString(),
              Localization::GetWithArgs("blockyardHorizontal.UserProject.MyProject", {"1"}));
    DragBlockOnto("tumbo_drive_forward", LastOfChain("tumbo_when_green_flag"));
    WaitForPage("the first save", [&] {
        return Evaluate("document.getElementById('project-name').textContent").toString() ==
               Localization::GetWithArgs("blockyardHorizontal.UserProject.MyProject", {"1"});
    });

    // A name with an apostrophe, which every script that carries it must escape.
    TapInPage("#more");
    TapInPage("#rename");
    EXPECT_EQ(Evaluate(kDialogPlace.arg("ask")).toString(), "centred, dims");
    ShotOfPage("block-workspace-rename-dialog");
    // What the app would leave out of a name stays out of the field as it is typed, and the child is told why.
    const QString field = "document.getElementById('ask-field')";
    Evaluate(field + ".select()");
    // The page takes keys in a process of its own: they are typed once the field has them, and read once they are in.
    WaitForPage("the name field to take the keys",
                [&] { return Evaluate("document.activeElement === " + field).toBool(); });
    Type("Zoé Müller ß 日本 x");
    WaitForPage("the last key in the field", [&] { return Evaluate(field + ".value").toString().endsWith('x'); });
    EXPECT_EQ(Evaluate(field + ".value").toString(), "Zoé Müller ß  x");
    EXPECT_TRUE(PageHas("#ask-hint.open"));
    EXPECT_EQ(Evaluate("document.getElementById('ask-hint').textContent").toString(),
              "A name can have only letters, numbers and .\u00A0,\u00A0!\u00A0?");
    ShotOfPage("block-workspace-name-refused");
    // Pasted: the limit counts what is kept.
    Evaluate(field + ".value = 'Z\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308\u0309'.repeat(300), " + field +
             ".setSelectionRange(3000, 3000), " + field + ".dispatchEvent(new Event('input'))");
    EXPECT_EQ(Evaluate(field + ".value").toString(), QString(40, 'Z'));
    Evaluate(field + ".select()");
    WaitForPage("the name field to take the keys",
                [&] { return Evaluate("document.activeElement === " + field).toBool(); });
    Type("Zoe's zoom!");
    TapInPage("#ask-ok");
    WaitForPage("the new name", [&] {
        return Evaluate("document.getElementById('project-name').textContent").toString() == "Zoe's zoom!";
    });
    ShotOfPage("block-workspace-renamed");

    TapInPage("#more");
    TapInPage("#export");
    WaitFor("the shared file", [&] { return !QDir(Folder() + "/Exports").entryList(QDir::Files).isEmpty(); });
    const QString exported = QDir(Folder() + "/Exports").entryInfoList(QDir::Files).front().absoluteFilePath();
    // Beside it, one whose block lies further out than any workspace reaches.
    const QByteArray far = R"({"VersionNum":5,"IsVertical":false,"ProjectName":"Far",)"
                           R"("ProjectJSON":"{\"targets\":[{\"blocks\":{\"a\":{\"opcode\":\"tumbo_turn_left\",)"
                           R"(\"topLevel\":true,\"x\":1e308}}}]}"})";
    WriteDataFile("Exports/Far.blockyard", "BLOCKYARD:" + far.toPercentEncoding());

    TapInPage("#more");
    TapInPage("#remix");
    WaitForPage("the copy", [&] {
        return Evaluate("document.getElementById('project-name').textContent").toString().startsWith("Zoe's zoom! ");
    });
    TapInPage("#more");
    TapInPage("#delete");
    TapInPage("#confirm-ok");
    WaitForPage("the projects page", [&] { return PageHas(".tab.chosen") && PageHas("#user-project-0"); });
    EXPECT_FALSE(PageHas("#user-project-1")) << "the copy is gone";

    // The person at the table imports the shared file: from the app's shares, by a double click.
    const auto importFromShares = [&](const QString& fileName) {
        TapOnTable("tabletop_import");
        QQuickItem* picker = FindByName("tabletop_picker", PhoneScreen::Get().Window()->contentItem());
        ASSERT_TRUE(picker && picker->isVisible());
        QQuickItem* shares = FindByName("tabletop_picker_place_shares", picker);
        ASSERT_NE(shares, nullptr);
        TapOnTable(shares->objectName());
        const QString row = "tabletop_picker_row_" + fileName;
        WaitForPage("the shared file in the picker", [&] { return FindByName(row, picker) != nullptr; });
        const QPointF file = CenterOf(FindByName(row, picker));
        Tap(file);
        Press(file);
        Input::SendPointer(QEvent::MouseButtonDblClick, file);
        Release();
        EXPECT_FALSE(picker->isVisible());
    };
    const auto toast = [&] { return Evaluate("document.getElementById('toast').textContent").toString(); };
    importFromShares(QFileInfo(exported).fileName());

    // The list shows it at once, marked, under a name of its own, and the page says where it is.
    WaitForPage("the imported project", [&] { return PageHas("[id^=user-project].fresh") && PageHas("#toast.open"); });
    EXPECT_TRUE(PageHas("#user-project-1"));
    // A tile's number stays with the name before it, by a no-break space.
    EXPECT_EQ(Evaluate("document.querySelector('.tile.fresh .label').textContent").toString(), "Zoe's zoom!\u00A02");
    // The page's texts keep a short last word with the word before it.
    EXPECT_EQ(toast(), "“Zoe's zoom! 2” is in your projects\u00A0now!");
    ShotOfPage("block-projects-imported");

    // The far one is refused, and the page says so.
    log.AllowError("Blockyard.OnAppLoadedFromData.BadFileData.Blocks");
    log.AllowError("Blockyard.OpenBlockyardFile.Error.ProjectCreationError");
    Evaluate("document.getElementById('toast').classList.remove('open')");
    importFromShares("Far.blockyard");
    WaitForPage("the refusal", [&] { return PageHas("#toast.open"); });
    EXPECT_EQ(toast(), "That project cannot be added\u00A0here.");
    EXPECT_FALSE(PageHas("#user-project-2"));
    ShotOfPage("block-projects-import-refused");

    // After a restart: the renamed project and the imported one, and not the deleted copy.
    Quit();
    OpenProjectsPage(true, false);
    TapInPage("#tab-horizontal");
    WaitForPage("the child's projects", [&] { return PageHas("#user-project-1"); });
    EXPECT_FALSE(PageHas("#user-project-2"));
    EXPECT_EQ(
        Evaluate("[...document.querySelectorAll('[id^=user-project] .label')].map((l) => l.textContent).join('|')")
            .toString(),
        "Zoe's zoom!\u00A02|Zoe's zoom!");
    ShotOfPage("block-projects-after-restart");
    TapInPage("#user-project-0");
    WaitForPage("its blocks", [&] {
        return PageHas(".blocklySvg") && View()->IsShown() &&
               Evaluate("Blockly.getMainWorkspace().getAllBlocks().length").toInt() == 2;
    });

    // Imported while a workspace is open: the workspace says so, and the list, once back, marks it.
    importFromShares(QFileInfo(exported).fileName());
    WaitForPage("the note on the workspace", [&] { return PageHas("#toast.open"); });
    EXPECT_EQ(toast(), "“Zoe's zoom! 3” is in your projects now!");
    BackToProjects();
    WaitForPage("the marked project", [&] { return PageHas("[id^=user-project].fresh"); });
    EXPECT_EQ(Evaluate("document.querySelector('.tile.fresh .label').textContent").toString(), "Zoe's zoom!\u00A03");
    ShotOfPage("block-projects-imported-while-away");
}

TEST_F(BlockPageJourney, SharedProjectsThatWouldFreezeOrBreakTheEditorAreRefusedAtOnceAndNeverSavedOver) {
    struct Hostile {
        const char* name;
        bool isVertical;
        QJsonObject body;
    };
    const QJsonObject hat{{"opcode", "tumbo_vert_when_green_flag"}, {"topLevel", true}, {"next", "b"}};
    const QJsonObject hatAsNext{{"opcode", "tumbo_vert_when_green_flag"}, {"parent", "a"}};
    const Hostile kHostile[] = {
        {"Two hundred thousand else-ifs", true,
         Blocks({{"i", QJsonObject{{"opcode", "controls_if"},
                                   {"topLevel", true},
                                   {"extraState", QJsonObject{{"elseIfCount", 200000}, {"hasElse", true}}}}}})},
        {"A hat under a hat", true, Blocks({{"a", hat}, {"b", hatAsNext}})},
        {"Three thousand turns", false, LongChain(3000)},
    };
    OpenProjectsPage();
    auto* table = FindAllInChildren<Standin::Tabletop>(PhoneScreen::Get().Window()->contentItem()).front();
    int count = 0;
    for (const Hostile& hostile : kHostile) {
        SCOPED_TRACE(hostile.name);
        const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString file = Folder() + QString("/shared-%1.txt").arg(++count);
        WriteDataFile(QFileInfo(file).fileName(), SharedFile(uuid, hostile.name, hostile.isVertical, hostile.body));
        table->importProject(QUrl::fromLocalFile(file));
        const QString storedPath = Folder() + "/BlockyardUserProjects/" + uuid + ".json";
        WaitFor("the imported project", [&] { return QFileInfo::exists(storedPath); });
        const auto stored = [&] {
            QFile body(storedPath);
            return body.open(QIODevice::ReadOnly) ? body.readAll() : QByteArray();
        };
        const QByteArray before = stored();

        // The projects page lists them anew when a tab is chosen.
        TapInPage(hostile.isVertical ? "#tab-horizontal" : "#tab-vertical");
        TapInPage(hostile.isVertical ? "#tab-vertical" : "#tab-horizontal");
        const QString tile = QString("[...document.querySelectorAll('[id^=user-project]')]"
                                     ".filter((t) => t.textContent.includes(%1)).map((t) => t.id).join()")
                                 .arg(Quoted(hostile.name));
        WaitForPage("the imported project's tile", [&] { return !Evaluate(tile).toString().isEmpty(); });
        const QString tileId = Evaluate(tile).toString();
        TapInPage("#" + tileId);
        // The page is shown only once it has told the app that it is done, which a refused project used to never do.
        WaitForPage("the page's note", [&] { return PageHas("#toast.open") && View()->IsShown(); });
        EXPECT_EQ(Evaluate("document.getElementById('toast').textContent").toString(),
                  "This project cannot be opened here.");
        EXPECT_EQ(Evaluate("document.getElementById('project-name').textContent").toString(), hostile.name);
        EXPECT_EQ(Evaluate("Blockly.getMainWorkspace().getAllBlocks(false).length").toInt(), 0);
        if (count == 1)
            ShotOfPage("block-workspace-cannot-open");
        const QStringList bodies = QDir(QFileInfo(storedPath).path()).entryList(QDir::Files);
        if (!hostile.isVertical)
            DragBlockTo("tumbo_drive_forward", {600, 300});
        BackToProjects();
        Pass(500);
        EXPECT_EQ(stored(), before) << "the stored project was saved over";
        // What the child built there is a project of its own.
        QStringList added = QDir(QFileInfo(storedPath).path()).entryList(QDir::Files);
        for (const QString& body : bodies)
            added.removeAll(body);
        if (!hostile.isVertical) {
            ASSERT_EQ(added.size(), 1) << "the blocks built there were lost";
            EXPECT_TRUE(ReadFile(QFileInfo(storedPath).path() + '/' + added[0]).contains("tumbo_drive_forward"));
        } else {
            EXPECT_THAT(added, ::testing::IsEmpty()) << "a project was made of nothing";
        }
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
