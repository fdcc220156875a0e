/*
 * Starts and stops recordings and playback through the shared Automation object, which holds the
 * running state. Start lists the text files in the persistent folder and the objects now on
 * screen, and each drop-down has a list beside it in the same order, so a chosen index leads to
 * its path or object. Update reads the automation's state to label the button. Starting a
 * recording or a playback closes the menu.
 */
#include "devtools/recording/PlaybackRecordingPane.h"

#include "devtools/automation/Automation.h"
#include "platform/core/Time.h"
#include "platform/phone/Phone.h"

#include <QDir>

namespace Quor::Tumbo {
namespace {

QString PersistentFolder() {
    return Phone::Instance().Device().persistentFolder;
}

} // namespace

// Builds the path from a bare name: "walk" gives walk.txt in the persistent folder. An empty
// result means that the name was refused, and callers must check for it.
QString PlaybackRecordingPane::RecordingPath(const QString& name) {
    // The file is emptied before recording starts, so a name must not reach outside the folder.
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name.contains(QChar(0)))
        return {};
    return PersistentFolder() + "/" + name + ".txt";
}

void PlaybackRecordingPane::Start() {
    PlainTextField(_saveStringInput).SetText(_kSaveStringStartMessage);
    PlainTextField(_numPlayTimes).SetText(_kPlayTimesStartMessage);
    FillScripts();
    FillObjects();
    PlainButton(_recordToggleButton).OnClick({this, &PlaybackRecordingPane::HandleRecordToggleClicked});
    // Connected after the lists are filled, so setting the prompts in Start doesn't reach these
    // handlers.
    PlainDropdown(_recordingDropdown).OnValueChanged({this, &PlaybackRecordingPane::HandleFileSelected});
    PlainDropdown(_objOnScreenDropdown).OnValueChanged({this, &PlaybackRecordingPane::HandleVerifySelected});
}

void PlaybackRecordingPane::FillScripts() {
    // The empty first entry stands for the prompt and keeps the indexes equal: the first file is
    // at 1 in both lists.
    _recordingNames = {""};
    QStringList options{_kFileSelectMessage};
    for (const QFileInfo& file : QDir(PersistentFolder()).entryInfoList({"*.txt"}, QDir::Files)) {
        _recordingNames << file.absoluteFilePath();
        options << file.absoluteFilePath();
    }
    const PlainDropdown dropdown(_recordingDropdown);
    dropdown.SetOptions(options);
    dropdown.SetValue(0);
}

void PlaybackRecordingPane::FillObjects() {
    _objsOnScreen.clear();
    QStringList options;
    for (QQuickItem* object : Automation::GetObjects()) {
        options << Automation::ShortString(object);
        // Held weakly, since an object may be deleted while the pane is open; its entry then reads
        // null and HandleVerifySelected skips it.
        _objsOnScreen.emplace_back(object);
    }
    options << _kObjOnScreenMessage;
    _objsOnScreen.emplace_back(nullptr);
    const PlainDropdown dropdown(_objOnScreenDropdown);
    dropdown.SetOptions(options);
    // Here the prompt comes last: with two objects it is at index 2.
    dropdown.SetValue(int(options.size()) - 1);
}

void PlaybackRecordingPane::Update() {
    const Automation* automation = Automation::Instance();
    const bool isIdle = !automation || automation->IsIdle();
    PlainButton(_recordToggleButton)
        .SetText(isIdle                      ? "Start Recording"
                 : automation->IsRecording() ? "Stop Recording/Save"
                                             : "Stop Playing");
}

void PlaybackRecordingPane::HandleRecordToggleClicked() {
    Automation* automation = Automation::Instance();
    if (!automation)
        return;
    // The same button stops whatever is running, be it a recording or a playback, and leaves the
    // menu open.
    if (!automation->IsIdle()) {
        automation->Stop();
        return;
    }
    QString name = PlainTextField(_saveStringInput).Text();
    // An untouched name field still holds its prompt, so a name is made from the local time, down
    // to the second.
    if (name == _kSaveStringStartMessage)
        name = "Recording_" + Time::LocalNow().toString("yyyyMMddHHmmss");
    const QString path = RecordingPath(name);
    if (path.isEmpty()) {
        SetStatus(PlainLabel(_statusLabel), "A name can't hold a folder: " + name, Status::Error);
        return;
    }
    automation->RecordFile(path);
    CloseDebugMenu();
}

void PlaybackRecordingPane::HandleFileSelected(int index) {
    const PlainDropdown dropdown(_recordingDropdown);
    Automation* automation = Automation::Instance();
    // Choosing the prompt plays nothing, and the index must fit the list that FillScripts made.
    if (!automation || dropdown.Caption() == _kFileSelectMessage || index < 0 || index >= _recordingNames.size())
        return;
    bool isCount = false;
    unsigned count = PlainTextField(_numPlayTimes).Text().toUInt(&isCount);
    // The field's starting prompt isn't a number, and neither is a negative entry, so both play
    // the file once. A typed 0 does parse and is passed on.
    if (!isCount)
        count = 1;
    automation->PlayFile(_recordingNames[index], count);
    CloseDebugMenu();
}

void PlaybackRecordingPane::HandleVerifySelected(int index) {
    Automation* automation = Automation::Instance();
    if (!automation || PlainDropdown(_objOnScreenDropdown).Caption() == _kObjOnScreenMessage || index < 0 ||
        std::size_t(index) >= _objsOnScreen.size())
        return;
    // The check is handed to the automation, and the menu stays open so that more can be added.
    if (const QQuickItem* object = _objsOnScreen[index])
        automation->RecordVerifyObject(object);
}

} // namespace Quor::Tumbo
