#pragma once

#include <QPoint>
#include <QSize>

// Where the entity card of the entity page goes: the card grows by one label row per
// property and stays centred on the page.
namespace EntityCardLayout {

constexpr int FixedHeight = 190; // name, picture and description
constexpr int LabelRowHeight = 20;

int PropertyLabelsHeight(int propertyCount);
int CardHeight(int propertyCount);
// (page - card) / 2 on each axis, halves rounded to even.
QPoint CentredPosition(const QSize &page, const QSize &card);

} // namespace EntityCardLayout
