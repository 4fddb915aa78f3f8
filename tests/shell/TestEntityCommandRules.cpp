/*
 * Checks the rules that decide whether discarding an entity needs a question, which library a path
 * belongs to, and which file name a save writes. The functions get plain values, so no window or
 * entity is built and the paths need not exist. Each _data slot fills a table, and the slot of the
 * same name runs once for each row. The column names and types there must match the QFETCH lines.
 */
#include "shell/EntityCommandRules.h"

#include <QTest>

using namespace EntityCommandRules;

class TestEntityCommandRules : public QObject
{
    Q_OBJECT

private slots:
    void discardQuestion_data()
    {
        QTest::addColumn<bool>("hasEntity");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("unsavedWork");
        QTest::addColumn<bool>("asked");
        // Without an entity the other values do not count: name, file and unsaved work are all
        // present here, yet nothing is asked.
        QTest::newRow("no entity") << false << "Car" << "/l/Car.xml" << true << false;
        QTest::newRow("untouched new entity") << true << "" << "" << false << false;
        // With an entity, any one of work, name or file name is enough for the question.
        QTest::newRow("unnamed with work") << true << "" << "" << true << true;
        QTest::newRow("named") << true << "Car" << "" << false << true;
        QTest::newRow("file only") << true << "" << "/l/Car.xml" << false << true;
        QTest::newRow("named and saved") << true << "Car" << "/l/Car.xml" << false << true;
    }
    void discardQuestion()
    {
        QFETCH(bool, hasEntity);
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(bool, unsavedWork);
        QFETCH(bool, asked);
        QCOMPARE(DiscardQuestionNeeded(hasEntity, name, fileName, unsavedWork), asked);
    }

    void libraryName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("library");
        QTest::newRow("library file") << "/opt/ostrel/activelibraries/lib1/Car.xml" << "lib1";
        // The root folder has no name of its own, so the library is empty, just as for a path
        // without a folder.
        QTest::newRow("root file") << "/Car.mof" << "";
        QTest::newRow("no folder") << "Car.mof" << "";
        QTest::newRow("relative") << "lib2/Car.mof" << "lib2";
    }
    void libraryName()
    {
        QFETCH(QString, path);
        QFETCH(QString, library);
        QCOMPARE(LibraryNameOf(path), library);
    }

    void saveInPlacePath_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("written");
        QTest::newRow("xml") << "/l/Car.xml" << "/l/Car.xml";
        QTest::newRow("mof beside") << "/l/Car.mof" << "/l/Car.xml";
        // Only a dot after the last slash starts an extension. Cutting at the last dot of the
        // whole path would give "/l.xml" here.
        QTest::newRow("dot in folder only") << "/l.d/Car" << "/l.d/Car.xml";
        QTest::newRow("longer extension") << "/l/Car.entity" << "/l/Car.xml";
        QTest::newRow("no dot") << "/l/Car" << "/l/Car.xml";
    }
    void saveInPlacePath()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, written);
        QCOMPARE(SaveInPlacePath(fileName), written);
    }

    void saveAsFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Car" << ".xml" << "Car.xml";
        QTest::newRow("with xml") << "Car.xml" << ".xml" << "Car.xml";
        // The extension counts as present wherever it stands in the name, so nothing is added. The
        // next row shows that case matters: "XML" is not taken for "xml".
        QTest::newRow("xml inside") << "my.xml-car" << ".xml" << "my.xml-car";
        QTest::newRow("upper case") << "Car.XML" << ".xml" << "Car.XML.xml";
        QTest::newRow("mof") << "Car" << ".mof" << "Car.mof";
        QTest::newRow("with mof") << "Car.mof" << ".mof" << "Car.mof";
        // Only the wanted extension is looked for; another one stays as part of the name.
        QTest::newRow("xml made mof") << "Car.xml" << ".mof" << "Car.xml.mof";
    }
    void saveAsFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, fileName);
        QCOMPARE(SaveAsFileName(name, extension), fileName);
    }
};

QTEST_GUILESS_MAIN(TestEntityCommandRules)
#include "TestEntityCommandRules.moc"
