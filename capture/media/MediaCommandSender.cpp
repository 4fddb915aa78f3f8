/*
 * Supplies the default readAhead, which ignores the hint and decodes nothing.
 */
#include "capture/media/MediaCommandSender.h"

MediaCommandSender::~MediaCommandSender() = default;

void MediaCommandSender::readAhead(const QString &, const QList<qint64> &) {}
