/*
 * Expands a template in a single pass over its characters, so text already put in is not scanned
 * for codes again.
 */
#include "capture/engine/Fmt.h"

QString fmt(const QString &textTemplate, const QList<qint64> &values)
{
    QString text;
    text.reserve(textTemplate.size());
    qsizetype nextValue = 0;
    for (qsizetype i = 0; i < textTemplate.size(); ++i) {
        const QChar c = textTemplate.at(i);
        if (c != u'%') {
            text += c;
            continue;
        }
        // Steps onto the character after "%": with the value 5, "%x s %%" becomes "5 s %".
        if (++i == textTemplate.size())
            break;
        const QChar code = textTemplate.at(i);
        if (code == u'x') {
            if (nextValue < values.size())
                text += QString::number(values.at(nextValue));
            ++nextValue;
        } else {
            text += code;
        }
    }
    return text;
}
