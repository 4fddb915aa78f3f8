#include "shell/StandardDialogTranslations.h"

#include <QCoreApplication>
#include <QTest>

namespace {

QString programFolder()
{
    return qEnvironmentVariable("OSTREL_PROGRAM_DIR") + u'/';
}

QString yes()
{
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

QString no()
{
    return QCoreApplication::translate("QPlatformTheme", "&No");
}

} // namespace

class TestStandardDialogTranslations : public QObject
{
    Q_OBJECT

private slots:
    void buttonsFollowTheLanguageFile_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("cancel");

        QTest::newRow("Greek") << "greek2.txt" << "&Ναι" << "Ό&χι" << "Άκυρο";
        QTest::newRow("English") << "english2.txt" << "&Yes" << "&No" << "Cancel";
        QTest::newRow("French") << "french2.txt" << "&Oui" << "&Non" << "Annuler";
        QTest::newRow("Portuguese") << "Portuguese2.txt" << "&Sim" << "&Não" << "Cancelar";
        QTest::newRow("Spanish") << "spanish2.txt" << "&Sí" << "&No" << "Cancelar";
        QTest::newRow("case of the name") << "GREEK2.TXT" << "&Ναι" << "Ό&χι" << "Άκυρο";
        QTest::newRow("a file of another name") << "mygreek.txt" << "&Yes" << "&No" << "Cancel";
    }

    void buttonsFollowTheLanguageFile()
    {
        QFETCH(QString, languageFile);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(QString, cancel);
        StandardDialogTranslations translations(programFolder());
        translations.follow(programFolder() + languageFile);
        QCOMPARE(::yes(), yes);
        QCOMPARE(::no(), no);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    void aChangeOfLanguageSwitchesThem()
    {
        StandardDialogTranslations translations(programFolder());
        translations.follow(programFolder() + "greek2.txt");
        QCOMPARE(yes(), QStringLiteral("&Ναι"));
        translations.follow(programFolder() + "french2.txt");
        QCOMPARE(yes(), QStringLiteral("&Oui"));
        translations.follow(programFolder() + "english2.txt");
        QCOMPARE(yes(), QStringLiteral("&Yes"));
        QVERIFY(translations.catalogue().isEmpty());
    }

    void greekComesFromTheProgramFolder()
    {
        StandardDialogTranslations translations(programFolder());
        translations.follow(programFolder() + "greek2.txt");
        QCOMPARE(translations.catalogue(), programFolder() + "translations/qtbase_el.qm");
    }

    void endsWithTheEditor()
    {
        {
            StandardDialogTranslations translations(programFolder());
            translations.follow(programFolder() + "spanish2.txt");
            QCOMPARE(yes(), QStringLiteral("&Sí"));
        }
        QCOMPARE(yes(), QStringLiteral("&Yes"));
    }
};

QTEST_GUILESS_MAIN(TestStandardDialogTranslations)
#include "TestStandardDialogTranslations.moc"
