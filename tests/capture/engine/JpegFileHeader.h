#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// What libjpeg itself reads from the header of a written JPEG file.
struct JpegFileHeader
{
    int width = 0;
    int height = 0;
    // Horizontal and vertical sampling factors, one pair per colour component.
    QList<QPair<int, int>> sampling;
    bool progressive = true;
    // The first entry of the luminance quantisation table, which the quality scales.
    int lumaQuantisationDc = 0;
    // The start-of-frame marker: 0xC0 for a baseline file.
    int startOfFrame = -1;
};

JpegFileHeader readJpegFileHeader(const QByteArray &bytes);
