#pragma once

#include "shell/FileDialogs.h"
#include "shell/Tfrmeditor.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordingLinkMessageSender.h"
#include "tests/support/RecordingUserMessages.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// A program folder of the test's own, with only the files a case puts there.
class ProgramFolder
{
public:
    QString path() const { return m_dir.path() + u'/'; }

    void write(const QString &name, const QByteArray &content) const
    {
        QDir().mkpath(QFileInfo(path() + name).path());
        QFile file(path() + name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    void copyFromBuild(const QString &name) const
    {
        const QString staged = qEnvironmentVariable("OSTREL_PROGRAM_DIR") + u'/' + name;
        QVERIFY2(QFile::copy(staged, path() + name), qPrintable(staged));
    }

    // A JPEG picture of the size in one colour; returns its path.
    QString picture(const QString &name, QSize size = QSize(64, 48),
                    QColor colour = QColor(200, 40, 40)) const
    {
        QDir().mkpath(QFileInfo(path() + name).path());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.save(path() + name, "JPEG");
        return path() + name;
    }

    // A 1 x 1 GIF picture (Qt writes no GIF); returns its path.
    QString gif(const QString &name) const
    {
        write(name, QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01"
                               "\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
                               "D\x01\x00;",
                               43));
        return path() + name;
    }

private:
    QTemporaryDir m_dir;
};

// The picture-open dialog answered from the test's queue; an unexpected question
// answers "cancelled".
class RecordingFileDialogs : public FileDialogs
{
public:
    QString openPicture(QWidget *, const QString &fileTypes, const QString &startFolder) override
    {
        pictureFileTypes = fileTypes;
        pictureStartFolder = startFolder;
        return next(pictures);
    }

    QStringList pictures;
    // What the last picture dialog was given.
    QString pictureFileTypes;
    QString pictureStartFolder;

private:
    static QString next(QStringList &queue) { return queue.isEmpty() ? QString() : queue.takeFirst(); }
};

// The next folder picker chooses the folder as a user does; an empty folder cancels it.
// startedIn, when given, receives the folder the picker opened in.
inline void answerNextFolderPicker(const QString &folder, QString *startedIn = nullptr)
{
    whenModalShown<QFileDialog>([folder, startedIn](QFileDialog &picker) {
        if (startedIn)
            *startedIn = picker.directory().absolutePath();
        if (folder.isEmpty()) {
            picker.reject();
            return;
        }
        picker.setDirectory(folder);
        QMetaObject::invokeMethod(&picker, "accept");
    });
}

// A shown main window over the program folder, its messages and file choosers
// recorded.
struct Editor
{
    Editor(const ProgramFolder &folder, const QStringList &parameters = {})
        : window(EditorStart{folder.path(), parameters}, &messages)
    {
        window.setFileDialogs(&dialogs);
        window.setLinkSender(&link);
        window.show();
    }

    const EditorControls &c() const { return window.controls(); }

    RecordingUserMessages messages;
    RecordingFileDialogs dialogs;
    RecordingLinkMessageSender link;
    Tfrmeditor window;
};
