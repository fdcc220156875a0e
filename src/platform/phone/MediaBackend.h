#pragma once

namespace Quor::Tumbo::MediaBackend {

/// Before Qt Multimedia first loads: has it play sound and video on FFmpeg. Its GStreamer backend can deadlock while it
/// opens a file, when its seek to the start, which holds the pipeline's lock, waits for the decoder's thread, which
/// waits for that lock to join the decoder's new output. A backend named in the environment still holds.
void Choose();

} // namespace Quor::Tumbo::MediaBackend
