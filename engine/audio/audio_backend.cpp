/*
 * Defines the backend interface's virtual destructor, so a backend can be deleted through it.
 */
#include "engine/audio/audio_backend.h"

namespace engine {

AudioBackend::~AudioBackend() = default;

}  // namespace engine
