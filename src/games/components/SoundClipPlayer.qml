import QtMultimedia
import Tumbo.Games

// The app's player of sound clips on Qt Multimedia, which loads when this file is first used.
AudioManager {
    audioSource: source

    AudioSource {
        id: source

        onPlayRequested: {
            media.source = source.clip
            media.play()
        }
        onStopRequested: media.stop()

        MediaPlayer {
            id: media
            audioOutput: AudioOutput {}
            onPlaybackStateChanged: {
                if (playbackState === MediaPlayer.StoppedState)
                    source.reportEnd()
            }
        }
    }
}
