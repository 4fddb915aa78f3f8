#pragma once

#include <QString>
#include <QStringList>

// A file-type filter in the form "description|patterns|description|patterns", with
// the patterns of one type separated by ";", as name filters for Qt's file dialogs:
// "description (pattern pattern)". Qt takes the patterns from the parentheses, so a
// description's own trailing parentheses give way to the real patterns; a description
// without patterns is left out.
QStringList NameFiltersFromBars(const QString &filter);
