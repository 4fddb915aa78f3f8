#pragma once

#include <QString>

// The editor's version text: shown by About, written into both entity files and
// required when they are read.
inline const QString CurrentEditorVersion = QStringLiteral("1.0.1.17");
