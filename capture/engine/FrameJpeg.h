#pragma once

#include <QString>

class QImage;

// Writes a captured picture as a baseline JPEG file of exactly the picture's size,
// every colour component sampled 1 × 1, at the quality factor clamped to 1..100.
// The file is written beside its final name and renamed over it, so a failed write
// never leaves a half-written frame. Without replace an existing file is kept and the
// write fails. Reports whether the file was written.
bool SaveFrameJpeg(const QString &path, const QImage &picture, bool replace, int quality);
