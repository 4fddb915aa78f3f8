/*
 * Keeps the entity card and the open entity in step, in both directions. Edits in the name and
 * description fields arrive through Qt signals and are copied into the entity, while focus, mouse
 * and resize events arrive through one event filter. The show methods fill the fields from the
 * entity, and as that fires the same signals, the order of their steps matters. Property labels
 * are rebuilt as a whole, and the window's SelectedProperty links the highlighted label to its
 * property.
 */
#include "shell/EntityPanel.h"

#include "core/UserMessages.h"
#include "model/EntityManager.h"
#include "shell/EditorConfig.h"
#include "shell/FileDialogs.h"
#include "shell/Tfrmeditor.h"
#include "views/ShownText.h"
#include "views/EntityCardLayout.h"
#include "views/GradientBox.h"
#include "views/GridPainting.h"
#include "views/StatesViews.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

constexpr int LabelWidth = 158;
constexpr int LabelHeight = 18;
// Dynamic property holding a label's index in Entity->Properties. A label without it would read as
// index 0, so it is set before the label joins m_labels.
const char *const PropertyIndex = "propertyIndex";

} // namespace

EntityPanel::EntityPanel(Tfrmeditor &window)
    : QObject(&window)
    , m_window(window)
    , m_pictureFolder(window.dataFolder() + EditorConfig::FileName, PickerFolder::PictureKey,
                      QStandardPaths::PicturesLocation, window.languageTexts(), window.messages())
{
    const EditorControls &c = window.controls();
    connect(c.edtentityname, &QLineEdit::textChanged, this, &EntityPanel::edtentitynameChange);
    connect(c.Memdescription, &QPlainTextEdit::textChanged, this, &EntityPanel::MemdescriptionChange);
    connect(c.Label2, &PicturePrompt::activated, this, &EntityPanel::Label2Click);
    for (QObject *watched : watchedControls())
        watched->installEventFilter(this);
    // Lays the card out once by hand, without waiting for the first resize event.
    pnlNewEntityResize();
}

// Installing and removing the filter share this list, so the two cannot drift apart. The property
// labels come and go and are handled apart.
QObjectList EntityPanel::watchedControls() const
{
    const EditorControls &c = m_window.controls();
    return {c.pnlNewEntity, c.edtentityname, c.Memdescription};
}

// Belongs before the controls are destroyed, because eventFilter reads them for every event it
// receives.
void EntityPanel::stopWatchingControls()
{
    for (QObject *watched : watchedControls())
        watched->removeEventFilter(this);
    for (QLabel *label : std::as_const(m_labels))
        label->removeEventFilter(this);
}

bool EntityPanel::eventFilter(QObject *watched, QEvent *event)
{
    const EditorControls &c = m_window.controls();
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == c.pnlNewEntity)
            pnlNewEntityResize();
        break;
    case QEvent::FocusIn:
        if (watched == c.edtentityname || watched == c.Memdescription)
            removePromptOnEntry(static_cast<QWidget *>(watched));
        break;
    case QEvent::MouseButtonRelease:
        // The cast gives null for anything but a label, and null is not in m_labels, so the other
        // watched controls drop out here.
        if (auto *label = qobject_cast<QLabel *>(watched); m_labels.contains(label)
                 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            lblIdiotitaMouseUp(label);
        break;
    case QEvent::MouseMove:
    case QEvent::Enter:
        if (auto *label = qobject_cast<QLabel *>(watched); m_labels.contains(label))
            lblIdiotitaMouseMove(label);
        break;
    default:
        break;
    }
    // The base class returns false, so the panel only listens and each event still reaches its
    // widget.
    return QObject::eventFilter(watched, event);
}

void EntityPanel::pnlNewEntityResize()
{
    const EditorControls &c = m_window.controls();
    c.pb1->setGeometry(c.pnlNewEntity->rect());
    c.pnlEntity->move(EntityCardLayout::CentredPosition(c.pnlNewEntity->size(), c.pnlEntity->size()));
}

// ---- name, description, picture -------------------------------------------------

void EntityPanel::edtentitynameChange()
{
    TEntityManager *manager = m_window.entityManager();
    if (!manager || !manager->Entity)
        return;
    // aboutToEdit() comes before the entity changes and recordEdit() after it; the description and
    // picture edits keep the same order.
    m_window.aboutToEdit();
    manager->Entity->Name = m_window.controls().edtentityname->text();
    m_window.rebuildWindowTitle();
    manager->Modified = true;
    m_window.recordEdit(EditStep::Name);
}

void EntityPanel::MemdescriptionChange()
{
    TEntityManager *manager = m_window.entityManager();
    // A cut description is only part of the entity's text; copying it back would lose the rest.
    if (!manager || !manager->Entity || m_descriptionCut)
        return;
    m_window.aboutToEdit();
    manager->Entity->Description = m_window.controls().Memdescription->toPlainText();
    manager->Modified = true;
    m_window.recordEdit(EditStep::Description);
}

void EntityPanel::removePromptOnEntry(QWidget *field)
{
    TEntityManager *manager = m_window.entityManager();
    if (!manager || !manager->Entity)
        return;
    // Only the field's own prompt goes, quietly, as it is no edit; the user's text
    // stays, brackets and all ("Speed [km/h]"). The name field shows a prompt whenever
    // it differs from the name, which every edit copies into the entity.
    const EditorControls &c = m_window.controls();
    // Example: a new entity has an empty name while the field shows the prompt, so entering clears
    // it. Once "Car" is typed, field and name are both "Car" and the text stays.
    if (field == c.edtentityname && c.edtentityname->text() != manager->Entity->Name) {
        const QSignalBlocker quiet(c.edtentityname);
        c.edtentityname->clear();
    } else if (field == c.Memdescription && !m_descriptionPrompt.isEmpty()
               && c.Memdescription->toPlainText() == m_descriptionPrompt) {
        const QSignalBlocker quiet(c.Memdescription);
        c.Memdescription->clear();
        m_window.aboutToEdit();
        // Unlike the name prompt, this one was copied into the entity by MemdescriptionChange when
        // it was shown. With the signals blocked, clearing the field does not reach the entity, so
        // the description is emptied here.
        manager->Entity->Description.clear();
    }
}

void EntityPanel::Label2Click()
{
    TEntityManager *manager = m_window.entityManager();
    if (!manager || !manager->Entity)
        return;
    const QString file = m_window.fileDialogs().openPicture(
        &m_window, m_window.languageTexts().text(206), m_pictureFolder.startFolder());
    if (file.isEmpty())
        return;
    // The folder was used even when the file turns out no picture: its neighbours may be.
    m_pictureFolder.remember(QFileInfo(file).absolutePath());
    // Loaded before anything is changed, so an unreadable file leaves both the card and the entity
    // as they were.
    const QPixmap picture(file);
    if (picture.isNull()) {
        // The card would stay blank while the entity names a file no one can show.
        m_window.messages().error(tr("The file %1 is not a picture that can be shown.").arg(file));
        return;
    }
    showEntityPicture(file, picture);
    m_window.aboutToEdit();
    manager->Entity->IconFile = file;
    manager->Modified = true;
    m_window.controls().Label2->clear();
    m_window.recordEdit(EditStep::Picture);
}

void EntityPanel::showEntityPicture(const QString &file, const QPixmap &picture)
{
    const EditorControls &c = m_window.controls();
    // Scaling keeps the proportions: a 400 by 200 picture in a 100 by 100 label becomes 100 by 50.
    // A null picture empties the label, so the previous entity's picture does not linger.
    c.imgEntity->setPixmap(picture.isNull() ? QPixmap()
                                            : picture.scaled(c.imgEntity->size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
    c.imgEntity->setAlignment(Qt::AlignCenter);
    c.imgEntity->setToolTip(file);
    // The prompt lies over the picture and takes its clicks, so it carries the hint too.
    c.Label2->setToolTip(file);
    c.imgEntity->show();
}

void EntityPanel::showNewEntity()
{
    const EditorControls &c = m_window.controls();
    const LanguageTexts &texts = m_window.languageTexts();
    c.edtentityname->setText(texts.text(102));
    // setText() has just run edtentitynameChange, which stored the prompt as the name. Clearing it
    // afterwards keeps the prompt out of the entity and creates the difference by which
    // removePromptOnEntry knows it.
    m_window.entityManager()->Entity->Name.clear();
    c.Label2->setText(m_window.iconPrompt());
    c.Label2->setToolTip(QString());
    m_descriptionPrompt = texts.text(103);
    showDescription(m_descriptionPrompt);
    c.imgEntity->hide();
}

// Filling the fields runs the change handlers, which mark the entity as modified; a caller that
// shows an untouched entity has to reset Modified afterwards.
void EntityPanel::showLoadedEntity()
{
    const EditorControls &c = m_window.controls();
    const TModellerEntity &entity = *m_window.entityManager()->Entity;
    // A copy is needed: showDescription takes a reference and clears the field first, which makes
    // MemdescriptionChange empty entity.Description. Passing that member directly would leave
    // nothing to show.
    const QString description = entity.Description;
    c.edtentityname->setText(entity.Name);
    c.Label2->clear();
    if (QFileInfo::exists(entity.IconFile))
        showEntityPicture(entity.IconFile, QPixmap(entity.IconFile));
    else
        c.imgEntity->setPixmap(QPixmap());
    // Set again for the case of a missing file, where showEntityPicture is not called: the hint
    // still names the path the entity holds.
    c.imgEntity->setToolTip(entity.IconFile);
    c.Label2->setToolTip(entity.IconFile);
    c.imgEntity->show();
    showDescription(description);
}

void EntityPanel::showDescription(const QString &description)
{
    QPlainTextEdit *field = m_window.controls().Memdescription;
    const bool cut = IsShownCut(description);
    // Set first: the field's changes reach the entity only while it shows it whole.
    m_descriptionCut = cut;
    // Typing into a cut text could not be stored, so the field is locked until a whole description
    // is shown.
    field->setReadOnly(cut);
    field->clear();
    field->setPlainText(ShownText(description));
}

// Replaces prompts by what the entity already has; an empty name or picture path leaves its prompt
// standing.
void EntityPanel::keepOwnNameAndPicture()
{
    const EditorControls &c = m_window.controls();
    const TModellerEntity &entity = *m_window.entityManager()->Entity;
    if (!entity.Name.isEmpty())
        c.edtentityname->setText(entity.Name);
    if (!entity.IconFile.isEmpty())
        c.Label2->clear();
}

// ---- property labels -------------------------------------------------------------

void EntityPanel::RebuildPropertyLabels()
{
    const EditorControls &c = m_window.controls();
    TEntityManager &manager = *m_window.entityManager();
    // Without an entity the count is 0: the old labels go and none are made.
    const int count = manager.Entity ? int(manager.Entity->Properties.size()) : 0;
    c.pnlIdiotites->setFixedHeight(EntityCardLayout::PropertyLabelsHeight(count));
    c.pnlEntity->setFixedHeight(EntityCardLayout::CardHeight(count));

    // A label's release can end here through the property dialog: the old labels go
    // once their events are done.
    for (QLabel *old : std::as_const(m_labels)) {
        // The label lives on until the event loop deletes it, so it is cut off from the filter
        // now.
        old->removeEventFilter(this);
        old->hide();
        old->deleteLater();
    }
    m_labels.clear();
    for (int i = 0; i < count; ++i) {
        auto *label = new QLabel(manager.Entity->Properties[size_t(i)]->Name, c.pnlIdiotites);
        label->setObjectName(QStringLiteral("lblIdiotita%1").arg(i));
        label->setGeometry(0, EntityCardLayout::LabelRowHeight * i + 1, LabelWidth, LabelHeight);
        label->setCursor(Qt::PointingHandCursor);
        // The highlight is the palette's window colour, which a label paints only when it fills
        // its background.
        label->setAutoFillBackground(true);
        // Without tracking, Qt sends move events only while a button is held, and hovering would
        // not move the highlight.
        label->setMouseTracking(true);
        label->setProperty(PropertyIndex, i);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(label, &QLabel::customContextMenuRequested, label, [label, &c](const QPoint &at) {
            c.PopupMenu1->popup(label->mapToGlobal(at));
        });
        label->installEventFilter(this);
        setLabelColor(label, i == m_window.SelectedProperty ? SelectedLabelColor : PropertyLabelColor);
        label->show();
        m_labels.append(label);
    }
    // The card's height has changed but the panel around it has not, so no resize event would
    // centre it again.
    pnlNewEntityResize();

    StatesViews &views = *m_window.statesViews();
    // Stopped first, so that a refresh still pending does not run for an entity without states.
    views.stopRefreshTimer();
    if (withStates(manager.Entity.get()))
        views.restartRefreshTimer();
}

void EntityPanel::lblIdiotitaMouseMove(QLabel *label)
{
    if (isSelected(label))
        return;
    // There may be no such label, for instance when the selected index is beyond the rebuilt list.
    if (QLabel *previous = labelOf(m_window.SelectedProperty))
        setLabelColor(previous, PropertyLabelColor);
    m_window.SelectedProperty = label->property(PropertyIndex).toInt();
    setLabelColor(label, SelectedLabelColor);
}

void EntityPanel::lblIdiotitaMouseUp(QLabel *label)
{
    // Selects first, so that whoever answers the signal finds this label's property in
    // SelectedProperty.
    lblIdiotitaMouseMove(label);
    emit editPropertyRequested();
}

QLabel *EntityPanel::labelOf(int property) const
{
    for (QLabel *label : m_labels) {
        if (label->property(PropertyIndex).toInt() == property)
            return label;
    }
    return nullptr;
}

void EntityPanel::setLabelColor(QLabel *label, quint32 color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colorOf(color));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

// The colour itself is the record of selection, so the two label colours must differ and be set
// through setLabelColor.
bool EntityPanel::isSelected(const QLabel *label)
{
    return label->palette().color(QPalette::Window) == colorOf(SelectedLabelColor);
}
