// The editor installed into a temporary prefix as a package would install it, and
// started from there: the program folder's layout, the desktop entry and the MIME type
// checked by the desktop's own tools, and the folder the editor writes to.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// The same id is passed to setpriv as text in startUntilLibrariesExist; the two must agree, or the
// editor could not write to the folder given to it.
constexpr uid_t Nobody = 65534;
// Relative to the install prefix and ending in a slash, so file names are appended directly.
const QString ProgramDir = QStringLiteral("lib/ostrel/");

// Adds rights for group and others and keeps those already set. QTemporaryDir creates its folder
// for the owner alone, and on a folder the execute right is what lets others enter it.
void makeReadableByAll(const QString &path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther | QFile::ExeOther
                                    | QFile::ReadGroup | QFile::ExeGroup);
}

struct Run
{
    // Stays -1 when the program did not start, did not finish in time or crashed, so it never
    // looks like success.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end and collects what it printed. The default environment is read anew at
// each call, so variables set in initTestCase reach every later run.
Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // Also false when the program could not be started; the caller then gets -1 and empty output.
    if (!process.waitForFinished(120000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace

// The tests share one installation, made once in initTestCase, so a test that changes the prefix
// must put it back for those after it.
class TestInstalledEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_prefix;
    // Used as the user's data folder, so that MIME types of the account running the tests cannot
    // affect the results.
    QTemporaryDir m_emptyUserData;
    QTemporaryDir m_mimeHome;
    // Kept as a flag, so that a failed build fails only the MIME test and not the whole class.
    bool m_mimeDatabaseBuilt = false;

    // The system's types with the installed one, as update-mime-database merges them.
    bool buildMimeDatabase() const
    {
        const QString packages = m_mimeHome.path() + "/mime/packages/";
        QDir().mkpath(packages);
        // QFile::copy fails if the source is missing or the target already exists, so this can
        // succeed only once per temporary folder.
        if (!QFile::copy("/usr/share/mime/packages/freedesktop.org.xml", packages + "freedesktop.org.xml")
            || !QFile::copy(installed("share/mime/packages/ostrel-mof.xml"), packages + "ostrel-mof.xml"))
            return false;
        const Run update = run("update-mime-database", {m_mimeHome.path() + "/mime"});
        if (!update.err.isEmpty())
            qWarning("%s", update.err.constData());
        // Any message counts as a failure, even with exit code 0, because the tool can complain
        // about a type and still finish.
        return update.exitCode == 0 && update.err.isEmpty();
    }

    // Expects a path without a leading slash: "bin/ostrel" gives the prefix followed by
    // "/bin/ostrel".
    QString installed(const QString &relative) const { return m_prefix.path() + u'/' + relative; }

    // The installed editor, started standalone with its own user data folder until it
    // has made its library folder in the folder it writes to; then ended.
    void startUntilLibrariesExist(const QString &userData, const QString &expectedLibraries,
                                  bool unprivileged)
    {
        // Changes a copy of the environment, so these settings reach only this editor. The
        // offscreen platform lets it run without a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", userData);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess editor;
        editor.setProcessEnvironment(environment);
        const QString program = installed("bin/ostrel");
        if (unprivileged) {
            // setpriv replaces itself with the editor, so the process watched and ended below is
            // the editor itself.
            editor.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", program});
        } else {
            editor.start(program, {});
        }
        // A failed check leaves only this helper; the calling test goes on and can still restore
        // the permissions it changed.
        QVERIFY2(editor.waitForStarted(), qPrintable(editor.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(expectedLibraries).isDir(), 30000);
        // The editor must still be running, so a folder left behind by a crash during start does
        // not pass.
        QCOMPARE(editor.state(), QProcess::Running);
        editor.terminate();
        QVERIFY(editor.waitForFinished(10000));
    }

private slots:
    // Runs once before all other tests. If it fails, Qt Test does not run them.
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        // An unprivileged user must reach the installed programs.
        makeReadableByAll(m_prefix.path());
        // Installs from the finished build tree through CMake's own install step, so the install
        // rules themselves are under test.
        const Run install = run(CMAKE_COMMAND_PATH, {"--install", OSTREL_BUILD_DIR, "--prefix", m_prefix.path()});
        QVERIFY2(install.exitCode == 0, install.err.constData());
        // The desktop's search path, as a package install under this prefix would have
        // it, before anything reads the MIME database.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_emptyUserData.path()));
        // Replaces the system's search path instead of extending it, so lookups see only the
        // database built here and not an ostrel type already installed on the machine.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_mimeHome.path()));
        m_mimeDatabaseBuilt = buildMimeDatabase();
    }

    void programFolderHoldsEverything_data()
    {
        QTest::addColumn<QString>("file");
        // The file name also serves as the row's name: "ostrel.cfg" checks
        // "lib/ostrel/ostrel.cfg". The rows after the loop lie outside the program folder and give
        // their full relative path.
        for (const char *file : {"ostrel", "ostrel-convert", "libcorvane.so", "ostrel.cfg",
                                 "greek2.txt", "english2.txt", "french2.txt", "Portuguese2.txt",
                                 "spanish2.txt", "translations/qtbase_el.qm",
                                 "ctrls/vantroop.ocx", "ctrls/Greek_LNG.ini"})
            QTest::newRow(file) << ProgramDir + file;
        QTest::newRow("desktop entry") << "share/applications/ostrel.desktop";
        QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/ostrel.svg";
        QTest::newRow("MIME type") << "share/mime/packages/ostrel-mof.xml";
    }

    void programFolderHoldsEverything()
    {
        QFETCH(QString, file);
        QVERIFY2(QFileInfo(installed(file)).isFile(), qPrintable(file));
    }

    // Has to see the folder as it was installed. Test functions run in the order they are
    // declared, so the tests that start the editor come after it.
    void runtimeFilesOfTheBuildStayBehind()
    {
        QVERIFY(!QFileInfo::exists(installed(ProgramDir + "activelibraries")));
        QVERIFY(!QFileInfo::exists(installed(ProgramDir + "temp")));
        QFile config(installed(ProgramDir + "ostrel.cfg"));
        QVERIFY(config.open(QIODevice::ReadOnly));
        // The build's own ostrel.cfg may have been used by then; the installed one must not carry
        // this entry.
        QVERIFY(!config.readAll().contains("recused"));
    }

    void linksStartThePrograms_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("ostrel") << "ostrel";
        QTest::newRow("ostrel-convert") << "ostrel-convert";
    }

    void linksStartThePrograms()
    {
        QFETCH(QString, program);
        const QFileInfo link(installed("bin/" + program));
        QVERIFY(link.isSymLink());
        // canonicalFilePath is empty for a missing file, so a link that points nowhere fails here
        // as well.
        QCOMPARE(link.symLinkTarget(), QFileInfo(installed(ProgramDir + program)).canonicalFilePath());
    }

    void versionIsPrinted()
    {
        const Run version = run(installed("bin/ostrel"), {"--version"});
        QCOMPARE(version.exitCode, 0);
        // The whole output is compared, including the line end, so a new version number must be
        // changed here too.
        QCOMPARE(version.out, QByteArray("ostrel 1.0.1.17\n"));
    }

    void helpIsPrinted()
    {
        const Run help = run(installed("bin/ostrel"), {"--help"});
        QCOMPARE(help.exitCode, 0);
        // Only the first line is fixed; the rest of the help may change freely.
        QVERIFY(help.out.startsWith("Usage: ostrel [--open FILE | --help | --version]\n"));
    }

    void unknownOptionEndsWithAnError()
    {
        const Run wrong = run(installed("bin/ostrel"), {"--bogus"});
        QCOMPARE(wrong.exitCode, 2);
        // The message belongs on the error stream; standard output must stay empty, so that
        // scripts reading it do not take the error for a result.
        QCOMPARE(wrong.err, QByteArray("ostrel: unknown option --bogus\nTry 'ostrel --help'.\n"));
        QVERIFY(wrong.out.isEmpty());
    }

    void desktopEntryIsValid()
    {
        if (QStandardPaths::findExecutable("desktop-file-validate").isEmpty())
            QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
        const Run check = run("desktop-file-validate", {installed("share/applications/ostrel.desktop")});
        QVERIFY2(check.exitCode == 0, check.out.constData());
        // The validator can print remarks and still return 0, so its output must be empty too.
        QVERIFY2(check.out.isEmpty(), check.out.constData());
    }

    // A package install under /usr merges the type into the one database of the
    // system; update-mime-database checks the file while it builds that database here,
    // and both the desktop's file managers (through GIO) and Qt read it.
    void mimeTypeRecognisesEntityFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source"); // a file of the test data, or empty
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("entityFile");

        // Several rows copy this one file under different names, so that only the name differs
        // between them: as "Car" the content alone decides, and as "letter.doc" the same bytes
        // must not be taken for an entity file.
        const QString mof = QStringLiteral(OSTREL_SAVED_ENTITIES "/simple.mof");
        QTest::newRow("by extension and content") << "Car.mof" << mof << QByteArray() << true;
        QTest::newRow("by content alone") << "Car" << mof << QByteArray() << true;
        QTest::newRow("upper-case extension") << "CAR.MOF" << mof << QByteArray() << true;
        // The opposite case: the right extension with foreign content must not be enough.
        QTest::newRow("a text .mof of Windows management")
            << "schema.mof" << "" << QByteArray("#pragma namespace(\"root\")\nclass A {};\n") << false;
        QTest::newRow("an empty .mof") << "new.mof" << "" << QByteArray() << false;
        QTest::newRow("other compound files keep their kind") << "letter.doc" << mof << QByteArray() << false;
    }

    void mimeTypeRecognisesEntityFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(QByteArray, content);
        QFETCH(bool, entityFile);
        QVERIFY2(m_mimeDatabaseBuilt, "update-mime-database refused the MIME type");

        QTemporaryDir files;
        const QString path = files.filePath(name);
        // Rows without a source write their content, which may be empty as for "new.mof". The file
        // is closed at the end of this block, so the bytes are on disk before the type is looked
        // up.
        if (source.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        } else {
            QVERIFY(QFile::copy(source, path));
        }
        const QString type = QStringLiteral("application/x-ostrel-mof");
        // Compares two truth values, so one line covers both kinds of row: the type must be found
        // for entity files and must not be found for the others.
        QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name() == type, entityFile);
        if (!QStandardPaths::findExecutable("gio").isEmpty()) {
            const Run gio = run("gio", {"info", "-a", "standard::content-type", path});
            // The line end is part of the search, so a longer type name starting the same way does
            // not match.
            QCOMPARE(gio.out.contains("standard::content-type: " + type.toLatin1() + '\n'), entityFile);
        }
    }

    void readOnlyProgramFolderWritesToTheUsersDataFolder()
    {
        // Root may write regardless of permission bits, so removing them proves nothing there. As
        // root the editor runs as another user instead; otherwise the write right is taken away.
        const bool root = geteuid() == 0;
        if (root && QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("running as root without setpriv: every folder is writable");
        QTemporaryDir userData;
        const QString programFolder = installed(ProgramDir);
        if (root) {
            // The installed folder belongs to root; the editor runs as nobody.
            QVERIFY(::chown(QFile::encodeName(userData.path()).constData(), Nobody, Nobody) == 0);
        } else {
            // setPermissions replaces the whole set, so leaving out the write flags removes them,
            // while the editor can still read and start from the folder.
            QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner
                                                             | QFile::ReadOther | QFile::ExeOther));
        }
        const QString dataFolder = userData.path() + "/ostrel/";
        startUntilLibrariesExist(userData.path(), dataFolder + "activelibraries", root);
        // Given back before the checks, which could end the test early: the next test needs a
        // writable folder, and the temporary prefix has to be deletable.
        if (!root)
            QFile::setPermissions(programFolder, QFile::permissions(programFolder) | QFile::WriteOwner);

        QVERIFY(!QFileInfo::exists(programFolder + "activelibraries"));
        QFile config(dataFolder + "ostrel.cfg");
        QVERIFY(config.open(QIODevice::ReadOnly));
        QFile defaults(programFolder + "ostrel.cfg");
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        // On its first start the editor's own configuration must be an exact copy of the installed
        // one.
        QCOMPARE(config.readAll(), defaults.readAll());
    }

    void writableProgramFolderStaysThePlace()
    {
        QTemporaryDir userData;
        const QString programFolder = installed(ProgramDir);
        // Runs without setpriv even as root, since here the editor is meant to be able to write to
        // the program folder.
        startUntilLibrariesExist(userData.path(), programFolder + "activelibraries", false);
        QVERIFY(!QFileInfo::exists(userData.path() + "/ostrel"));
        // Takes away what the editor created, so the shared installation is left without its
        // library folder.
        QDir(programFolder + "activelibraries").removeRecursively();
    }
};

// No windows are opened in this process, as the editor runs in its own, so an application object
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestInstalledEditor)
#include "TestInstalledEditor.moc"
