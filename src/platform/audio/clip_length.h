#pragma once
// Length of a sound file without a sound device, so that a silent run can still tell
// for how long a one-shot plays.
#include <string>

namespace qv {

/// Length in seconds of a WAV or Ogg Vorbis file; negative when it can't be told.
double soundFileSeconds(const std::string& file);

} // namespace qv
