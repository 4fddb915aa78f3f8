/*
 * Remembers a folder through a picker and asks for it again, with the config file in a temporary
 * directory and the messages recorded. In the read-back test the value goes through two separate
 * pickers, so it has to pass through the file; the last test keeps one picker whose file cannot be
 * written at first. init() removes the file and resets the language texts before each test and
 * data row, because they share one directory and one set of texts.
 */
#include "core/LanguageTexts.h"
#include "shell/PickerFolder.h"
#include "tests/support/FileContent.h"
#include "tests/support/OwnHomeFolder.h"
#include "tests/support/RecordingUserMessages.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Has no [folders] section, so no folder has been remembered in it. The section test expects these
// bytes unchanged at the start of the result.
const QByteArray ShippedConfig = "[languages]\ndef=english2.txt\n1=greek2.txt\n";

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
    // Makes a new picker at each call, so startFolder() cannot be answered from what an earlier
    // object still had in memory.
    PickerFolder picture(RecordingUserMessages &messages) const
    {
        return {config(), PickerFolder::PictureKey, QStandardPaths::PicturesLocation, m_texts,
                messages};
    }
    LanguageTexts m_texts;

private slots:
    void init()
    {
        QFile::remove(config());
        // Drops a text 219 that an earlier data row may have set; the row without a language file
        // needs the built-in English.
        m_texts = LanguageTexts();
    }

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
        // One object writes and another reads, so a name such as " Trips " has to survive in the
        // file with both blanks.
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
                           m_texts, messages);
        icons.remember(home.make("Frames"));
        const QByteArray homePath = QFile::encodeName(home.path());
        // After the shipped text come an empty line and one new section, where the second picker
        // adds its key below the first. The home path is compared as encoded bytes, as the file
        // holds it.
        QCOMPARE(contentOf(config()), ShippedConfig + "\n[folders]\npicture=" + homePath
                                          + "/Pictures/Cars\nicons=" + homePath + "/Frames\n");
    }

    // A file that cannot be written is told once until a write succeeds again, in the
    // language in use when it fails (text 219, English before any language file); the
    // folder is kept for the run all the same.
    void failedWriteIsToldOnceAndKeptForTheRun_data()
    {
        QTest::addColumn<QString>("languageText");
        QTest::addColumn<QString>("toldBefore");
        QTest::addColumn<QString>("toldAfter");
        QTest::newRow("no language file")
            << QString() << "The folder " << " cannot be kept for the next start: ";
        QTest::newRow("Greek") << "Ο φάκελος %1 δεν μπορεί να φυλαχτεί για την επόμενη εκκίνηση: %2"
                               << "Ο φάκελος "
                               << " δεν μπορεί να φυλαχτεί για την επόμενη εκκίνηση: ";
        QTest::newRow("French")
            << "Le dossier %1 ne peut pas être conservé pour le prochain démarrage\u00A0: %2"
            << "Le dossier " << " ne peut pas être conservé pour le prochain démarrage\u00A0: ";
    }
    void failedWriteIsToldOnceAndKeptForTheRun()
    {
        QFETCH(QString, languageText);
        QFETCH(QString, toldBefore);
        QFETCH(QString, toldAfter);
        const OwnHomeFolder home;
        // Nothing has made this folder yet, so no file can be created in it and writes fail until
        // mkpath() below.
        const QString unmade = m_dir.filePath(QStringLiteral("unmade"));
        RecordingUserMessages messages;
        PickerFolder folder(unmade + QStringLiteral("/ostrel.cfg"), PickerFolder::PictureKey,
                            QStandardPaths::PicturesLocation, m_texts, messages);
        // The language may change after the picker was made.
        if (!languageText.isEmpty())
            m_texts.setText(219, languageText);
        folder.remember(home.make("A"));
        folder.remember(home.make("B"));
        // B can only come from the picker's own memory, as neither write reached a file. The
        // single message is about A, the first failure.
        QCOMPARE(folder.startFolder(), home.path("B"));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().startsWith(toldBefore + home.path("A") + toldAfter),
                 qPrintable(messages.texts.first()));
        // Something has to follow the fixed wording: the reason put in at %2.
        QVERIFY(messages.texts.first().size() > (toldBefore + home.path("A") + toldAfter).size());

        QVERIFY(QDir().mkpath(unmade));
        // This write succeeds without a word, but it ends the silence: once the folder is gone
        // again, the failure for D is told as the second message.
        folder.remember(home.make("C"));
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(QDir(unmade).removeRecursively());
        folder.remember(home.make("D"));
        QCOMPARE(messages.texts.size(), 2);
    }
};

QTEST_MAIN(TestPickerFolder)
#include "TestPickerFolder.moc"
