#pragma once

#include "platform/desktop/sound_decoder.h"

namespace quillan {

// Each opens a file whose first bytes are its format's signature, through that format's own library.
OpenedSound openMp3(std::unique_ptr<FileStream> file);
OpenedSound openFlac(std::unique_ptr<FileStream> file);
OpenedSound openOpus(std::unique_ptr<FileStream> file);
OpenedSound openWave(std::unique_ptr<FileStream> file);

} // namespace quillan
