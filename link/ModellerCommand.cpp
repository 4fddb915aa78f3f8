/*
 * Reads a line as a command: byte 0 is its code, and only the highlight and language codes look at
 * further bytes, so any other code still gives a command that carries its number.
 */
#include "link/ModellerCommand.h"

namespace {

int byteAt(const QByteArray &line, qsizetype index)
{
    // Plain char may be signed; without the cast a byte of 200 could come back as -56.
    return quint8(line.at(index));
}

// A claimed count larger than the line never reads past the line's end.
QList<QPair<int, int>> pairsOf(const QByteArray &line)
{
    QList<QPair<int, int>> pairs;
    if (line.size() < 2)
        return pairs;
    const qsizetype claimed = byteAt(line, 1);
    // Counts whole pairs after the two leading bytes; an odd byte at the end is ignored. A 7-byte
    // line claiming 9 pairs yields (7 - 2) / 2 = 2.
    const qsizetype present = (line.size() - 2) / 2;
    for (qsizetype i = 0; i < std::min(claimed, present); ++i)
        pairs.append({byteAt(line, 2 + 2 * i), byteAt(line, 3 + 2 * i)});
    return pairs;
}

} // namespace

std::optional<ModellerCommand> ModellerCommand::fromLine(const QByteArray &line)
{
    if (line.isEmpty())
        return std::nullopt;
    ModellerCommand command;
    command.code = byteAt(line, 0);
    if (command.code == HighlightStates)
        command.pairs = pairsOf(line);
    else if (command.code == ChangeLanguage && line.size() > 1)
        command.languageNumber = byteAt(line, 1);
    return command;
}

QString ModellerCommand::highlightStatusText() const
{
    QString text = QStringLiteral("Ήρθαν:") + QString::number(pairs.size());
    if (!pairs.isEmpty()) {
        text += QStringLiteral(", ιδ:") + QString::number(pairs.last().first)
              + QStringLiteral(", καταστ:") + QString::number(pairs.last().second);
    }
    return text;
}
