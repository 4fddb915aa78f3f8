#include "views/ThreeColourGradient.h"

#include "core/Rounding.h"

#include <algorithm>

namespace {

int channel(quint32 colour, int shift)
{
    return int((colour >> shift) & 0xFF);
}

// scale(a, f) + scale(b, 1 - f), each channel rounded on its own. A sum can only
// pass 255 when both channels are 255 and both round up; it is held at 255 rather
// than carried into the next channel.
quint32 blend(quint32 a, quint32 b, double f)
{
    quint32 result = 0;
    for (int shift : {0, 8, 16}) {
        const int sum = int(roundHalfToEven(channel(a, shift) * f))
                        + int(roundHalfToEven(channel(b, shift) * (1.0 - f)));
        result |= quint32(std::min(sum, 255)) << shift;
    }
    return result;
}

} // namespace

quint32 GradientLineColor(int y, int height, quint32 top, quint32 middle, quint32 bottom)
{
    const int half = int(roundHalfToEven(height / 2.0));
    if (half == 0)
        return top;
    if (y < half)
        return blend(top, middle, double(half - y) / half);
    return blend(middle, bottom, double(height - 1 - y) / half);
}
