#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

/// Records a step script, plays one a chosen number of times, and adds a check of a text on screen to the recording.
/// Recording and playing go on after the menu has closed; the pane shows their state when it is opened again.
class PlaybackRecordingPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* recordToggleButton MEMBER _recordToggleButton REQUIRED)
    Q_PROPERTY(QQuickItem* recordingDropdown MEMBER _recordingDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* objOnScreenDropdown MEMBER _objOnScreenDropdown REQUIRED)
    Q_PROPERTY(QQuickItem* saveStringInput MEMBER _saveStringInput REQUIRED)
    Q_PROPERTY(QQuickItem* numPlayTimes MEMBER _numPlayTimes REQUIRED)
    Q_PROPERTY(QQuickItem* statusLabel MEMBER _statusLabel REQUIRED)

public:
    static constexpr const char* _kFileSelectMessage = "Select File for Playback";
    static constexpr const char* _kObjOnScreenMessage = "Select Object to Verify";
    static constexpr const char* _kSaveStringStartMessage = "Name Recording to Save Here";
    static constexpr const char* _kPlayTimesStartMessage = "Number of times to repeat playback";

    /// The file that a recording of this name goes to; empty when the name would leave the persistent data folder.
    static QString RecordingPath(const QString& name);

protected:
    void Start() override;
    void Update() override;

private:
    void FillScripts();
    void FillObjects();
    void HandleRecordToggleClicked();
    void HandleFileSelected(int index);
    void HandleVerifySelected(int index);

    QQuickItem* _recordToggleButton = nullptr;
    QQuickItem* _recordingDropdown = nullptr;
    QQuickItem* _objOnScreenDropdown = nullptr;
    QQuickItem* _saveStringInput = nullptr;
    QQuickItem* _numPlayTimes = nullptr;
    QQuickItem* _statusLabel = nullptr;

    QStringList _recordingNames;
    std::vector<QPointer<QQuickItem>> _objsOnScreen; ///< Null for the prompt.
};

} // namespace Quor::Tumbo
