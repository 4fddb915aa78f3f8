/*
 * Opens the options dialog from a live wizard and checks what it shows and what it leaves in the
 * settings. Tests go through answerOptions, which arms a handler, clicks the wizard's button and
 * returns once the dialog is closed; the handler works on the dialog's controls and ends by
 * pressing Command1 to store or Command2 to leave without storing. The wizard and the tests share
 * m_state, so a test can prepare a setting there beforehand and compare it afterwards.
 * Constructing a Frmwiz puts the frame options in that state back to their defaults, which several
 * expectations rely on.
 */
#include "WizardDriver.h"
#include "tests/capture/StagedControlFolder.h"

#include "capture/engine/ControlState.h"
#include "capture/wizard/OptionsDialog.h"
#include "capture/wizard/WizardSettings.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QSlider>
#include <QTest>

using namespace WizardDriver;

// The options dialog opened from the wizard's "Options..." button.
class TestOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    // When this fails, QtTest runs none of the test functions, so no wizard is built on an
    // unusable folder.
    void initTestCase() { QVERIFY(m_controls.isValid()); }

    void init()
    {
        // State and language are set before the wizard is built, because its constructor takes the
        // language from this state and writes the default frame options into it.
        m_state = ControlState();
        m_state.application_language = QStringLiteral("English");
        m_wizard = std::make_unique<Frmwiz>(m_state, m_controls.path());
        m_wizard->show();
    }

    void cleanup() { m_wizard.reset(); }

    void opensWithTheSettingsAndTheFilledQualityCaption()
    {
        // The constructor has just stored 90, so the 0 is put in afterwards: a stored quality of 0
        // must open as 90 in both the slider and the caption.
        m_state.FrameQuality = 0;
        // The handler copies values out and the comparisons wait until the dialog is closed. A
        // failing QCOMPARE returns from the function it stands in, which inside the handler would
        // skip the click that closes the dialog.
        QString caption;
        int quality = 0;
        QString prefix;
        answerOptions([&](QWidget &options) {
            caption = label(options, "Label2")->text();
            quality = options.findChild<QSlider *>(QStringLiteral("Slider1"))->value();
            prefix = box(options, "Text1")->text();
            button(options, "Command2")->click();
        });
        QCOMPARE(quality, 90);
        QCOMPARE(prefix, QStringLiteral("Capture"));
        QCOMPARE(caption, QStringLiteral("Captured frames JPEG quality factor (1 - 100): 90"));
    }

    void okStoresTheSettingsForThisRun()
    {
        answerOptions([](QWidget &options) {
            box(options, "Text1")->setText(QStringLiteral("walk "));
            options.findChild<QSlider *>(QStringLiteral("Slider1"))->setValue(40);
            // The caption follows the slider at once: setValue(40) changes its number before
            // anything is stored.
            QCOMPARE(label(options, "Label2")->text(),
                     QStringLiteral("Captured frames JPEG quality factor (1 - 100): 40"));
            button(options, "Command1")->click();
        });
        QCOMPARE(m_state.FramePrefix, QStringLiteral("walk "));
        // QCOMPARE needs both sides to have the same type, hence the qint16 around the literal.
        QCOMPARE(m_state.FrameQuality, qint16(40));

        // Second opening in the same wizard: the prefix, trailing blank included, must come back
        // from the stored settings.
        QString prefix;
        answerOptions([&](QWidget &options) {
            prefix = box(options, "Text1")->text();
            button(options, "Command2")->click();
        });
        QCOMPARE(prefix, QStringLiteral("walk "));

        // A new wizard run starts again from the defaults.
        m_wizard = std::make_unique<Frmwiz>(m_state, m_controls.path());
        // make_unique finishes the new wizard before the assignment destroys the old one, so these
        // defaults come from the constructor and also outlast the old wizard's destruction.
        QCOMPARE(m_state.FramePrefix, QStringLiteral("Capture"));
        QCOMPARE(m_state.FrameQuality, qint16(90));
    }

    void emptyPrefixBecomesCapture()
    {
        // Starts from a prefix other than the default; otherwise a dialog that ignored the empty
        // box would pass as well.
        m_state.FramePrefix = QStringLiteral("old");
        answerOptions([](QWidget &options) {
            box(options, "Text1")->clear();
            button(options, "Command1")->click();
        });
        QCOMPARE(m_state.FramePrefix, QStringLiteral("Capture"));
    }

    // Nine characters that Windows does not accept in file names, placed at the start, middle or
    // end of the text. The prefix doubles as the row name.
    void forbiddenCharacterKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("prefix");
        for (const char *prefix : {"a:b", "a\\b", "a/b", "a?", "\"a", "<a", "a>", "a|b", "a*"})
            QTest::newRow(prefix) << QString::fromLatin1(prefix);
    }

    void forbiddenCharacterKeepsTheDialogOpen()
    {
        QFETCH(QString, prefix);
        QString message;
        bool stillOpen = false;
        QString text;
        answerOptions([&](QWidget &options) {
            box(options, "Text1")->setText(prefix);
            // Handlers are nested here: while the options dialog is still open, clickForMessage
            // arms one for the message form, presses Command1 and answers the message. It returns
            // the object name of the label shown, so the test identifies the message without
            // depending on its language.
            message = clickForMessage(options, "Command1");
            stillOpen = options.isVisible();
            text = box(options, "Text1")->text();
            // The refused OK leaves the dialog running, so it has to be closed by Command2 before
            // answerOptions can return.
            button(options, "Command2")->click();
        });
        QCOMPARE(message, QStringLiteral("Label15"));
        QVERIFY(stillOpen);
        QCOMPARE(text, prefix);
        // Capture is the value from the wizard's constructor, so the refused prefix was not stored
        // on the way to the message.
        QCOMPARE(m_state.FramePrefix, QStringLiteral("Capture"));
    }

    void blanksAndDotsAreAllowed()
    {
        answerOptions([](QWidget &options) {
            box(options, "Text1")->setText(QStringLiteral(" my.frame "));
            button(options, "Command1")->click();
        });
        // Both outer blanks survive, so the prefix is stored untrimmed; only an empty text is
        // replaced.
        QCOMPARE(m_state.FramePrefix, QStringLiteral(" my.frame "));
    }

    void creditNameShowsTheCreditsUntilTheyCloseThemselves()
    {
        bool creditsShown = false;
        bool creditsBorderless = false;
        // Stays at -1 if the handler never gets as far as reading the clock, and then fails the
        // lower bound below.
        qint64 shownMs = -1;
        QElapsedTimer clock;
        answerOptions([&](QWidget &options) {
            // Armed before the text is set, because typing the credit name is what brings the form
            // up. This handler presses nothing, so the form has to close by itself.
            ModalAnswers::onModal(QStringLiteral("Form2"), [&](QWidget &credits) {
                creditsShown = true;
                creditsBorderless = credits.windowFlags().testFlag(Qt::FramelessWindowHint);
                clock.start();
            });
            box(options, "Text1")->setText(QString::fromLatin1(WizardSettings::CreditName));
            // setText returns only after the credits have closed, so this reads how long they
            // stayed. 61 ticks of 100 ms make 6100 ms; the lower bound of 5800 allows for the
            // clock starting a little after the form opened, the upper one for a slow machine.
            shownMs = clock.elapsed();
            button(options, "Command2")->click();
        });
        QVERIFY(creditsShown);
        QVERIFY(creditsBorderless);
        // 61 ticks of 100 ms.
        QVERIFY2(shownMs >= 5800 && shownMs < 15000, qPrintable(QString::number(shownMs)));
    }

    void frameSizeStartsAtTheDisplaySize()
    {
        QStringList captions;
        // Both start at the opposite of what is expected, so the test cannot pass without the
        // handler having read the dialog.
        bool displayChecked = false, pixelsEnabled = true;
        int pixels = 0;
        answerOptions([&](QWidget &options) {
            // The captions are collected in the order of the expected list: three options, the
            // unit label, then the group's title.
            for (const char *name : {"Option1", "Option2", "Option3"})
                captions.append(radio(options, name)->text());
            captions.append(label(options, "Label5")->text());
            captions.append(options.findChild<QGroupBox *>(QStringLiteral("Frame1"))->title());
            displayChecked = radio(options, "Option1")->isChecked();
            pixelsEnabled = longSide(options)->isEnabled();
            pixels = longSide(options)->value();
            button(options, "Command2")->click();
        });
        QCOMPARE(captions, (QStringList{"Display size (137 × 118)", "Video size", "Long side:",
                                        "pixels", "Size of the captured frames"}));
        QVERIFY(displayChecked);
        QVERIFY(!pixelsEnabled);
        // The spin box already holds 640 although it is disabled while the display size is chosen.
        QCOMPARE(pixels, 640);
        QVERIFY(m_state.FrameSize.isDisplaySize());
    }

    void frameSizeIsKeptWithTheOtherOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("choice");
        QTest::newRow("video size") << "Option2" << int(FrameSizeChoice::VideoSize);
        QTest::newRow("long side") << "Option3" << int(FrameSizeChoice::LongSide);
    }

    void frameSizeIsKeptWithTheOtherOptions()
    {
        QFETCH(QString, option);
        QFETCH(int, choice);
        answerOptions([&](QWidget &options) {
            radio(options, qPrintable(option))->setChecked(true);
            // Disabling a spin box blocks the user's input but not setValue, so the 320 also
            // arrives in the video size row. Both rows expect it to be stored.
            longSide(options)->setValue(320);
            button(options, "Command1")->click();
        });
        QCOMPARE(int(m_state.FrameSize.choice), choice);
        QCOMPARE(m_state.FrameSize.longSide, 320);

        bool checked = false, pixelsEnabled = false;
        int pixels = 0;
        answerOptions([&](QWidget &options) {
            checked = radio(options, qPrintable(option))->isChecked();
            pixelsEnabled = longSide(options)->isEnabled();
            pixels = longSide(options)->value();
            // Picks another option and then leaves with Command2; the last comparison of the
            // choice proves that this change was dropped.
            radio(options, "Option1")->setChecked(true);
            button(options, "Command2")->click();
        });
        QVERIFY(checked);
        // The pixel box is enabled for the long side alone: the row with Option2 expects false
        // here, the one with Option3 true.
        QCOMPARE(pixelsEnabled, choice == int(FrameSizeChoice::LongSide));
        QCOMPARE(pixels, 320);
        QCOMPARE(int(m_state.FrameSize.choice), choice);

        // A new wizard run starts from the display size again, as from "Capture" and 90.
        m_wizard = std::make_unique<Frmwiz>(m_state, m_controls.path());
        QVERIFY(m_state.FrameSize.isDisplaySize());
    }

    void frameSizeSpeaksTheWizardsLanguage()
    {
        // The wizard from init was built in English, so it is replaced by one constructed after
        // the language has changed.
        m_wizard.reset();
        m_state.application_language = QStringLiteral("Greek");
        m_wizard = std::make_unique<Frmwiz>(m_state, m_controls.path());
        m_wizard->show();
        QString display, video;
        answerOptions([&](QWidget &options) {
            display = radio(options, "Option1")->text();
            video = radio(options, "Option2")->text();
            button(options, "Command2")->click();
        });
        QCOMPARE(display, QStringLiteral("Μέγεθος προβολής (137 × 118)"));
        QCOMPARE(video, QStringLiteral("Μέγεθος του βίντεο"));
    }

private:
    static QRadioButton *radio(QWidget &form, const char *name)
    {
        return form.findChild<QRadioButton *>(QString::fromLatin1(name));
    }

    static QSpinBox *longSide(QWidget &form)
    {
        return form.findChild<QSpinBox *>(QStringLiteral("Text2"));
    }

    // Runs one visit to the dialog. The action must close the dialog itself, since the click
    // returns only then; this is why callers may let it capture their locals by reference.
    void answerOptions(std::function<void(QWidget &)> action)
    {
        QPointer<QTimer> armed = ModalAnswers::onModal(QStringLiteral("options"), std::move(action));
        button(*m_wizard, "Command1")->click();
        // The QPointer is null if the timer has already deleted itself, and deleting null does
        // nothing. A timer still waiting is removed, so it cannot run the action later, when the
        // captured locals are gone.
        delete armed.data();
    }

    StagedControlFolder m_controls;
    ControlState m_state;
    // Declared last and therefore destroyed first, before the state and the folder it was built
    // on.
    std::unique_ptr<Frmwiz> m_wizard;
};

QTEST_MAIN(TestOptionsDialog)
#include "TestOptionsDialog.moc"
