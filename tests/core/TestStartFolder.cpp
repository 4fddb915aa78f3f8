#include "core/StartFolder.h"
#include "tests/support/OwnHomeFolder.h"

#include <QScopeGuard>
#include <QTest>

// Where a picker opens, from the folders of a home of the test's own.
class TestStartFolder : public QObject
{
    Q_OBJECT

private slots:
    void opensWhereTheUsersFilesAre_data() { addStartFolderRows("Videos"); }
    void opensWhereTheUsersFilesAre()
    {
        const OwnHomeFolder home;
        const StartFolderCase row = arrangeStartFolderCase(home, "Videos");
        QCOMPARE(StartFolder::forPicker(row.lastUsed, QStandardPaths::MoviesLocation), row.opensIn);
    }

    // A Greek desktop names the folder "Εικόνες" in its user-dirs settings.
    void ownFolderIsTheOneTheDesktopNames()
    {
        const OwnHomeFolder home;
        home.make("Pictures");
        home.nameUserFolders("XDG_PICTURES_DIR=\"$HOME/Εικόνες\"\n");
        QCOMPARE(StartFolder::forPicker(QString(), QStandardPaths::PicturesLocation), home.path());
        home.make("Εικόνες");
        QCOMPARE(StartFolder::forPicker(QString(), QStandardPaths::PicturesLocation),
                 home.path("Εικόνες"));
    }

    // A relative name would be read from the current folder, which means nothing here.
    void relativeLastFolderIsPassedOver()
    {
        const OwnHomeFolder home;
        home.make("Pictures");
        const auto back = qScopeGuard([was = QDir::currentPath()] { QDir::setCurrent(was); });
        QVERIFY(QDir::setCurrent(home.path()));
        home.make("Trips");
        QCOMPARE(StartFolder::forPicker(QStringLiteral("Trips"), QStandardPaths::PicturesLocation),
                 home.path("Pictures"));
    }
};

QTEST_MAIN(TestStartFolder)
#include "TestStartFolder.moc"
