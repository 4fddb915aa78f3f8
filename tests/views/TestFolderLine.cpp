/*
 * Checks how the folder line fits a path into its width. Each test shows a line, gives it a
 * caption and a folder, and reads back the text, which stands on one line, on two, or on two with
 * the start of the path cut. The full path must stay available as tool tip and accessible
 * description, and a resize alone must refit the text.
 */
#include "views/FolderLine.h"

#include <QAccessible>
#include <QTest>

namespace {

const QString Caption = QStringLiteral("Icon folder ");
const QString Deep = QStringLiteral("/home/author/Pictures/Holidays in Greece/Crete/2024 summer");

// The line's second line without its brackets: the part of the folder it shows.
QString shownFolder(const QLabel &line)
{
    // For "Icon folder", a line break and "(/srv)", this takes what follows the break and drops
    // one bracket at each end, leaving "/srv".
    return line.text().section(u'\n', 1).mid(1).chopped(1);
}

} // namespace

// The icon panel's folder line at the widths a window gives it.
class TestFolderLine : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheFolderToTheWidth_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short folder on one line")
            << "/srv/pictures" << 400 << "Icon folder (/srv/pictures)";
        QTest::newRow("whole folder on its own line")
            << "/home/author/Pictures/2024" << 200 << "Icon folder\n(/home/author/Pictures/2024)";
        // Only the beginning is given, since how much of the path follows the ellipsis depends on
        // the font.
        QTest::newRow("long folder cut at its start")
            << Deep << 200 << "Icon folder\n(\u2026";
    }
    void fitsTheFolderToTheWidth()
    {
        QFETCH(QString, folder);
        QFETCH(int, width);
        QFETCH(QString, shown);
        FolderLine line(QStringLiteral("-"));
        // The frame takes room from the contents, so the width check below measures against
        // contentsRect() and not the widget's width.
        line.setFrameShape(QFrame::StyledPanel);
        line.resize(width, 40);
        line.show();
        line.showFolder(Caption, folder);
        QVERIFY2(line.text().startsWith(shown), qPrintable(line.text()));
        // Without its ellipsis the shown part must be a true end of the path, so the cut falls
        // only at the start.
        QVERIFY(folder.endsWith(shownFolder(line).remove(u'\u2026')));
        QCOMPARE(line.toolTip(), folder);
        const QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&line);
        QCOMPARE(spoken->text(QAccessible::Description), folder);
        // Every line fits within the frame, so nothing is wrapped or clipped.
        const QFontMetrics metrics(line.font());
        for (const QString &shownLine : line.text().split(u'\n'))
            QVERIFY2(metrics.horizontalAdvance(shownLine) <= line.contentsRect().width(),
                     qPrintable(shownLine));
    }

    void widerLineShowsMoreOfTheFolder()
    {
        FolderLine line(QStringLiteral("-"));
        line.resize(160, 40);
        line.show();
        line.showFolder(Caption, Deep);
        const QString narrow = shownFolder(line);
        QVERIFY2(narrow.endsWith(QStringLiteral("/2024 summer")), qPrintable(narrow));
        line.resize(300, 40);
        const QString wide = shownFolder(line);
        // mid(1) drops the leading ellipsis of the narrow text; the wider line must keep that
        // ending and add more in front of it.
        QVERIFY2(wide.endsWith(narrow.mid(1)) && wide.size() > narrow.size(),
                 qPrintable(narrow + " | " + wide));
        // With ample room the text returns to a single line, brackets included.
        line.resize(2000, 40);
        QCOMPARE(line.text(), Caption + u'(' + Deep + u')');
    }

    void noFolderShowsTheEmptyTextWithoutHint()
    {
        FolderLine line(QStringLiteral("-"));
        line.resize(200, 40);
        line.show();
        line.showFolder(Caption, Deep);
        line.showNoFolder();
        QCOMPARE(line.text(), QStringLiteral("-"));
        QCOMPARE(line.toolTip(), QString());
        QCOMPARE(line.accessibleDescription(), QString());
        // A resize refits the text, so this makes sure the earlier folder does not come back with
        // it.
        line.resize(300, 40);
        QCOMPARE(line.text(), QStringLiteral("-"));
    }
};

QTEST_MAIN(TestFolderLine)
#include "TestFolderLine.moc"
