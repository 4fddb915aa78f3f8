/*
 * Computes the card's height from its property count, so that 3 properties give 190 + 3 * 20 =
 * 250.
 */
#include "views/EntityCardLayout.h"

#include "core/Rounding.h"

namespace EntityCardLayout {

int PropertyLabelsHeight(int propertyCount)
{
    return LabelRowHeight * propertyCount;
}

int CardHeight(int propertyCount)
{
    return FixedHeight + PropertyLabelsHeight(propertyCount);
}

QPoint CentredPosition(const QSize &page, const QSize &card)
{
    // Dividing by 2.0 keeps the half: 5 spare pixels give 2.5, rounded to 2.
    return {int(roundHalfToEven((page.width() - card.width()) / 2.0)),
            int(roundHalfToEven((page.height() - card.height()) / 2.0))};
}

} // namespace EntityCardLayout
