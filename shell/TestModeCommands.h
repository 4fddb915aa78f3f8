#pragma once

#include <QObject>
#include <QString>

class EditorLink;
class Tfrmeditor;

// The test mode: the test command writes the entity into the test library "_test__" and
// asks the modeller to run it (message 2 with the entity's Guid); while the test runs the
// window shows the states page with most commands disabled. The end-test command tells
// the modeller (message 3), deletes the test library, gives the entity back its own
// file and enables the commands again.
class TestModeCommands : public QObject
{
    Q_OBJECT

public:
    // A child of the window.
    TestModeCommands(Tfrmeditor &window, EditorLink &link);

    void btnDokimiClick();
    void btnStopDokimiClick();
    // A test runs exactly while the end-test command is enabled.
    bool isTestRunning() const;
    // The closing sequence's step: ends the test when one runs.
    void endRunningTest();

private:
    QString testLibraryFolder() const;
    // The commands that a running test disables and its end enables again.
    void setEditingCommandsEnabled(bool enabled);
    // FileName names the entity's own file again, unless the entity has been given up.
    void restoreOwnFileName();

    Tfrmeditor &m_window;
    EditorLink &m_link;
    // While a test runs: the file written for the modeller and the entity's own file
    // (empty when it has none), which a save must write instead of the test file.
    QString m_testFile;
    QString m_ownFileName;
};
