#include "shell/PickerFolder.h"
#include "tests/support/OwnHomeFolder.h"
#include "tests/support/RecordingUserMessages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray ShippedConfig = "[languages]\ndef=english2.txt\n1=greek2.txt\n";

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The pickers' last folders in "ostrel.cfg", without windows.
class TestPickerFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString config() const { return m_dir.filePath(QStringLiteral("ostrel.cfg")); }
    void writeShippedConfig() const
    {
        QFile file(config());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ShippedConfig);
    }
    PickerFolder picture(RecordingUserMessages &messages) const
    {
        return {config(), PickerFolder::PictureKey, QStandardPaths::PicturesLocation, messages};
    }

private slots:
    void init() { QFile::remove(config()); }

    // An earlier version's file, or none at all, means no folder used yet.
    void earlierFileOpensInPictures_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("shipped file") << true;
        QTest::newRow("no file") << false;
    }
    void earlierFileOpensInPictures()
    {
        QFETCH(bool, fileExists);
        const OwnHomeFolder home;
        home.make("Pictures");
        if (fileExists)
            writeShippedConfig();
        RecordingUserMessages messages;
        QCOMPARE(picture(messages).startFolder(), home.path("Pictures"));
    }

    // Names the profile rules would change unquoted read back as written.
    void rememberedFolderReadsBackExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Trips";
        QTest::newRow("blanks at both ends") << " Trips ";
        QTest::newRow("enclosing quotes") << "\"Trips\"";
        QTest::newRow("Greek") << "Εκδρομές";
        QTest::newRow("equals and semicolon") << "a=b;c";
    }
    void rememberedFolderReadsBackExactly()
    {
        QFETCH(QString, name);
        const OwnHomeFolder home;
        const QString folder = home.make(name);
        RecordingUserMessages messages;
        picture(messages).remember(folder);
        QCOMPARE(picture(messages).startFolder(), folder);
        QVERIFY(messages.texts.isEmpty());
    }

    void eachPickerKeepsItsOwnFolderBesideTheOtherSections()
    {
        const OwnHomeFolder home;
        writeShippedConfig();
        RecordingUserMessages messages;
        picture(messages).remember(home.make("Pictures/Cars"));
        PickerFolder icons(config(), PickerFolder::IconFolderKey, QStandardPaths::PicturesLocation,
                           messages);
        icons.remember(home.make("Frames"));
        const QByteArray homePath = QFile::encodeName(home.path());
        QCOMPARE(contentOf(config()), ShippedConfig + "\n[folders]\npicture=" + homePath
                                          + "/Pictures/Cars\nicons=" + homePath + "/Frames\n");
    }

    // A file that cannot be written is told once until a write succeeds again; the
    // folder is kept for the run all the same.
    void failedWriteIsToldOnceAndKeptForTheRun()
    {
        const OwnHomeFolder home;
        const QString unmade = m_dir.filePath(QStringLiteral("unmade"));
        RecordingUserMessages messages;
        PickerFolder folder(unmade + QStringLiteral("/ostrel.cfg"), PickerFolder::PictureKey,
                            QStandardPaths::PicturesLocation, messages);
        folder.remember(home.make("A"));
        folder.remember(home.make("B"));
        QCOMPARE(folder.startFolder(), home.path("B"));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().startsWith("The folder " + home.path("A")
                                                   + " cannot be kept for the next start: "),
                 qPrintable(messages.texts.first()));

        QVERIFY(QDir().mkpath(unmade));
        folder.remember(home.make("C"));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(QDir(unmade).removeRecursively());
        folder.remember(home.make("D"));
        QCOMPARE(messages.texts.size(), 2);
    }
};

QTEST_MAIN(TestPickerFolder)
#include "TestPickerFolder.moc"
