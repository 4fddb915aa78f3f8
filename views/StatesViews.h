#pragma once

#include "model/PropertyRemoval.h"
#include "views/OverviewCombinations.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <memory>

class LanguageTexts;
class TEntityManager;
class TfrmShowImageHint;
class TmeKatastaseis;
class TmeOverviewKatastaseis;
class UserMessages;

// The states views as the main window uses them: the property-states grid and the
// entity-states overview (for the main window to lay out), the overview's
// combinations, the refresh timer, the hover hint with its timer and balloon.
//
// Create it after the entity manager. It owns the two widgets and the hint window;
// the main window places the widgets in its layouts. Destroying the widgets with their
// window frees nothing twice, but the views must not be used after that. What belongs to the main window's icon panel is asked for by
// signal: choosePictureRequested and endMarkingRequested.
class StatesViews : public QObject
{
    Q_OBJECT

public:
    static constexpr int RefreshDelayMs = 1000;
    static constexpr int HintDelayMs = 500;
    static constexpr int HintAtOnceMs = 10;

    // The manager, texts and messages must outlive this object.
    StatesViews(TEntityManager &manager, const LanguageTexts &texts, UserMessages &messages,
                QObject *parent = nullptr);
    ~StatesViews() override;

    TmeKatastaseis *strgrKatastaseisOntotitas() const;
    TmeOverviewKatastaseis *meOverviewKatastaseis1() const;
    OverviewCombinations &combinations() { return m_combinations; }
    TfrmShowImageHint *frmShowImageHint() const { return m_hint.get(); }
    QTimer &TimerTriggerRefreshKatastaseis() { return m_refreshTimer; }
    QTimer &TimerShowHint() { return m_hintTimer; }
    // For the commands that remove entity states: lets the overview drop their coverings.
    EntityStateForgetter entityStateForgetter();
    // The coverage line (language text 210): how many of the overview's combinations
    // an entity state covers, with the locale's digit grouping.
    QString coverageText(qint64 covered, qint64 total) const;

    // A 60 x 42 picture with the file's picture stretched over it, at the resolution of
    // a screen with this device pixel ratio, so that it is sharp there; a null image
    // when the file cannot be read as a picture.
    static QImage MakeThumbnail(const QString &file, qreal devicePixelRatio = 1.0);

public slots:
    // The refresh: rebuilds the overview from the entity (hourglass, status texts
    // 99 then 105); TimerTriggerRefreshKatastaseis runs it one second after its start.
    void refreshOverview();
    // Stops and starts the refresh timer, so a burst of changes gives one refresh.
    void restartRefreshTimer();
    void stopRefreshTimer();
    // The modeller's request: selects and shows the combination of the pairs.
    void highlightStates(const StatePairs &pairs);
    // Shows the current combination's icon as thumbnails in the grid's cells.
    void ShowCurrentIcon();
    // The states page became the active page: status text 104 and SyncWithEntity.
    void statesPageShown();
    // Selects the next combination without an entity state after the overview's
    // current cell (wrapping round) and gives the overview the focus; with none
    // left, says so on the status line (text 212). A refresh still due runs first.
    void selectNextUncovered();
    // Re-reads the captions: overview headings (texts 90, 91) and, once a language
    // file has been applied, the overview menu's (79, 80).
    void applyLanguage();
    // The hint's reaction to a mouse move over the overview (also callable with
    // vNoTimer set, which shows the hint after 10 ms instead of 500 ms).
    void overviewMouseMove(const QString &vHint, const QString &vImageFileName, bool vShowHint,
                           bool vNoTimer, int TargetX, int TargetY);

signals:
    // A text for the status line.
    void statusText(const QString &text);
    // The coverage line changed (coverageText of the overview's counts); sent once the
    // event loop runs after the change, and after applyLanguage.
    void coverageChanged(const QString &text);
    // A dropped picture is about to change the entity.
    void aboutToChangeEntity();
    // The icon panel's ChoosePicture (file) and EndMarking.
    void choosePictureRequested(const QString &file);
    void endMarkingRequested();

private slots:
    void TimerShowHintTimer();
    void assignDroppedIcon(OverviewCell cell, const QString &file);
    void menuEpiskopisiClick();

private:
    void fillOverview();
    // A large refresh changes the counts once per entity state it places: the line is
    // made once, when the event loop next runs.
    void coverageMayHaveChanged();
    void announceCoverage();

    TEntityManager &m_manager;
    const LanguageTexts &m_texts;
    UserMessages &m_messages;
    OverviewCombinations m_combinations;
    QPointer<TmeKatastaseis> m_grid;
    QPointer<TmeOverviewKatastaseis> m_overview;
    std::unique_ptr<TfrmShowImageHint> m_hint;
    QTimer m_refreshTimer;
    QTimer m_hintTimer;

    // What the last mouse move over the overview asked to show.
    QString m_hintText;
    QString m_hintImage;
    QPoint m_hintTarget{-1, -1};
    QString m_coverage; // the coverage line last announced
    bool m_coverageDue = false;
};
