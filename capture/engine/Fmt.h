#pragma once

#include <QList>
#include <QString>

// Fills a language-dependent template from left to right: "%x" takes the next value
// (an empty text once the values run out), "%%" gives "%", "%" before any other
// character is dropped and the character kept, a "%" at the very end is dropped.
QString fmt(const QString &textTemplate, const QList<qint64> &values);
