/*
 * Compares the control file shipped in the program folder with the path and age of its registry
 * entry, and answers true whenever either is missing.
 */
#include "shell/ShippedControls.h"

#include "capture/control/VantroopControl.h"
#include "registration/ControlRegistry.h"

#include <QFileInfo>

bool ShippedControlsNeedRegistration(const QString &programFolder, const ControlRegistry &registry)
{
    const QFileInfo control(programFolder + QStringLiteral("ctrls/vantroop.ocx"));
    const QString recorded = registry.pathOf(QLatin1String(Vantroop::ClassId));
    // Past this test the control exists, so a recorded path whose file is gone, with its empty
    // canonical path, counts as different.
    if (!control.exists() || recorded.isEmpty())
        return true;
    // Links and relative spellings of the folder name the same file.
    const bool sameFile = QFileInfo(recorded).canonicalFilePath() == control.canonicalFilePath();
    const QFileInfo registryFile(registry.filePath());
    return !sameFile || registryFile.lastModified() < control.lastModified();
}
