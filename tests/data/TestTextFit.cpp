#include "tests/data/CaptionFit.h"

#include "capture/engine/ControlState.h"
#include "capture/engine/Fmt.h"
#include "capture/wizard/Frmwiz.h"
#include "capture/wizard/MessageForm.h"
#include "capture/wizard/OptionsDialog.h"
#include "libraries/TfrmCreateLib.h"
#include "libraries/TfrmDiaxeirisiBibiothikis.h"
#include "libraries/TfrmEntityChangesWarning.h"
#include "libraries/TfrmOpenEntity.h"
#include "libraries/TfrmSaveEntity.h"
#include "model/Entity.h"
#include "model/EntityManager.h"
#include "model/Property.h"
#include "model/PropertySettings.h"
#include "shell/EntityCommands.h"
#include "shell/EntityPanel.h"
#include "views/OverviewCombinations.h"
#include "views/StatesViews.h"
#include "views/TfrmIdiotita.h"
#include "views/TfrmKatastasiIdiotitasStartEnd.h"
#include "views/TfrmOnomaKatastasisIdiotitas.h"
#include "tests/capture/ModalAnswers.h"
#include "tests/capture/StagedControlFolder.h"
#include "tests/capture/engine/RecordingCaptureMessages.h"
#include "tests/support/EditorFixture.h"

#include <QAction>
#include <QDir>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

// Every caption of the wizard, its options dialog, its messages and the editor's main
// window fits its control at the design size, in each of the five languages: a
// translation that does not fit fails here.
namespace {

// The longest numbers the templates show in use: an hour of video, ten thousand frames.
constexpr qint64 LongVideoSeconds = 3600;
constexpr qint64 ManyFrames = 10000;

// The messages of Form1, by label.
constexpr const char *MessageLabels[] = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                         "Label6", "Label7", "Label8", "Label9", "Label10",
                                         "Label11", "Label12", "Label14", "Label15", "Label16"};

// The largest entity the editor is measured with: 8 properties of 4 states.
constexpr qint64 MostCombinations = 390624;

// The status lines the editor's own texts give.
constexpr int StatusTextKeys[] = {97, 98, 99, 104, 105, 212};

void addWizardLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"Greek", "English", "French", "Portuguese", "Spanish"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void addEditorLanguageRows()
{
    QTest::addColumn<QString>("languageFile");
    for (const char *file : {"greek2.txt", "english2.txt", "french2.txt", "Portuguese2.txt",
                             "spanish2.txt"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

// With OSTREL_SCREENSHOTS naming a folder, the forms are also kept there as PNG
// pictures for a reader to look at (run under a real X server for the desktop's look).
void keepScreenshot(QWidget &form, const QString &name)
{
    const QString folder = qEnvironmentVariable("OSTREL_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(form.grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

QString report(const QStringList &misfits)
{
    return misfits.join(QStringLiteral("\n"));
}

template<typename Control>
Control *named(QWidget &form, const char *name)
{
    return form.findChild<Control *>(QString::fromLatin1(name));
}

void showOnly(const QList<QWidget *> &pages, QWidget *shown)
{
    for (QWidget *page : pages)
        page->setVisible(page == shown);
}

// Every page of the wizard as it is shown, step 3 in each of its modes, the templates
// filled with long numbers.
QStringList wizardMisfits(Frmwiz &wizard, ControlState &state, const QString &language)
{
    named<QLabel>(wizard, "Label5")->setText(
        fmt(state.SecondsHintTemplate, {LongVideoSeconds, LongVideoSeconds}));
    named<QLabel>(wizard, "Label6")->setText(fmt(state.FinishTextTemplate, {ManyFrames}));
    QList<QWidget *> pages;
    for (int page = 0; page <= 4; ++page)
        pages.append(wizard.findChild<QWidget *>(QStringLiteral("fraSteps(%1)").arg(page)));
    QStringList misfits;
    for (int page = 0; page < pages.size(); ++page) {
        showOnly(pages, pages.at(page));
        misfits += CaptionFit::misfitsIn(wizard);
        keepScreenshot(wizard, QStringLiteral("%1-wizard-%2").arg(language).arg(page));
    }
    showOnly(pages, pages.at(3));
    for (const char *mode : {"Option1", "Option2", "Option3"}) {
        named<QRadioButton>(wizard, mode)->click();
        misfits += CaptionFit::misfitsIn(wizard);
        keepScreenshot(wizard, QStringLiteral("%1-wizard-3-%2").arg(language, QLatin1String(mode)));
    }
    // The stop button shows only during an automatic run.
    const auto &stop = *named<QPushButton>(wizard, "cmdStopCapture");
    if (const CaptionFit::Drawn drawn = CaptionFit::buttonText(stop); !CaptionFit::fits(drawn))
        misfits.append(CaptionFit::describe(stop, drawn));
    misfits.removeDuplicates();
    return misfits;
}

// A dialog's captions once it is shown as its command shows it, and the entries of
// its fixed choosers.
QStringList shownDialogMisfits(QDialog &dialog, const QList<const QComboBox *> &choosers = {})
{
    dialog.show();
    QStringList misfits = CaptionFit::misfitsIn(dialog);
    for (const QComboBox *chooser : choosers) {
        for (const CaptionFit::Drawn &entry : CaptionFit::chooserEntries(*chooser)) {
            if (!CaptionFit::fits(entry))
                misfits.append(CaptionFit::describe(*chooser, entry));
        }
    }
    dialog.close();
    return misfits;
}

// The icon-folder line fits a long folder to its width on a line of its own; the
// language text before it must fit one line, and the whole line its control.
QStringList iconFolderLineMisfits(const QLabel &line, const QString &text)
{
    // The line's height follows its text once the layout has run.
    QCoreApplication::sendPostedEvents();
    const CaptionFit::Drawn caption{
        text, QFontMetrics(line.font()).boundingRect(text.trimmed()),
        line.contentsRect()};
    QStringList misfits;
    for (const CaptionFit::Drawn &drawn : {caption, CaptionFit::labelText(line)}) {
        if (!CaptionFit::fits(drawn))
            misfits.append(CaptionFit::describe(line, drawn));
    }
    return misfits;
}

// The language file applied to the editor, and a new simple entity open.
void newEntityInLanguage(Editor &editor, const QString &languageFile)
{
    editor.window.LanguageFile = languageFile;
    editor.window.applyLanguageFile();
    editor.window.entityCommands()->menuNewPosotikiClick();
}

TModellerSimpleEntity &simpleEntity(Editor &editor)
{
    return static_cast<TModellerSimpleEntity &>(*editor.window.entityManager()->Entity);
}

// The entity's first property made EVENTUAL with one row a name.
void nameEventualProperty(TModellerSimpleEntity &entity, const QString &name,
                          const QList<const char *> &rows)
{
    TModProperty &property = *entity.Properties[0];
    PropertySettings settings = SettingsOf(entity, property);
    settings.name = name;
    settings.typeIndex = int(PropertyTypeList(entity).indexOf(entity.context().dataTypes.eventual()));
    QVERIFY(ApplyPropertySettings(entity, property, settings, QStringLiteral("."),
                                  EntityStateForgetter()));
    while (property.EventualRows->size() < size_t(rows.size()))
        QVERIFY(AddEventualRow(entity, property));
    for (qsizetype row = 0; row < rows.size(); ++row)
        (*property.EventualRows)[size_t(row)]->Name = QString::fromLatin1(rows[row]);
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_controls.isValid()); }

    void wizardCaptionsFit_data() { addWizardLanguageRows(); }
    void wizardCaptionsFit()
    {
        QFETCH(QString, language);
        ControlState state;
        state.application_language = language;
        Frmwiz wizard(state, m_controls.path());
        wizard.show();
        QCOMPARE(state.application_language, language);
        const QStringList misfits = wizardMisfits(wizard, state, language);
        QVERIFY2(misfits.isEmpty(), qPrintable(report(misfits)));
    }

    void optionsCaptionsFit_data() { addWizardLanguageRows(); }
    void optionsCaptionsFit()
    {
        QFETCH(QString, language);
        ControlState state;
        state.application_language = language;
        QWidget owner;
        RecordingCaptureMessages messages;
        OptionsDialog options(state, m_controls.path(), messages, &owner);
        QStringList misfits;
        ModalAnswers::onModal(QStringLiteral("options"), [&](QWidget &shown) {
            named<QSlider>(shown, "Slider1")->setValue(100);
            misfits = CaptionFit::misfitsIn(shown);
            keepScreenshot(shown, language + QStringLiteral("-options"));
            static_cast<QDialog &>(shown).reject();
        });
        options.openModal();
        QVERIFY(!state.QualityTextTemplate.isEmpty());
        QVERIFY2(misfits.isEmpty(), qPrintable(report(misfits)));
    }

    void messageCaptionsFit_data() { addWizardLanguageRows(); }
    void messageCaptionsFit()
    {
        QFETCH(QString, language);
        ControlState state;
        state.application_language = language;
        QWidget owner;
        QStringList misfits;
        for (const char *label : MessageLabels) {
            MessageForm form(&owner);
            ModalAnswers::onModal(QStringLiteral("Form1"), [&](QWidget &shown) {
                misfits += CaptionFit::misfitsIn(shown);
                static_cast<QDialog &>(shown).accept();
            });
            form.showMessage(label, state, m_controls.path());
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(report(misfits)));
    }

    void editorCaptionsFit_data() { addEditorLanguageRows(); }
    void editorCaptionsFit()
    {
        QFETCH(QString, languageFile);
        ProgramFolder folder;
        folder.copyFromBuild(languageFile);
        Editor editor(folder);
        newEntityInLanguage(editor, folder.path() + languageFile);
        for (int property = 0; property < 2; ++property)
            editor.window.entityManager()->Entity->AddProperty();
        editor.window.entityPanel()->RebuildPropertyLabels();
        const LanguageTexts &texts = editor.window.languageTexts();
        QStringList misfits = CaptionFit::misfitsIn(editor.window);
        // The menu bar with the standalone Language menu among its titles.
        QVERIFY(editor.window.findChild<QMenu *>(QStringLiteral("menuGlossa")));
        misfits += CaptionFit::menuBarMisfits(*editor.window.menuBar());

        editor.window.showPage(editor.c().TabSheetPropertyEdit);
        misfits += CaptionFit::misfitsIn(editor.window);
        folder.picture(QStringLiteral("pictures/red.jpg"));
        folder.picture(QStringLiteral("pictures/blue.jpg"), QSize(64, 48), QColor(40, 40, 200));
        answerNextFolderPicker(folder.path() + QStringLiteral("pictures"));
        QTest::mouseClick(editor.c().btnSelectImageDirectory, Qt::LeftButton);
        misfits += iconFolderLineMisfits(*editor.c().pnlIconPath, texts.text(96));
        QTRY_VERIFY_WITH_TIMEOUT(
            !editor.window.statesViews()->TimerTriggerRefreshKatastaseis().isActive(), 5000);
        editor.c().StatusBar1->showMessage(texts.text(104));
        keepScreenshot(editor.window, QFileInfo(languageFile).baseName() + QStringLiteral("-states"));
        const QStatusBar &status = *editor.c().StatusBar1;
        for (int key : StatusTextKeys) {
            const CaptionFit::Drawn drawn
                = CaptionFit::statusText(status, texts.text(key));
            if (!CaptionFit::fits(drawn))
                misfits.append(CaptionFit::describe(status, drawn));
        }
        misfits.removeDuplicates();
        QVERIFY2(misfits.isEmpty(), qPrintable(report(misfits)));
    }

    // The coverage line beside the overview's heading, with the counts of the largest
    // entity, on the states page of an entity with some pictures assigned.
    void coverageLineFits_data() { addEditorLanguageRows(); }
    void coverageLineFits()
    {
        QFETCH(QString, languageFile);
        ProgramFolder folder;
        folder.copyFromBuild(languageFile);
        Editor editor(folder);
        newEntityInLanguage(editor, folder.path() + languageFile);
        TModellerEntity &entity = *editor.window.entityManager()->Entity;
        entity.AddProperty();
        for (const auto &property : entity.Properties) {
            while (property->States.size() < 3)
                property->SplitState(0);
        }
        editor.window.entityPanel()->RebuildPropertyLabels();
        editor.window.btnKatastaseisOntotitasClick();
        StatesViews &views = *editor.window.statesViews();
        views.refreshOverview();
        const QString red = folder.picture(QStringLiteral("pictures/red.jpg"));
        const QString blue =
            folder.picture(QStringLiteral("pictures/blue.jpg"), QSize(64, 48), QColor(40, 40, 200));
        for (const OverviewCell cell : {OverviewCell{1, 1}, OverviewCell{2, 1}, OverviewCell{3, 2}})
            views.combinations().AssignIconToCombination(cell.column, cell.row, red);
        for (int column = 1; column <= 4; ++column)
            views.combinations().AssignIconToCombination(column, 3, blue);
        // No picture folder is chosen: the screenshot shows no path of the machine.
        editor.c().menuNextUncovered->trigger();
        QApplication::processEvents(); // the line follows the counts
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QLabel &line = *editor.c().lblCoverage;
        QCOMPARE(line.text(), views.coverageText(7, 15));
        keepScreenshot(editor.window,
                       QFileInfo(languageFile).baseName() + QStringLiteral("-coverage"));

        const int windowWidth = editor.window.width();
        line.setText(views.coverageText(MostCombinations, MostCombinations));
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QStringList misfits = CaptionFit::misfitsIn(editor.window);
        // The heading's row holds it at the window's width, inside the overview's part.
        QCOMPARE(editor.window.width(), windowWidth);
        if (line.geometry().right() >= line.parentWidget()->width())
            misfits.append(QStringLiteral("lblCoverage reaches past its row"));
        QVERIFY2(misfits.isEmpty(), qPrintable(report(misfits)));
    }

    // A logical entity built from New: an EVENTUAL property with its rows and a
    // DISCRETE one with named states, on the entity page and on the states page with
    // pictures given to some combinations.
    void logicalEntityPagesFit_data() { addEditorLanguageRows(); }
    void logicalEntityPagesFit()
    {
        QFETCH(QString, languageFile);
        ProgramFolder folder;
        folder.copyFromBuild(languageFile);
        Editor editor(folder);
        editor.window.LanguageFile = folder.path() + languageFile;
        editor.window.applyLanguageFile();
        editor.window.entityCommands()->menuNewLogicalClick();
        typeInto(editor.c().edtentityname, QStringLiteral("Traffic_light"));
        TModellerSimpleEntity &entity = simpleEntity(editor);
        nameEventualProperty(entity, QStringLiteral("Signal"), {"red", "amber", "green"});
        entity.AddProperty();
        TModProperty &weather = *entity.Properties[1];
        weather.Name = QStringLiteral("Weather");
        weather.States[0]->Name = QStringLiteral("clear");
        weather.AppendState()->Name = QStringLiteral("fog");
        weather.AppendState()->Name = QStringLiteral("rain");
        editor.window.entityPanel()->RebuildPropertyLabels();
        const QString base = QFileInfo(languageFile).baseName();
        QStringList misfits = CaptionFit::misfitsIn(editor.window);
        keepScreenshot(editor.window, base + QStringLiteral("-logical-entity"));

        editor.window.btnKatastaseisOntotitasClick();
        StatesViews &views = *editor.window.statesViews();
        views.refreshOverview();
        const QString red = folder.picture(QStringLiteral("pictures/red.jpg"));
        const QString green =
            folder.picture(QStringLiteral("pictures/green.jpg"), QSize(64, 48), QColor(40, 170, 60));
        // Columns of the rows "Signal", "Weather" and "Signal, Weather".
        views.combinations().AssignIconToCombination(1, 1, red);
        views.combinations().AssignIconToCombination(1, 3, red);
        views.combinations().AssignIconToCombination(3, 3, red);
        views.combinations().AssignIconToCombination(2, 3, green);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        misfits += CaptionFit::misfitsIn(editor.window);
        keepScreenshot(editor.window, base + QStringLiteral("-logical-states"));
        misfits.removeDuplicates();
        QVERIFY2(misfits.isEmpty(), qPrintable(report(misfits)));
    }

    // The editor's dialogs in the language: the property dialog as its command opens
    // it, the library and property-state dialogs with the window's texts.
    void editorDialogCaptionsFit_data() { addEditorLanguageRows(); }
    void editorDialogCaptionsFit()
    {
        QFETCH(QString, languageFile);
        ProgramFolder folder;
        folder.copyFromBuild(languageFile);
        Editor editor(folder);
        newEntityInLanguage(editor, folder.path() + languageFile);
        editor.window.entityManager()->Entity->AddProperty();
        editor.window.entityPanel()->RebuildPropertyLabels();

        QStringList misfits;
        QLabel *property = editor.window.entityPanel()->propertyLabels().at(0);
        QTest::mouseMove(property, QPoint(20, 9));
        bool propertyDialogShown = false;
        whenModalShown<TfrmIdiotita>([&](TfrmIdiotita &dialog) {
            propertyDialogShown = true;
            misfits += CaptionFit::misfitsIn(dialog);
        });
        QTest::mouseRelease(property, Qt::LeftButton, {}, QPoint(20, 9));
        QVERIFY(propertyDialogShown);

        const LanguageTexts &texts = editor.window.languageTexts();
        const LibraryDialogContext context{LibraryStore(folder.path()), texts,
                                           editor.window.LanguageFile, editor.messages,
                                           editor.link};
        TfrmOpenEntity open(context.store, texts);
        misfits += shownDialogMisfits(open);
        TfrmSaveEntity save(context);
        misfits += shownDialogMisfits(save, {save.cmbFileType});
        TfrmDiaxeirisiBibiothikis management(context);
        misfits += shownDialogMisfits(management);
        TfrmCreateLib creation(context);
        misfits += shownDialogMisfits(creation);
        TfrmEntityChangesWarning warning(texts);
        misfits += shownDialogMisfits(warning);
        TfrmKatastasiIdiotitasStartEnd range(editor.window.entityManager()->context());
        range.applyLanguage(texts);
        misfits += shownDialogMisfits(range);
        TfrmOnomaKatastasisIdiotitas stateName;
        stateName.applyLanguage(texts);
        misfits += shownDialogMisfits(stateName);
        QVERIFY2(misfits.isEmpty(), qPrintable(report(misfits)));
    }

private:
    StagedControlFolder m_controls;
};

QTEST_MAIN(TestTextFit)
#include "TestTextFit.moc"
