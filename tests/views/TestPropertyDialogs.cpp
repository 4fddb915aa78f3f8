/*
 * Drives three dialogs for editing a property: the property itself, the start and end of a state,
 * and a state's name. A test fills a dialog, types and clicks as a user would, then reads the
 * dialog's result, the property and the messages the fixture recorded. The fixture's texts are "t"
 * and a key number, so "t133" tells which message was asked for. Fields of the property dialog are
 * written on OK, whereas the eventual table changes the property at once, even if the dialog is
 * then cancelled.
 */
#include "model/PropertySettings.h"
#include "tests/model/PropertyFixture.h"
#include "tests/support/Typing.h"
#include "tests/support/ModalDialogs.h"
#include "views/GridPainting.h"
#include "views/TfrmIdiotita.h"
#include "views/TfrmKatastasiIdiotitasStartEnd.h"
#include "views/TfrmOnomaKatastasisIdiotitas.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using Answer = UserMessages::Answer;

namespace {

// The property dialog, shown, on the EVENTUAL property of a logical entity.
struct EventualDialog
{
    // The type is set before LoadProperty so that the dialog opens on the eventual table. It is
    // shown at once because the tests click in it and look at its pixels.
    EventualDialog()
    {
        f.property().DataType = f.types().eventual();
        dialog.LoadProperty(f.property());
        dialog.show();
    }

    // Declared before the dialog, which is built from f.entity(). Members are created in this
    // order and destroyed in reverse, so the entity outlives the dialog that edits it. The
    // argument true makes the entity a logical one.
    PropertyFixture f{true};
    TfrmIdiotita dialog{f.entity(), {}};
};

// The centre of a cell of the eventual table, in its viewport.
QPoint cellCentre(QTableWidget *table, int row, int column)
{
    // visualRect answers in viewport coordinates, so the point suits clicks on the viewport and
    // pixels grabbed from it, not the table widget around it.
    return table->visualRect(table->model()->index(row, column)).center();
}

} // namespace

// Each test makes its own dialog, so no typed text, result or refused OK carries over from one
// test to the next.
class TestPropertyDialogs : public QObject
{
    Q_OBJECT

private slots:
    // ---- property dialog ---------------------------------------------------------

    void propertyDialogHasItsBuiltInLook()
    {
        PropertyFixture f;
        TfrmIdiotita dialog(f.entity(), {});
        dialog.LoadProperty(f.property());
        // applyLanguage has not been called, so these captions are the built-in Greek ones. The
        // type list and the table header already show texts of the fixture.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Διαχείριση Ιδιότητας"));
        QCOMPARE(dialog.size(), QSize(473, 405));
        QCOMPARE(dialog.font().family(), QStringLiteral("Arial"));
        QCOMPARE(dialog.font().pixelSize(), 11);
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog.Label(1)->text(), QStringLiteral("Όνομα Ιδιότητας:"));
        QCOMPARE(dialog.Label(10)->text(), QStringLiteral("Καταστάσεις:"));
        QCOMPARE(dialog.Button3()->text(), QStringLiteral("Εντάξει"));
        QVERIFY(dialog.Button3()->isDefault());
        QCOMPARE(dialog.Button2()->text(), QStringLiteral("Ακύρωση"));
        QCOMPARE(dialog.cmbEntityType()->count(), 2);
        QCOMPARE(dialog.cmbEntityType()->itemText(1), QStringLiteral("t163"));
        // A child of a hidden window reports that it is not visible, so the panel checks tell
        // something only after show().
        dialog.show();
        QVERIFY(dialog.pnlNormalentity()->isVisible());
        QVERIFY(!dialog.pnlEventual()->isVisible());
        QVERIFY(!dialog.GroupBox1()->isVisible());
        QVERIFY(!dialog.rgVisibility()->isVisible());
        QCOMPARE(dialog.strgrEventual()->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("t138"));
    }

    void propertyDialogTakesItsCaptionsFromTheLanguage()
    {
        PropertyFixture f;
        TfrmIdiotita dialog(f.entity(), {});
        dialog.applyLanguage(f.texts);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("t157"));
        QCOMPARE(dialog.Button3()->text(), QStringLiteral("t112"));
        QCOMPARE(dialog.Button2()->text(), QStringLiteral("t113"));
        // Pairs of label number and text key. Labels 7 and 8 are checked apart because they keep
        // "min:" and "max:" after the change of language.
        const QList<QPair<int, int>> labels{{1, 150}, {2, 151}, {3, 152}, {4, 153},
                                            {5, 154}, {9, 155}, {10, 156}};
        for (const auto &[label, key] : labels)
            QCOMPARE(dialog.Label(label)->text(), QStringLiteral("t%1").arg(key));
        QCOMPARE(dialog.Label(7)->text(), QStringLiteral("min:"));
        QCOMPARE(dialog.Label(8)->text(), QStringLiteral("max:"));
        // Labels of one column share one width, so the fields line up.
        QCOMPARE(dialog.Label(1)->minimumWidth(), dialog.Label(10)->minimumWidth());
    }

    void propertyDialogLoadsTheProperty()
    {
        PropertyFixture f;
        TModProperty &p = f.property();
        p.DataType = f.types().real();
        p.Description = QStringLiteral("how fast");
        p.Unit = QStringLiteral("km/h");
        PropertyFixture::setStates(p, {{0, 50}, {50.1, 100}});
        TfrmIdiotita dialog(f.entity(), {});
        dialog.LoadProperty(p);
        QCOMPARE(dialog.edtName()->text(), QStringLiteral("p"));
        QCOMPARE(dialog.cmbEntityType()->currentIndex(), 1);
        QCOMPARE(dialog.memoEntityDescription()->toPlainText(), QStringLiteral("how fast"));
        QCOMPARE(dialog.edtMinVal()->text(), QStringLiteral("0"));
        QCOMPARE(dialog.edtMaxVal()->text(), QStringLiteral("100"));
        QCOMPARE(dialog.edtDefaultVal()->text(), QStringLiteral("0"));
        QCOMPARE(dialog.edtMonadaMetrisis()->text(), QStringLiteral("km/h"));
        QCOMPARE(dialog.edtKatastaseis()->text(), QStringLiteral("2"));
    }

    // A long description is laid out in time in its length: the dialog shows its start,
    // read-only, and OK leaves the property's whole text.
    void propertyDialogShowsALongDescriptionCutAndOkKeepsItWhole()
    {
        PropertyFixture f;
        // 1,048,576 characters, of which the dialog shows the first 16,384 and an ellipsis,
        // U+2026. The box is read-only then, since saving the cut text would lose the rest.
        const QString whole(1024 * 1024, u'a');
        f.property().Description = whole;
        TfrmIdiotita dialog(f.entity(), {});
        dialog.LoadProperty(f.property());
        dialog.show();
        QCOMPARE(dialog.memoEntityDescription()->toPlainText(), QString(16 * 1024, u'a') + QChar(0x2026));
        QVERIFY(dialog.memoEntityDescription()->isReadOnly());
        // The name is changed as well, to show that OK did write to the property and left just the
        // description alone.
        typeInto(dialog.edtName(), QStringLiteral("long"));
        QTest::mouseClick(dialog.Button3(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(f.property().Name, QStringLiteral("long"));
        QCOMPARE(f.property().Description, whole);
    }

    void propertyDialogKeepsAShortDescriptionEditable()
    {
        PropertyFixture f;
        // Exactly 16 * 1024 characters is still within the limit: the text appears whole, without
        // an ellipsis, and stays editable, so OK writes the new text back.
        f.property().Description = QString(16 * 1024, u'a');
        TfrmIdiotita dialog(f.entity(), {});
        dialog.LoadProperty(f.property());
        dialog.show();
        QCOMPARE(dialog.memoEntityDescription()->toPlainText(), QString(16 * 1024, u'a'));
        QVERIFY(!dialog.memoEntityDescription()->isReadOnly());
        dialog.memoEntityDescription()->setPlainText(QStringLiteral("short"));
        QTest::mouseClick(dialog.Button3(), Qt::LeftButton);
        QCOMPARE(f.property().Description, QStringLiteral("short"));
    }

    void propertyDialogOkSpreadsTheStatesTyped()
    {
        PropertyFixture f;
        TfrmIdiotita dialog(f.entity(), {});
        dialog.LoadProperty(f.property());
        dialog.show();
        typeInto(dialog.edtName(), QStringLiteral("speed"));
        typeInto(dialog.edtKatastaseis(), QStringLiteral("4"));
        // The answer is set before the click, because the question is asked while the click is
        // being handled.
        f.messages.answerNext(Answer::Yes);
        QTest::mouseClick(dialog.Button3(), Qt::LeftButton);
        QCOMPARE(f.messages.questions, QStringList{"t133"});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(f.property().Name, QStringLiteral("speed"));
        // The range 0 to 100 is cut into 4 parts that end at 25, 50, 75 and 100. Each later part
        // starts one above the end before it, so no whole number belongs to two states.
        QCOMPARE(PropertyFixture::ranges(f.property()), QStringLiteral("0..25 26..50 51..75 76..100"));
    }

    void propertyDialogStaysOpenAfterARefusal()
    {
        PropertyFixture f;
        TfrmIdiotita dialog(f.entity(), {});
        dialog.LoadProperty(f.property());
        dialog.show();
        // A minimum of 500 lies above the maximum of 100, so OK is refused with a message. The
        // dialog stays open and nothing is written: MinValue is still 0.
        typeInto(dialog.edtMinVal(), QStringLiteral("500"));
        QTest::keyClick(dialog.edtMinVal(), Qt::Key_Return); // the default button
        QCOMPARE(f.messages.texts, QStringList{"t131"});
        QVERIFY(dialog.isVisible());
        QCOMPARE(f.property().MinValue, QStringLiteral("0"));
        QTest::mouseClick(dialog.Button2(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void propertyDialogOfALogicalEntityShowsEventualRowsForEventual()
    {
        PropertyFixture f(true);
        TfrmIdiotita dialog(f.entity(), {});
        dialog.LoadProperty(f.property());
        dialog.show();
        QCOMPARE(dialog.cmbEntityType()->itemText(0), QStringLiteral("t164"));
        QCOMPARE(dialog.cmbEntityType()->currentIndex(), 1); // DISCRETE
        QVERIFY(!dialog.pnlNormalentity()->isVisible());
        QVERIFY(!dialog.pnlEventual()->isVisible());
        // Choosing the type in the list is enough to switch the panels, without OK or a new load.
        // The table already has one row, named "-" with the value 1.0.
        dialog.cmbEntityType()->setCurrentIndex(0);
        QVERIFY(dialog.pnlEventual()->isVisible());
        QTableWidget *table = dialog.strgrEventual();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->columnWidth(0), 64);
        QCOMPARE(table->columnWidth(1), 223);
        QCOMPARE(table->columnWidth(2), 64);
        QCOMPARE(table->rowHeight(0), 18);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("-"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1.0"));
        dialog.cmbEntityType()->setCurrentIndex(1);
        QVERIFY(!dialog.pnlEventual()->isVisible());
    }

    void eventualTableEditsActOnThePropertyAtOnce()
    {
        EventualDialog shown;
        PropertyFixture &f = shown.f;
        TfrmIdiotita &dialog = shown.dialog;
        // The cell editors are found through the keyboard focus below, so the window has to be on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTableWidget *table = dialog.strgrEventual();
        QTest::mouseClick(dialog.btnAddEventual(), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 2);
        // A reference to the property's own rows, not a copy, so the checks see what the table
        // writes while the dialog is still open.
        TModEventualRows &rows = *f.property().EventualRows;
        QCOMPARE(rows.size(), size_t(2));

        // The colour column never becomes current; the name cell is edited instead,
        // and every keystroke reaches the row.
        table->setCurrentCell(1, 0);
        QCOMPARE(table->currentColumn(), 1);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        // With the old text selected, the typed text replaces it instead of being added to it.
        qobject_cast<QLineEdit *>(editor)->selectAll();
        QTest::keyClicks(editor, QStringLiteral("rain"));
        QCOMPARE(rows[1]->Name, QStringLiteral("rain"));
        // Tab moves on to the value cell, which opens an editor of its own, so the focus widget
        // has to be fetched again.
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(table->currentColumn(), 2);
        QWidget *valueEditor = QApplication::focusWidget();
        qobject_cast<QLineEdit *>(valueEditor)->selectAll();
        QTest::keyClicks(valueEditor, QStringLiteral("0.5"));
        QCOMPARE(rows[1]->InitValue, QStringLiteral("0.5"));

        // "-" on the current row asks 139 + name + 148.
        f.messages.answerNext(Answer::Yes);
        QTest::mouseClick(dialog.Button4(), Qt::LeftButton);
        QCOMPARE(f.messages.questions, QStringList{"t139raint148"});
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(table->rowCount(), 1);

        // Cancel keeps what the table did.
        QTest::mouseClick(dialog.Button2(), Qt::LeftButton);
        // Cancel does not undo the table's edits, so a caller has to ask eventualRowsChanged()
        // even when the result is Rejected.
        QVERIFY(dialog.eventualRowsChanged());
        QCOMPARE(rows.size(), size_t(1));
    }

    void minusOnAnEmptyEventualTableDoesNothing()
    {
        EventualDialog shown;
        // The rows are cleared directly in the property, so it is loaded again to empty the table.
        // Without a row to delete, minus must neither show a message nor report a change.
        shown.f.property().EventualRows->clear();
        shown.dialog.LoadProperty(shown.f.property());
        QCOMPARE(shown.dialog.strgrEventual()->rowCount(), 0);
        QTest::mouseClick(shown.dialog.Button4(), Qt::LeftButton);
        QVERIFY(shown.f.messages.texts.isEmpty());
        QVERIFY(!shown.dialog.eventualRowsChanged());
    }

    void colourCellShowsAndChangesTheRowColour()
    {
        EventualDialog shown;
        PropertyFixture &f = shown.f;
        TfrmIdiotita &dialog = shown.dialog;
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTableWidget *table = dialog.strgrEventual();
        const QPoint centre = cellCentre(table, 0, 0);
        // Grabs the viewport anew at each call, so it reads the colour drawn at that moment and
        // not the number stored in the row.
        auto shownColour = [&] {
            return table->viewport()->grab().toImage().pixelColor(centre);
        };
        QCOMPARE(shownColour(), colorOf(0xFF8080));

        // The colour dialog is modal, so the click that opens it does not return until it is
        // closed. The handler that picks a colour and accepts must therefore be in place before
        // the click.
        whenModalShown<QColorDialog>([](QColorDialog &colours) {
            colours.setCurrentColor(QColor(10, 200, 30));
            colours.accept();
        });
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        // The stored number has red in the lowest byte and blue in the highest: red 10 is 0x0A,
        // green 200 is 0xC8 and blue 30 is 0x1E, which gives 0x1EC80A.
        QCOMPARE(f.property().EventualRows->at(0)->Color, quint32(0x1EC80A));
        QCOMPARE(shownColour(), QColor(10, 200, 30));
        QVERIFY(dialog.eventualRowsChanged());

        // Rejecting the colour dialog must leave the row's colour as the first click set it.
        whenModalShown<QColorDialog>([](QColorDialog &colours) { colours.reject(); });
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(f.property().EventualRows->at(0)->Color, quint32(0x1EC80A));
    }

    // ---- start/end dialog --------------------------------------------------------

    void startEndDialogHasItsBuiltInLook()
    {
        PropertyFixture f;
        TfrmKatastasiIdiotitasStartEnd dialog(f.manager.context());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Διόρθωση κατάστασης ιδιότητας"));
        QCOMPARE(dialog.size(), QSize(280, 165));
        QCOMPARE(dialog.Label1()->text(), QStringLiteral("Αρχή:"));
        QCOMPARE(dialog.Label2()->text(), QStringLiteral("Τέλος:"));
        QCOMPARE(dialog.edtStart()->size(), QSize(121, 22));
        QCOMPARE(dialog.btnOK()->text(), QStringLiteral("ΟΚ"));
        QVERIFY(dialog.btnOK()->isDefault());
        QCOMPARE(dialog.Button1()->text(), QStringLiteral("Ακύρωση"));
        dialog.applyLanguage(f.texts);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("t118"));
        QCOMPARE(dialog.Label1()->text(), QStringLiteral("t119"));
        QCOMPARE(dialog.Label2()->text(), QStringLiteral("t120"));
        QCOMPARE(dialog.btnOK()->text(), QStringLiteral("t112"));
        QCOMPARE(dialog.Button1()->text(), QStringLiteral("t113"));
    }

    void startEndDialogShowsTheStateWithItsEditableEnds_data()
    {
        QTest::addColumn<bool>("startEditable");
        QTest::addColumn<bool>("endEditable");
        // An end that is also an end of the property's whole range is fixed: the start of the
        // first state, the end of the last, and both ends of an only state.
        QTest::newRow("middle") << true << true;
        QTest::newRow("first") << false << true;
        QTest::newRow("last") << true << false;
        QTest::newRow("only") << false << false;
    }
    void startEndDialogShowsTheStateWithItsEditableEnds()
    {
        QFETCH(bool, startEditable);
        QFETCH(bool, endEditable);
        PropertyFixture f;
        TfrmKatastasiIdiotitasStartEnd dialog(f.manager.context());
        // The braces hold the limits and the two editable flags; the numbers after them are the
        // values to show. They must appear as 33.4 and 66.6, without stray digits from rounding.
        dialog.setState({0.0F, 100.0F, startEditable, endEditable}, 33.4, 66.6);
        QCOMPARE(dialog.edtStart()->text(), QStringLiteral("33.4"));
        QCOMPARE(dialog.edtEnd()->text(), QStringLiteral("66.6"));
        QCOMPARE(dialog.edtStart()->isEnabled(), startEditable);
        QCOMPARE(dialog.edtEnd()->isEnabled(), endEditable);
    }

    void startEndDialogRefusesToCloseAfterAFailedOk()
    {
        PropertyFixture f;
        TfrmKatastasiIdiotitasStartEnd dialog(f.manager.context());
        dialog.setState({10.0F, 50.0F, true, true}, 20, 30);
        dialog.show();
        QVERIFY(dialog.mayClose());
        // The limits 10 and 50 are themselves not allowed as values. Both fields are wrong here,
        // and one click on OK reports both instead of stopping at the first.
        typeInto(dialog.edtStart(), QStringLiteral("10"));
        typeInto(dialog.edtEnd(), QStringLiteral("50"));
        QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
        QCOMPARE(f.messages.texts, QStringList({"t121", "t123"}));
        QVERIFY(dialog.isVisible());
        // A failed OK blocks closing, by close() as well, until an OK succeeds or the user
        // cancels.
        QVERIFY(!dialog.mayClose());
        QVERIFY(!dialog.close()); // the close box is refused too
        QVERIFY(dialog.isVisible());

        // Text that is not a number gets a message of its own. The fixture keeps the earlier
        // messages, hence last().
        typeInto(dialog.edtStart(), QStringLiteral("abc"));
        QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
        QCOMPARE(f.messages.texts.last(), QStringLiteral("t126"));
        QVERIFY(dialog.isVisible());

        typeInto(dialog.edtStart(), QStringLiteral("15"));
        typeInto(dialog.edtEnd(), QStringLiteral("45"));
        QTest::keyClick(dialog.edtEnd(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // acceptedRange() is empty unless an OK succeeded, so the result is checked before the
        // range is read.
        QCOMPARE(dialog.acceptedRange()->start, 15.0);
        QCOMPARE(dialog.acceptedRange()->end, 45.0);
    }

    void startEndDialogCancelAndEscapeAlwaysClose_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("cancel") << false;
        QTest::newRow("escape") << true;
    }
    void startEndDialogCancelAndEscapeAlwaysClose()
    {
        QFETCH(bool, escape);
        PropertyFixture f;
        TfrmKatastasiIdiotitasStartEnd dialog(f.manager.context());
        dialog.setState({10.0F, 50.0F, true, true}, 20, 30);
        dialog.show();
        // 5 lies below the lower limit of 10, so OK fails and closing is blocked. Cancel and
        // Escape must get out of just this state; they also lift the block and leave no accepted
        // range.
        typeInto(dialog.edtEnd(), QStringLiteral("5"));
        QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
        QVERIFY(!dialog.mayClose());
        if (escape)
            QTest::keyClick(dialog.edtEnd(), Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.Button1(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.mayClose());
        QVERIFY(!dialog.acceptedRange());
    }

    // ---- name dialog -------------------------------------------------------------

    void nameDialogAcceptsAnyTextOnOk()
    {
        PropertyFixture f;
        TfrmOnomaKatastasisIdiotitas dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Όνομα κατάστασης"));
        QCOMPARE(dialog.size(), QSize(292, 180));
        QCOMPARE(dialog.Label1()->text(), QStringLiteral("Όνομα κατάστασης:"));
        QCOMPARE(dialog.edtOnoma()->size(), QSize(225, 22));
        dialog.applyLanguage(f.texts);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("t176"));
        // The label reuses the title's text, key 176, with a colon added.
        QCOMPARE(dialog.Label1()->text(), QStringLiteral("t176:"));
        QCOMPARE(dialog.btnOK()->text(), QStringLiteral("t112"));
        dialog.edtOnoma()->setText(QStringLiteral("old"));
        dialog.show();
        QVERIFY(!dialog.Accepted());
        // An empty name is accepted too. Return acts as OK and the text is not checked, so the
        // caller has to deal with an empty name.
        dialog.edtOnoma()->clear();
        QTest::keyClick(dialog.edtOnoma(), Qt::Key_Return);
        QVERIFY(dialog.Accepted());
        QVERIFY(dialog.edtOnoma()->text().isEmpty());
    }

    void nameDialogCancelDoesNotAccept()
    {
        TfrmOnomaKatastasisIdiotitas dialog;
        dialog.show();
        QTest::keyClicks(dialog.edtOnoma(), QStringLiteral("new"));
        QTest::mouseClick(dialog.Button1(), Qt::LeftButton);
        // Typing a name is not enough: Accepted() stays false unless OK was used, so a caller must
        // ask it before using the text.
        QVERIFY(!dialog.Accepted());
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestPropertyDialogs)
#include "TestPropertyDialogs.moc"
