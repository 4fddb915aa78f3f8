/*
 * Builds small XML entity files around a list of items, writes them to a temporary folder and
 * checks what StreamedEntityDocument makes of them. Two helpers wrap a picture name and a list
 * into a full document, so that a table row holds just the part that varies. Good files are
 * checked through the picture index of each item, the names behind the indexes and the skeleton.
 * Broken files must fail with the message and offset that pugixml gives for the same bytes.
 */
#include "entityfiles/StreamedEntityDocument.h"
#include "entityfiles/XmlBinding.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

namespace {

// The picture goes in as raw XML, so a caller has to escape it or wrap it in CDATA itself.
QByteArray item(const QByteArray &picture)
{
    return "<void method=\"add\"><object class=\"EntityState\"><void property=\"IconName\"><string>"
        + picture + "</string></void></object></void>";
}

// The lists land beside the Name property as direct children of the EntitySimple object, the level
// at which the reader looks for the item list.
QByteArray entity(const QByteArray &lists)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<java version=\"1.4.0\" "
           "class=\"java.beans.XMLDecoder\"><object class=\"EntitySimple\"><void "
           "property=\"Name\"><string>Car</string></void>"
        + lists + "</object></java>";
}

} // namespace

// The XML entity file read as a stream: the combination list's items by their
// pictures, the rest as a skeleton document, and parse errors where the file has them.
class TestStreamedEntityDocument : public QObject
{
    Q_OBJECT

private slots:
    void itemsAreFoundByTheirPictures_data();
    void itemsAreFoundByTheirPictures();
    void longListsCrossTheReadBlocks();
    void errorsNameTheirPlaceInTheFile_data();
    void errorsNameTheirPlaceInTheFile();
    void fileInUtf16IsRead();

private:
    QString write(const QByteArray &content);

    QTemporaryDir m_dir;
};

QString TestStreamedEntityDocument::write(const QByteArray &content)
{
    // Calls share one file name, so a later call overwrites the earlier content. The file is
    // closed on return, which flushes it before the caller loads the path.
    const QString path = m_dir.filePath(QStringLiteral("entity.xml"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return path;
}

void TestStreamedEntityDocument::itemsAreFoundByTheirPictures_data()
{
    QTest::addColumn<QByteArray>("lists");
    QTest::addColumn<QStringList>("pictures"); // "-" for an item without an object
    const QByteArray list = "<void property=\"EntityStateList\">";
    QTest::newRow("two items") << list + item("a.jpg") + item("b.jpg") + "</void>"
                               << QStringList{"a.jpg", "b.jpg"};
    // The third item must lead back to a.jpg, although the name has been seen before.
    QTest::newRow("names repeat") << list + item("a.jpg") + item("b.jpg") + item("a.jpg") + "</void>"
                                  << QStringList{"a.jpg", "b.jpg", "a.jpg"};
    // Markup in a comment, in CDATA or in a quoted attribute must not count as tags: the void in
    // the comment would open a level that is never closed, and the > in the note would end its tag
    // early. Names come out decoded.
    QTest::newRow("comments, CDATA and quoted >")
        << list + "<!-- <void> -->" + item("<![CDATA[x<y>.jpg]]>")
               + "<void method=\"add\" note=\"a > b\"><object class=\"EntityState\"><void "
                 "property='IconName'><string>c&amp;d.jpg</string></void></object></void></void>"
        << QStringList{"x<y>.jpg", "c&d.jpg"};
    QTest::newRow("name without case") << "<void property=\"entitystatelist\">" + item("a.jpg")
                                              + "</void>"
                                       << QStringList{"a.jpg"};
    // The second list replaces the first: a.jpg is dropped, and the new items are not appended to
    // it.
    QTest::newRow("the last list wins")
        << list + item("a.jpg") + "</void>" + list + item("b.jpg") + item("c.jpg") + "</void>"
        << QStringList{"b.jpg", "c.jpg"};
    // An item without an object keeps its place, so the indexes still match the positions in the
    // list.
    QTest::newRow("item without object")
        << list + "<void method=\"add\"><string>x</string></void>" + item("a.jpg") + "</void>"
        << QStringList{"-", "a.jpg"};
    QTest::newRow("empty list") << QByteArray("<void property=\"EntityStateList\"/>") << QStringList{};
    QTest::newRow("list of a nested object is no item list")
        << "<void property=\"Other\"><object class=\"X\">" + list + item("a.jpg")
               + "</void></object></void>"
        << QStringList{};
}

void TestStreamedEntityDocument::itemsAreFoundByTheirPictures()
{
    QFETCH(QByteArray, lists);
    QFETCH(QStringList, pictures);
    StreamedEntityDocument document;
    QString error;
    QVERIFY2(document.load(write(entity(lists)), error), qPrintable(error));
    QStringList found;
    // An entry is an index into pictureNames(), except for NoObject, which stands for no name and
    // has to be tested before the lookup.
    for (qint32 index : document.itemPictures())
        found << (index == StreamedEntityDocument::NoObject
                      ? QStringLiteral("-")
                      : QString::fromUtf8(document.pictureNames()[size_t(index)]));
    QCOMPARE(found, pictures);
    // What lies outside the list must survive in the skeleton, here the Name property that
    // entity() writes.
    const TXMLJavaType java = TXMLJavaType::Bind(document.skeleton());
    QCOMPARE(java.Object().Property("Name").String(), QStringLiteral("Car"));
}

void TestStreamedEntityDocument::longListsCrossTheReadBlocks()
{
    QByteArray items;
    const int count = 30000; // about 3 MB, read in 1 MB blocks and parsed in batches
    // The remainder gives seven names, picture0.jpg to picture6.jpg, so 30000 items share seven
    // entries; item 8, for instance, has picture1.jpg.
    for (int i = 0; i < count; ++i)
        items += item("picture" + QByteArray::number(i % 7) + ".jpg");
    StreamedEntityDocument document;
    QString error;
    QVERIFY2(document.load(write(entity("<void property=\"EntityStateList\">" + items + "</void>")),
                           error),
             qPrintable(error));
    QCOMPARE(document.itemPictures().size(), size_t(count));
    QCOMPARE(document.pictureNames().size(), size_t(7));
    for (int i = 0; i < count; ++i) {
        // Compared item by item, so that one lost or shifted at the edge of a block shows at its
        // index.
        QCOMPARE(document.pictureNames()[size_t(document.itemPictures()[size_t(i)])],
                 "picture" + QByteArray::number(i % 7) + ".jpg");
    }
}

void TestStreamedEntityDocument::errorsNameTheirPlaceInTheFile_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray list = "<void property=\"EntityStateList\">" + item("a.jpg") + item("b.jpg");
    // The object is closed by a void end tag, inside the third item and after two good ones.
    QTest::newRow("in an item") << entity(list + "<void method=\"add\"><object></void></void>");
    // The string end tag is misspelt behind the closed list, so the offset must also count the
    // bytes of the list.
    QTest::newRow("after the list")
        << entity(list + "</void><void property=\"Desc\"><string>x</strin></void>");
    // The first item ends at byte 320 and the second would end at byte 438, so 400 bytes stop
    // inside the second.
    QTest::newRow("cut in the list") << entity(list).left(400);
    QTest::newRow("before the list") << entity("<void property=\"Desc\"><bad " + list + "</void>");
}

// The offset is the one a parse of the whole file gives.
void TestStreamedEntityDocument::errorsNameTheirPlaceInTheFile()
{
    QFETCH(QByteArray, content);
    pugi::xml_document whole;
    const pugi::xml_parse_result expected = whole.load_buffer(content.constData(),
                                                              size_t(content.size()));
    // The comparison needs a file that pugixml refuses too; a row that parses would have no
    // expected offset.
    QVERIFY(!expected);
    const QString path = write(content);
    StreamedEntityDocument document;
    QString error;
    QVERIFY(!document.load(path, error));
    QCOMPARE(error, QStringLiteral("\"%1\": %2 at byte %3.")
                        .arg(path, QString::fromUtf8(expected.description()))
                        .arg(expected.offset));
}

void TestStreamedEntityDocument::fileInUtf16IsRead()
{
    // The declaration must name the encoding that the bytes will have.
    const QByteArray utf8 = entity("<void property=\"EntityStateList\">" + item("ά.jpg") + "</void>")
                                .replace("UTF-8", "UTF-16");
    QStringEncoder toUtf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray utf16 = toUtf16(QString::fromUtf8(utf8));
    StreamedEntityDocument document;
    QString error;
    QVERIFY2(document.load(write(utf16), error), qPrintable(error));
    QCOMPARE(document.itemPictures().size(), size_t(1));
    // Names are kept in UTF-8 whatever the encoding of the file.
    QCOMPARE(QString::fromUtf8(document.pictureNames().front()), QStringLiteral("ά.jpg"));
}

QTEST_GUILESS_MAIN(TestStreamedEntityDocument)
#include "TestStreamedEntityDocument.moc"
