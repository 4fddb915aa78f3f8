#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <optional>

// A line from the modeller read as a command: byte 0 chooses it.
struct ModellerCommand
{
    enum Code : int { HighlightStates = 5, ChangeLanguage = 69 };

    int code = 0; // byte 0, 0 to 255
    // HighlightStates: the (property, state) pairs that the line really holds, at
    // most the N of byte 1.
    QList<QPair<int, int>> pairs;
    // ChangeLanguage: byte 1, the language number; none when the line ends before it.
    std::optional<int> languageNumber;

    // None for an empty line.
    static std::optional<ModellerCommand> fromLine(const QByteArray &line);

    // The status line after a highlight request: "Ήρθαν:", the pair count, ", ιδ:" and
    // ", καταστ:" with the last pair's numbers; only the count when there is no pair.
    QString highlightStatusText() const;
};

Q_DECLARE_METATYPE(ModellerCommand)
