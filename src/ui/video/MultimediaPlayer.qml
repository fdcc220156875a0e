import QtMultimedia
import Tumbo.Ui
import Tumbo.VideoFrames

// The video player on Qt Multimedia, which loads when this file is first used.
VideoPlayer {
    id: player

    onPrepareRequested: file => {
        media.source = "" // the same file is opened anew only after another
        media.source = file
    }
    onPlayRequested: fromMilliseconds => {
        if (fromMilliseconds > 0)
            media.position = fromMilliseconds
        media.play()
    }
    onStopRequested: media.stop()

    // A sink that cannot reach a sound server may fail or end the playback, so none is made where there is no output.
    MediaDevices {
        id: devices
        onAudioOutputsChanged: player.reportAudioOutputs(audioOutputs.length)
        Component.onCompleted: player.reportAudioOutputs(audioOutputs.length)
    }
    AudioOutput { id: sound; volume: player.volume }

    MediaPlayer {
        id: media
        audioOutput: player.audible ? sound : null
        videoOutput: FrameSink { onFrameReady: (frame, seconds) => player.reportFrame(frame, seconds) }
        onErrorOccurred: (error, reason) => player.reportError(reason)
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.LoadedMedia)
                player.reportPrepared()
            else if (mediaStatus === MediaPlayer.EndOfMedia)
                player.reportEnd()
        }
    }
}
