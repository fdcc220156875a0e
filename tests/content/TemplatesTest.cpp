// Makes a copy of every template that ships, whoever wrote it. A warning of QML fails the test, as does a part that a
// class requires and its template forgets.

#include "platform/files/Files.h"
#include "support/ui/UiTest.h"
#include "ui/dialogs/BaseDialog.h"

namespace Quor::Tumbo::Testing {
namespace {

/// Such a template is a part that others complete, so it can only be compiled here.
bool AsksForProperties(const Template& source) {
    static const QRegularExpression kOnItsRoot("^    (default )?required ", QRegularExpression::MultilineOption);
    return QString::fromUtf8(ReadFile(':' + source.File().path())).contains(kOnItsRoot);
}

using TemplatesTest = UiTest;

TEST_F(TemplatesTest, EveryTemplateOfEveryBundleLoadsWithoutAWarning) {
    int dialogCount = 0;
    const auto checkDialog = [&](const QQuickItem& copy) {
        if (const auto* dialog = qobject_cast<const BaseDialog*>(&copy)) {
            ++dialogCount;
            EXPECT_EQ(dialog->size(), dialog->parentItem()->size());
        }
    };

    for (const QString& file : ShippedBundleFiles()) {
        const auto bundle = AssetBundle::LoadFromFile(file);
        ASSERT_TRUE(bundle) << file.toStdString();
        const QStringList names = bundle->AssetNames<Template>();
        if (!names.isEmpty())
            LoadBundle(QFileInfo(file).fileName()); // with what it depends on
        for (const QString& name : names) {
            SCOPED_TRACE((QFileInfo(file).fileName() + ": " + name).toStdString());
            const Template source = bundle->LoadAsset<Template>(name).value_or(Template());
            EXPECT_TRUE(source && (AsksForProperties(source) ? source.Component() != nullptr
                                                             : Scene::Inspect(source, checkDialog)));
        }
    }
    EXPECT_GT(dialogCount, 0) << "The search for templates is broken.";
}

} // namespace
} // namespace Quor::Tumbo::Testing
