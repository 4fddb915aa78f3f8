/*
 * Joins the property-states grid, the entity-states overview and the combinations behind it to the
 * two timers and the hover hint. Changes of the entity restart the refresh timer; when it fires,
 * the overview is rebuilt from the entity between two status texts. Each change in the
 * combinations asks for a new coverage line, which is made later from the event loop. Pictures
 * travel both ways: one dropped on the overview is assigned to its combination, and the current
 * combination's icon is shown as thumbnails in the grid.
 */
#include "views/StatesViews.h"

#include "core/LanguageTexts.h"
#include "core/UserMessages.h"
#include "model/EntityManager.h"
#include "views/TfrmShowImageHint.h"
#include "views/Thumbnail.h"
#include "views/TmeKatastaseis.h"
#include "views/TmeOverviewKatastaseis.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>

#include <functional>

namespace {

// The hourglass while the overview is rebuilt; the normal cursor and the closing
// status text come back however the rebuild ends.
class BusyOverview
{
public:
    explicit BusyOverview(std::function<void()> finished) : m_finished(std::move(finished))
    {
        // Qt keeps override cursors on a stack, so this call needs exactly one
        // restoreOverrideCursor, made by the destructor.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyOverview()
    {
        QGuiApplication::restoreOverrideCursor();
        m_finished();
    }
    // A copy would restore the cursor and send the closing text a second time.
    BusyOverview(const BusyOverview &) = delete;
    BusyOverview &operator=(const BusyOverview &) = delete;

private:
    std::function<void()> m_finished;
};

} // namespace

StatesViews::StatesViews(TEntityManager &manager, const LanguageTexts &texts,
                         UserMessages &messages, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_texts(texts)
    , m_messages(messages)
    , m_combinations(manager, messages)
    , m_grid(new TmeKatastaseis(manager))
    , m_overview(new TmeOverviewKatastaseis(m_combinations))
    , m_hint(std::make_unique<TfrmShowImageHint>())
{
    // Single shot: a refresh runs once per start. The hint timer below repeats by default, so
    // TimerShowHintTimer stops it itself.
    m_refreshTimer.setInterval(RefreshDelayMs);
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &StatesViews::refreshOverview);
    m_hintTimer.setInterval(HintDelayMs);
    connect(&m_hintTimer, &QTimer::timeout, this, &StatesViews::TimerShowHintTimer);

    connect(m_grid, &TmeKatastaseis::clicked, this,
            [this] { emit statusText(m_texts.text(98)); });
    connect(m_overview, &TmeOverviewKatastaseis::OnOverviewMouseMove, this,
            &StatesViews::overviewMouseMove);
    connect(m_overview, &TmeOverviewKatastaseis::iconDropped, this,
            &StatesViews::assignDroppedIcon);
    // A hint that came due while the popup menu is open would appear over it.
    connect(m_overview->PopupMenuUsedKatastaseis(), &QMenu::aboutToShow, &m_hintTimer,
            &QTimer::stop);
    connect(m_overview->menuEpiskopisi(), &QAction::triggered, this,
            &StatesViews::menuEpiskopisiClick);
    // The counts are kept by the overview as it changes; the line follows every change.
    connect(&m_combinations, &OverviewCombinations::structureChanged, this,
            &StatesViews::coverageMayHaveChanged);
    connect(&m_combinations, &OverviewCombinations::contentChanged, this,
            &StatesViews::coverageMayHaveChanged);
    // Enter on the overview assigns the picture chosen for the marking in progress.
    m_overview->setChosenPicture(
        [this] { return m_grid->markMode() ? m_manager.CurrentPicture : QString(); });
    applyLanguage();
}

TmeKatastaseis *StatesViews::strgrKatastaseisOntotitas() const
{
    return m_grid;
}

TmeOverviewKatastaseis *StatesViews::meOverviewKatastaseis1() const
{
    return m_overview;
}

EntityStateForgetter StatesViews::entityStateForgetter()
{
    // The returned function holds this object, so it must not be called after the views are gone.
    return [this](std::span<const TModEntityKatastasi *const> entityStates) {
        m_combinations.ForgetEntityStates(entityStates);
    };
}

StatesViews::~StatesViews()
{
    // A widget already destroyed with its window has left its QPointer null, and deleting null
    // does nothing. The overview refers to m_combinations, so it goes here, before the members are
    // destroyed.
    delete m_grid.data();
    delete m_overview.data();
}

QString StatesViews::coverageText(qint64 covered, qint64 total) const
{
    const QLocale locale;
    // Both numbers are put in by one arg call, so nothing in the first can be taken for the
    // second's place marker. In an English locale 1234567 is written 1,234,567.
    return m_texts.text(210).arg(locale.toString(covered), locale.toString(total));
}

void StatesViews::coverageMayHaveChanged()
{
    if (m_coverageDue)
        return;
    m_coverageDue = true;
    // Queued, so the counts are read after the running change has finished; until then
    // m_coverageDue swallows further requests.
    QMetaObject::invokeMethod(this, &StatesViews::announceCoverage, Qt::QueuedConnection);
}

void StatesViews::announceCoverage()
{
    // Cleared before the signal, so a change made by a receiver can ask for another announcement.
    m_coverageDue = false;
    const QString coverage =
        coverageText(m_combinations.CoveredCombinations(), m_combinations.TotalCombinations());
    if (coverage == m_coverage)
        return;
    m_coverage = coverage;
    emit coverageChanged(coverage);
}

void StatesViews::applyLanguage()
{
    m_coverage.clear(); // the line is sent in the new language even where the counts stay
    coverageMayHaveChanged();
    m_overview->setHeaderTexts(m_texts.text(90), m_texts.text(91));
    // Screen readers name the two grids by the headings the main window shows above them.
    m_grid->setAccessibleName(m_texts.isApplied() ? m_texts.text(34)
                                                  : QStringLiteral("Καταστάσεις Ιδιοτήτων/Οντότητας"));
    m_overview->setAccessibleName(m_texts.isApplied() ? m_texts.text(37)
                                                      : QStringLiteral("Καταστάσεις Οντότητας"));
    // The menu keeps its built-in captions until a language file gives others.
    if (m_texts.isApplied()) {
        m_overview->menuEpiskopisi()->setText(m_texts.text(79));
        m_overview->N22()->setText(m_texts.text(80));
    }
}

void StatesViews::statesPageShown()
{
    emit statusText(m_texts.text(104));
    m_grid->SyncWithEntity();
}

void StatesViews::selectNextUncovered()
{
    // With a refresh still waiting, the combinations are older than the entity, and the search
    // could land on one that is out of date.
    if (m_refreshTimer.isActive())
        refreshOverview();
    const std::optional<OverviewCell> next =
        m_combinations.NextUncovered(m_combinations.CurrentCell());
    if (!next) {
        emit statusText(m_texts.text(212));
        return;
    }
    m_overview->selectCell(*next);
    m_overview->setFocus(Qt::ShortcutFocusReason);
}

// ---- refresh -------------------------------------------------------------------

void StatesViews::restartRefreshTimer()
{
    m_refreshTimer.stop();
    m_refreshTimer.start();
}

void StatesViews::stopRefreshTimer()
{
    m_refreshTimer.stop();
}

void StatesViews::refreshOverview()
{
    m_refreshTimer.stop();
    // Lives to the end of the function, so the closing text follows the redraw even if the rebuild
    // throws.
    const BusyOverview busy([this] { emit statusText(m_texts.text(105)); });
    emit statusText(m_texts.text(99));
    fillOverview();
    m_overview->redraw();
}

void StatesViews::fillOverview()
{
    m_grid->ClearMarks();
    m_combinations.RefreshFromEntity();
}

// ---- link, icons, menu ---------------------------------------------------------

void StatesViews::highlightStates(const StatePairs &pairs)
{
    m_combinations.HighlightStates(pairs);
}

void StatesViews::assignDroppedIcon(OverviewCell cell, const QString &file)
{
    // Sent first, while the entity is still unchanged. The grid is redrawn last, after the
    // assignment and the end of the marking.
    emit aboutToChangeEntity();
    emit choosePictureRequested(file);
    m_combinations.AssignIconToCombination(cell.column, cell.row, file);
    emit endMarkingRequested();
    m_grid->redraw();
}

void StatesViews::menuEpiskopisiClick()
{
    emit endMarkingRequested();
    ShowCurrentIcon();
}

QImage StatesViews::MakeThumbnail(const QString &file, qreal devicePixelRatio)
{
    const QImage picture(file);
    if (picture.isNull())
        return {};
    // Scaled in device pixels: at ratio 2 the image has 120 x 84 pixels, and setting the ratio
    // below makes it count as 60 x 42 again. The proportions of the file's picture are not kept.
    QImage thumbnail = picture
        .scaled(QSize(ThumbnailWidth, ThumbnailHeight) * devicePixelRatio, Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
    thumbnail.setDevicePixelRatio(devicePixelRatio);
    return thumbnail;
}

void StatesViews::ShowCurrentIcon()
{
    // The cells let go of their thumbnails first, because the assignment further down destroys the
    // entity state's previous one. It also leaves the grid empty when there is no icon to show.
    m_grid->ClearMarksAndThumbnails();
    const std::optional<TCombinedIdiotita> combination = m_combinations.CurrentCombination();
    TModEntityKatastasi *entityState = combination ? combination->EntityState() : nullptr;
    if (!entityState || combination->IconFile().isEmpty())
        return;
    const QImage thumbnail = MakeThumbnail(combination->IconFile(), m_grid->devicePixelRatioF());
    if (thumbnail.isNull()) {
        m_messages.error(tr("The picture %1 cannot be read.").arg(combination->IconFile()));
        return;
    }
    // The entity state owns the image; the grid's cells get only a plain pointer to it.
    entityState->Thumbnail = std::make_unique<ThumbnailImage>(thumbnail);
    // StateNumber is passed as the grid column, so 1 means the property's first state.
    // ShowThumbnail skips a pair that has no cell.
    for (const TCombinedCoordinates &coordinate : combination->Coordinates())
        m_grid->ShowThumbnail(m_manager.Entity->IndexOfProperty(coordinate.PropertyName),
                              coordinate.StateNumber, entityState->Thumbnail.get());
}

// ---- hover hint ----------------------------------------------------------------

void StatesViews::overviewMouseMove(const QString &vHint, const QString &vImageFileName,
                                    bool vShowHint, bool vNoTimer, int TargetX, int TargetY)
{
    const QPoint target(TargetX, TargetY);
    // Moves that report the same target change nothing; otherwise each of them would restart the
    // delay and hide a hint already shown.
    if (target == m_hintTarget)
        return;
    m_hint->hide();
    m_hintTimer.stop();
    m_hintText = vHint;
    m_hintImage = vImageFileName;
    m_hintTarget = target;
    if (vShowHint) {
        m_hintTimer.setInterval(vNoTimer ? HintAtOnceMs : HintDelayMs);
        m_hintTimer.start();
    }
}

void StatesViews::TimerShowHintTimer()
{
    // The timer repeats, so without this the hint would be shown again at every interval.
    m_hintTimer.stop();
    // A hint that comes due after the mouse has gone up past the overview would
    // cover the states grid; it is dropped.
    const QPoint cursor = QCursor::pos();
    if (cursor.y() < m_overview->mapToGlobal(QPoint(0, 0)).y())
        return;
    m_hint->showFor(QPoint(cursor.x(), cursor.y() - 4), m_hintImage, m_hintText);
    m_hint->Label2()->setText(m_texts.text(108));
}
