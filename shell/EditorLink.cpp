/*
 * Ties the signals of the modeller link to the main window. The constructor only makes the
 * connections; after start() a request from the modeller arrives as a signal and ends in a change
 * to the window. The window's LinkStarted flag, set when a connection attempt begins, decides
 * whether close() has a message to send.
 */
#include "shell/EditorLink.h"

#include "core/IniFile.h"
#include "link/LinkMessages.h"
#include "shell/DiagnosticLog.h"
#include "shell/EditorConfig.h"
#include "shell/Tfrmeditor.h"
#include "views/StatesViews.h"

#include <QApplication>
#include <QStatusBar>

EditorLink::EditorLink(Tfrmeditor &window, const EditorStart &start, DiagnosticLog &log)
    : m_window(window)
    , m_log(log)
    , m_programFolder(start.programFolder)
    , m_languageParameterGiven(!start.parameters.value(1).isEmpty())
    , m_link(window.SendBuffer, *this)
{
    connect(&window, &Tfrmeditor::windowHandleDue, this, &EditorLink::sendWindowHandle);
    connect(&m_link, &ModellerLink::connectionAttemptBegun, this,
            [this] { m_window.LinkStarted = true; });
    connect(&m_link, &ModellerLink::highlightRequested, this, &EditorLink::highlightStates);
    connect(&m_link, &ModellerLink::languageChangeRequested, this, &EditorLink::changeLanguage);
}

void EditorLink::start()
{
    if (!m_link.start())
        emit listenerUnavailable();
}

void EditorLink::close()
{
    // The closing message has to go out before m_link.close(), which ends the connections.
    if (m_window.LinkStarted)
        m_link.SendCodeMessage(LinkMessages::EditorClosing);
    m_link.close();
}

void EditorLink::log(const QString &line)
{
    m_log.append(line);
}

void EditorLink::beep()
{
    QApplication::beep();
}

void EditorLink::sendWindowHandle()
{
    m_link.SendWindowHandle(quint32(m_window.winId()));
}

void EditorLink::highlightStates(const ModellerCommand &command)
{
    // Without states views no combination is marked, but the status bar still shows the command's
    // text.
    if (StatesViews *views = m_window.statesViews())
        views->highlightStates(command.pairs);
    m_window.controls().StatusBar1->showMessage(command.highlightStatusText());
}

void EditorLink::changeLanguage(int number)
{
    // Only a start that chose its language on the command line follows the modeller's
    // choice; otherwise the current file is applied again unchanged.
    if (m_languageParameterGiven) {
        const IniFile config(m_window.dataFolder() + EditorConfig::FileName);
        // LanguageFile must be set before applyLanguageFile(), which is given no file name of its
        // own.
        m_window.LanguageFile = m_programFolder + EditorConfig::languageFileForNumber(config, number);
    }
    m_window.applyLanguageFile();
    log(QStringLiteral("Ηρθε το 69 ") + m_window.LanguageFile);
}
