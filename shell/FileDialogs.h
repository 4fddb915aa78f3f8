#pragma once

#include <QString>

class QWidget;

// The platform's file and folder choosers as the main window's commands use them;
// tests hand the window their own answers.
class FileDialogs
{
public:
    virtual ~FileDialogs();

    // The picture-open dialog of the entity panel; the chosen file, or empty.
    virtual QString openPicture(QWidget *parent) = 0;
    // The folder picker of the icon panel, opened at startFolder (the root when empty);
    // the chosen folder, or empty.
    virtual QString chooseFolder(QWidget *parent, const QString &startFolder) = 0;
};

// The platform's dialogs.
class PlatformFileDialogs : public FileDialogs
{
public:
    QString openPicture(QWidget *parent) override;
    QString chooseFolder(QWidget *parent, const QString &startFolder) override;
};
