#include "entityfiles/EntityFilePaths.h"
#include "entityfiles/EntityOverview.h"
#include "tests/entityfiles/EntityFixture.h"
#include "tests/support/FileContent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <pugixml.hpp>

#include <map>

// The combinations of the fixture's simple entity in file order: Speed 1, Speed 2;
// Βάρος 1 to 3; then (Speed, Βάρος) 1 1, 2 1, 1 2, 2 2, 1 3, 2 3. The entity's own
// picture is car.gif.
class TestReopenedEntityStates : public QObject
{
    Q_OBJECT

    FixtureFolder m_folder;

    QString picturesFolder() const { return m_folder.path(QStringLiteral("pictures")); }

    // The entity with one entity state for each combination whose stored name is not
    // the entity's own picture, as a file made elsewhere may hold them, saved as a
    // file of that form; the XML file then takes the stored names as they are.
    QString savedEntity(const QString &form, const QStringList &stored) const
    {
        auto writer = m_folder.newFixture(QStringLiteral("writer"));
        writer->make(EntityFixture::Kind::Simple, picturesFolder());
        // Names that differ from the fixture's pictures in case only are other files.
        for (const char *name : {"Red.jpg", "Car.gif"}) {
            QFile file(QDir(picturesFolder()).filePath(QLatin1String(name)));
            if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray("other ") + name) < 0)
                return {};
        }
        int j = 0;
        for (int row = 1; row <= writer->overview.GroupCount(); ++row) {
            for (int column = 1; column <= writer->overview.Group(row).CombinationCount(); ++column) {
                const QString plain = PlainFileName(stored.at(j++));
                if (plain != QStringLiteral("car.gif")) {
                    writer->overview.AssignIconToCombination(
                        column, row, QDir(picturesFolder()).filePath(plain));
                }
            }
        }
        QDir().mkpath(m_folder.path(QStringLiteral("lib")));
        const QString file = m_folder.path(QStringLiteral("lib/Car.") + form);
        const bool saved = form == QStringLiteral("xml") ? writer->files.SaveEntityXml(file)
                                                          : writer->files.SaveEntityMof(file);
        return saved ? file : QString();
    }

    // The stored names written into the XML file's combinations, one for one.
    static bool storeNames(const QString &xml, const QStringList &stored)
    {
        pugi::xml_document document;
        if (!document.load_file(QFile::encodeName(xml).constData()))
            return false;
        const pugi::xpath_node_set names = document.select_nodes(
            "//void[@property='EntityStateList']/void/object/void[@property='IconName']/string");
        if (names.size() != size_t(stored.size()))
            return false;
        for (size_t j = 0; j < names.size(); ++j)
            names[j].node().text().set(stored.at(qsizetype(j)).toUtf8().constData());
        return document.save_file(QFile::encodeName(xml).constData());
    }


private slots:
    void init() { QVERIFY(m_folder.renew()); }

    void combinationsOfOnePictureFormItsEntityStates_data()
    {
        QTest::addColumn<QString>("form");
        // What the file stores for each combination, in file order.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("states");

        const QStringList severalCombinations{"red.jpg", "red.jpg", "car.gif", "blue.bmp",
                                              "blue.bmp", "red.jpg", "red.jpg", "red.jpg",
                                              "red.jpg", "car.gif", "car.gif"};
        const QStringList severalStates{"red.jpg: 1,2", "blue.bmp: 4,5", "red.jpg: 6,7,8,9"};
        const QStringList ownPicture{"car.gif", "car.gif", "car.gif", "car.gif", "car.gif",
                                     "car.gif", "blue.bmp", "car.gif", "car.gif", "car.gif",
                                     "car.gif"};
        const QStringList allOwn(11, QStringLiteral("car.gif"));
        // File names are told apart by case, as the file system does.
        const QStringList byCase{"red.jpg", "Red.jpg", "Car.gif", "car.gif", "car.gif", "car.gif",
                                 "car.gif", "car.gif", "car.gif", "car.gif", "car.gif"};
        const QStringList byCaseStates{"red.jpg: 1", "Red.jpg: 2", "Car.gif: 3"};
        for (const QString &form : {QStringLiteral("xml"), QStringLiteral("mof")}) {
            const QByteArray suffix = " (" + form.toLatin1() + ')';
            QTest::newRow("the same picture in several combinations" + suffix)
                << form << severalCombinations << severalStates;
            QTest::newRow("the entity's own picture" + suffix)
                << form << ownPicture << QStringList{"blue.bmp: 7"};
            QTest::newRow("every combination uncovered" + suffix) << form << allOwn << QStringList{};
            QTest::newRow("names differing in case" + suffix) << form << byCase << byCaseStates;
        }
        // A stored name stands for the file of its last component in the images folder.
        QTest::newRow("names differing in their folders (xml)")
            << QStringLiteral("xml")
            << QStringList{"red.jpg", "sub/red.jpg", "..\\red.jpg", "pictures/car.gif", "car.gif",
                           "car.gif", "car.gif", "car.gif", "car.gif", "car.gif", "/srv/pictures/car.gif"}
            << QStringList{"red.jpg: 1,2", "red.jpg: 3"};
    }
    void combinationsOfOnePictureFormItsEntityStates()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, states);
        const QString file = savedEntity(form, stored);
        QVERIFY(!file.isEmpty());
        const QByteArray written = contentOf(file);
        if (form == QStringLiteral("xml"))
            QVERIFY(storeNames(file, stored));

        auto reader = m_folder.newFixture(QStringLiteral("reader"));
        QVERIFY(reader->files.LoadEntityFile(file));
        QCOMPARE(DescribeEntityStates(reader->entity(), reader->overview), states);
        // One colour per picture.
        QHash<QString, quint32> colors;
        for (const auto &state : withStates(&reader->entity())->EntityStates) {
            const auto first = colors.constFind(state->IconFile);
            if (first == colors.cend())
                colors.insert(state->IconFile, state->Color);
            else
                QCOMPARE(state->Color, *first);
        }
        // Placing the entity states anew, as any later refresh does, covers the same.
        const QStringList coverage = reader->describeCoverage();
        RefreshOverview(reader->entity(), reader->overview);
        QCOMPARE(reader->describeCoverage(), coverage);

        // Saved again, the entity gives the file the editor wrote.
        const QString again = m_folder.path(QStringLiteral("lib/Again.") + form);
        QVERIFY(form == QStringLiteral("xml") ? reader->files.SaveEntityXml(again)
                                               : reader->files.SaveEntityMof(again));
        QCOMPARE(contentOf(again), written);
    }

    // A state bound to a property by its name would also cover the rows of the other
    // property of that name: such a file loads as before, a state per combination.
    void repeatedPropertyNamesGiveEveryCombinationItsOwnState()
    {
        auto writer = m_folder.newFixture(QStringLiteral("writer"));
        writer->make(EntityFixture::Kind::Simple, picturesFolder());
        writer->property(1).Name = writer->property(0).Name;
        RefreshOverview(writer->entity(), writer->overview);
        writer->overview.AssignIconToCombination(1, 1, QDir(picturesFolder()).filePath("red.jpg"));
        QDir().mkpath(m_folder.path(QStringLiteral("lib")));
        const QString file = m_folder.path(QStringLiteral("lib/Car.xml"));
        QVERIFY(writer->files.SaveEntityXml(file));

        auto reader = m_folder.newFixture(QStringLiteral("reader"));
        QVERIFY(reader->files.LoadEntityFile(file));
        QCOMPARE(qint64(withStates(&reader->entity())->EntityStates.size()),
                 reader->overview.TotalCombinations());
    }
};

QTEST_GUILESS_MAIN(TestReopenedEntityStates)
#include "TestReopenedEntityStates.moc"
