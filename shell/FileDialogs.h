#pragma once

#include <QString>

class QWidget;

// The picture-open dialog of the entity panel, which tests answer through their own
// implementation.
class FileDialogs
{
public:
    virtual ~FileDialogs();

    // The picture-open dialog of the entity panel with its file types
    // ("description|patterns|..."), opening in startFolder; the chosen file, or empty.
    virtual QString openPicture(QWidget *parent, const QString &fileTypes,
                                const QString &startFolder) = 0;
};

// The platform's dialogs.
class PlatformFileDialogs : public FileDialogs
{
public:
    QString openPicture(QWidget *parent, const QString &fileTypes,
                        const QString &startFolder) override;
};
