#include "capture/media/MediaCommandSender.h"

MediaCommandSender::~MediaCommandSender() = default;
