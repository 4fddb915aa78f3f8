/*
 * Edits the settings of one property in a dialog that is built in code. LoadProperty copies the
 * settings into the fields, some of them hidden, and OK gathers them again and hands them to
 * ApplyPropertySettings; the dialog closes only if that succeeds. A logical entity gets a table of
 * eventual rows in place of the range, unit and state fields, shown for the first type in the
 * list. Changes in that table are written straight into the property's rows and do not pass
 * through the gathered settings, so m_eventualRowsChanged records them.
 */
#include "views/TfrmIdiotita.h"

#include "core/LanguageTexts.h"
#include "core/NamedObject.h"
#include "model/DataType.h"
#include "model/Entity.h"
#include "model/GeneralProcedures.h"
#include "model/ModelContext.h"
#include "views/GridPainting.h"
#include "views/ShownText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The values are the table's column indexes. EventualColumnCount stays last, since it sizes the
// width table and the grid; a new column goes before it and needs a width.
enum EventualColumn { ColourColumn, NameColumn, ValueColumn, EventualColumnCount };
constexpr int EventualColumnWidths[EventualColumnCount] = {64, 223, 64};
constexpr int ColourRole = Qt::UserRole;
constexpr int NumberFieldWidth = 90;
constexpr int DescriptionHeight = 66;

// Column 0 shows the row's colour in a rectangle inset by 2 pixels; the name and
// value cells hand every keystroke to the table, which writes it into the row.
class EventualCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (index.column() != ColourColumn) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // An outline drawn with a one-pixel pen reaches one pixel further than the rectangle's
        // size, hence 3 on the right and bottom. In a cell 64 wide the rectangle is 59 wide and
        // covers pixels 2 to 61, leaving 2 free on either side.
        const QRect rectangle = option.rect.adjusted(2, 2, -3, -3);
        // The view paints its other cells with the same painter, so pen and brush are put back
        // afterwards.
        painter->save();
        painter->setPen(Qt::black);
        painter->setBrush(index.data(ColourRole).value<QColor>());
        painter->drawRect(rectangle);
        painter->restore();
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            // createEditor is const but commitData is a non-const signal, so the cast is needed to
            // emit it.
            auto *self = const_cast<EventualCellDelegate *>(this);
            // commitData makes the view store the text in the item, which raises cellChanged and
            // so reaches eventualCellChanged. OK therefore finds the last keystroke in the row
            // even with the editor still open. textEdited reports only the user's typing, not the
            // text the view puts into the editor.
            QObject::connect(line, &QLineEdit::textEdited, self,
                             [self, line] { emit self->commitData(line); });
        }
        return editor;
    }
};

QLineEdit *numberField(const char *name)
{
    // Made without a parent; the layout it is added to gives it to its panel.
    auto *field = named(new QLineEdit, name);
    field->setFixedWidth(NumberFieldWidth);
    return field;
}

} // namespace

TfrmIdiotita::TfrmIdiotita(TModellerSimpleEntity &entity, EntityStateForgetter forget,
                           QWidget *parent)
    : CentredDialog(QSize(ClientWidth, ClientHeight), Border::Dialog, parent)
    , m_entity(entity)
    , m_forget(std::move(forget))
    , m_logical(kindOf(entity) == EntityKind::Logical)
{
    setObjectName(QStringLiteral("frmIdiotita"));
    setWindowTitle(QStringLiteral("Διαχείριση Ιδιότητας"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The labels come first because the builders below fetch them by number. They start as
    // children of the dialog and move to a panel when its layout takes them.
    for (int number = 1; number <= 10; ++number)
        m_labels << named(new QLabel(this), qPrintable(QStringLiteral("Label%1").arg(number)));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(8);
    auto *top = new QGridLayout;
    top->setHorizontalSpacing(10);
    buildNameTypeAndDescription(top);
    layout->addLayout(top);
    layout->addWidget(buildNormalEntityPanel());
    layout->addWidget(buildEventualPanel());
    buildHiddenSettings();
    layout->addStretch();
    m_button3 = named(new QPushButton(QStringLiteral("Εντάξει"), this), "Button3");
    m_button2 = named(new QPushButton(QStringLiteral("Ακύρωση"), this), "Button2");
    layout->addLayout(newDialogFoot(this, {m_button3, m_button2}));

    m_colorDialog1 = named(new QColorDialog(this), "ColorDialog1");
    m_colorDialog1->setOption(QColorDialog::DontUseNativeDialog);

    connect(m_button3, &QPushButton::clicked, this, &TfrmIdiotita::Button3Click);
    connect(m_button2, &QPushButton::clicked, this, &TfrmIdiotita::reject);
    // Connected before the list is filled: the first entry added moves the index from -1 to 0 and
    // calls the slot, so the eventual panel must exist by then.
    connect(m_cmbEntityType, &QComboBox::currentIndexChanged, this,
            &TfrmIdiotita::cmbEntityTypeChange);

    fillTypeList();
    m_pnlNormalentity->setVisible(!m_logical);
    // For a logical entity, filling the list has just switched this panel on; it stays hidden
    // until LoadProperty decides.
    m_pnlEventual->hide();
    alignLabels();
    nameFieldsByLabels();
}

// Screen readers speak each field by the label beside it; the eventual table by the
// label of the states.
void TfrmIdiotita::nameFieldsByLabels()
{
    // Pairs of label number and field. Label 4 is only the heading of the min and max fields and
    // has no field of its own. The fields must have been built before this runs.
    const std::pair<int, QWidget *> buddies[] = {
        {1, m_edtName}, {2, m_cmbEntityType}, {3, m_memoEntityDescription}, {7, m_edtMinVal},
        {8, m_edtMaxVal}, {5, m_edtDefaultVal}, {9, m_edtMonadaMetrisis}, {10, m_edtKatastaseis}};
    for (const auto &[label, field] : buddies)
        Label(label)->setBuddy(field);
    // The accessible name is a copy of the label's text without its colon, so it has to be set
    // again whenever the label changes; applyLanguage does so.
    m_strgrEventual->setAccessibleName(Label(10)->text().remove(u':').trimmed());
}

TfrmIdiotita::~TfrmIdiotita() = default;

void TfrmIdiotita::buildNameTypeAndDescription(QGridLayout *grid)
{
    Label(1)->setText(QStringLiteral("Όνομα Ιδιότητας:"));
    Label(2)->setText(QStringLiteral("Τύπος:"));
    Label(3)->setText(QStringLiteral("Περιγραφή:"));
    m_edtName = named(new QLineEdit(this), "edtName");
    m_cmbEntityType = named(new QComboBox(this), "cmbEntityType");
    m_cmbEntityType->setEditable(false);
    m_cmbEntityType->setMinimumWidth(160);
    m_memoEntityDescription = named(new QPlainTextEdit(this), "memoEntityDescription");
    m_memoEntityDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memoEntityDescription->setFixedHeight(DescriptionHeight);
    // Tab goes on to the next field, so the dialog can be filled in by keyboard alone.
    m_memoEntityDescription->setTabChangesFocus(true);
    // A word wider than the field is broken anywhere rather than laid out at length.
    m_memoEntityDescription->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    grid->addWidget(Label(1), 0, 0);
    grid->addWidget(m_edtName, 0, 1);
    grid->addWidget(Label(2), 1, 0);
    grid->addWidget(m_cmbEntityType, 1, 1, Qt::AlignLeft);
    grid->addWidget(Label(3), 2, 0, Qt::AlignTop);
    grid->addWidget(m_memoEntityDescription, 2, 1);
    // The label is aligned to the top of a taller field; the margin lowers its text by 3 pixels.
    Label(3)->setContentsMargins(0, 3, 0, 0);
}

QWidget *TfrmIdiotita::buildNormalEntityPanel()
{
    m_pnlNormalentity = named(new QWidget(this), "pnlNormalentity");
    Label(4)->setText(QStringLiteral("Πεδίο τιμών:"));
    Label(5)->setText(QStringLiteral("Αρχική τιμή:"));
    Label(7)->setText(QStringLiteral("min:"));
    Label(8)->setText(QStringLiteral("max:"));
    Label(9)->setText(QStringLiteral("Μονάδα μέτρησης:"));
    Label(10)->setText(QStringLiteral("Καταστάσεις:"));
    m_edtMinVal = numberField("edtMinVal");
    m_edtMaxVal = numberField("edtMaxVal");
    m_edtDefaultVal = numberField("edtDefaultVal");
    m_edtMonadaMetrisis = named(new QLineEdit, "edtMonadaMetrisis");
    m_edtMonadaMetrisis->setFixedWidth(2 * NumberFieldWidth);
    m_edtKatastaseis = numberField("edtKatastaseis");
    // The count reads 1 until LoadProperty writes the property's own.
    m_edtKatastaseis->setText(QStringLiteral("1"));

    auto *range = new QHBoxLayout;
    range->setSpacing(6);
    range->addWidget(Label(7));
    range->addWidget(m_edtMinVal);
    range->addSpacing(10);
    range->addWidget(Label(8));
    range->addWidget(m_edtMaxVal);
    range->addStretch();

    // Adding the labels to this layout, directly or through the range row, makes them children of
    // the panel. Hiding the panel for a logical entity thus hides them along with the fields.
    auto *grid = new QGridLayout(m_pnlNormalentity);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->addWidget(Label(4), 0, 0);
    grid->addLayout(range, 0, 1);
    grid->addWidget(Label(5), 1, 0);
    grid->addWidget(m_edtDefaultVal, 1, 1, Qt::AlignLeft);
    grid->addWidget(Label(9), 2, 0);
    grid->addWidget(m_edtMonadaMetrisis, 2, 1, Qt::AlignLeft);
    grid->addWidget(Label(10), 3, 0);
    grid->addWidget(m_edtKatastaseis, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    return m_pnlNormalentity;
}

QWidget *TfrmIdiotita::buildEventualPanel()
{
    m_pnlEventual = named(new QWidget(this), "pnlEventual");
    m_strgrEventual = named(new QTableWidget(0, EventualColumnCount, m_pnlEventual), "strgrEventual");
    m_strgrEventual->setItemDelegate(new EventualCellDelegate(m_strgrEventual));
    m_strgrEventual->verticalHeader()->hide();
    m_strgrEventual->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_strgrEventual->verticalHeader()->setMinimumSectionSize(EventualRowHeight);
    m_strgrEventual->verticalHeader()->setDefaultSectionSize(EventualRowHeight);
    QHeaderView *header = m_strgrEventual->horizontalHeader();
    header->setFixedHeight(EventualRowHeight + 2);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    // The table is made exactly as wide as its parts, since its horizontal scroll bar is off: the
    // columns take 64 + 223 + 64 = 351 pixels, and the two frame edges and the vertical scroll bar
    // come on top.
    int tableWidth = 2 * m_strgrEventual->frameWidth();
    for (int column = 0; column < EventualColumnCount; ++column) {
        m_strgrEventual->setColumnWidth(column, EventualColumnWidths[column]);
        tableWidth += EventualColumnWidths[column];
    }
    // Room for the scroll bar, so that a long table never hides the value column.
    m_strgrEventual->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_strgrEventual->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableWidth += m_strgrEventual->verticalScrollBar()->sizeHint().width();
    m_strgrEventual->setFixedWidth(tableWidth);
    // A name or value cell opens its editor as soon as it becomes current. Colour cells do not,
    // because their items lack the editable flag.
    m_strgrEventual->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_strgrEventual->setSelectionMode(QAbstractItemView::SingleSelection);
    m_strgrEventual->setTabKeyNavigation(true);
    const LanguageTexts &texts = m_entity.context().texts;
    m_strgrEventual->setHorizontalHeaderLabels({texts.text(136), texts.text(137), texts.text(138)});

    m_btnAddEventual = named(new QPushButton(QStringLiteral("+"), m_pnlEventual), "btnAddEventual");
    m_button4 = named(new QPushButton(QStringLiteral("-"), m_pnlEventual), "Button4");
    for (QPushButton *button : {m_btnAddEventual, m_button4})
        button->setFixedSize(25, 25);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_btnAddEventual);
    buttons->addWidget(m_button4);
    buttons->addStretch();

    auto *layout = new QHBoxLayout(m_pnlEventual);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_strgrEventual);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(m_strgrEventual, &QTableWidget::cellChanged, this, &TfrmIdiotita::eventualCellChanged);
    // The signal also carries the previous row and column, which the lambda leaves out.
    connect(m_strgrEventual, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { eventualCurrentCellChanged(row, column); });
    connect(m_strgrEventual, &QTableWidget::cellPressed, this, &TfrmIdiotita::eventualCellPressed);
    connect(m_btnAddEventual, &QPushButton::clicked, this, &TfrmIdiotita::btnAddEventualClick);
    connect(m_button4, &QPushButton::clicked, this, &TfrmIdiotita::Button4Click);
    return m_pnlEventual;
}

// Visible, constant, constant value and calculated pass through the dialog unseen.
void TfrmIdiotita::buildHiddenSettings()
{
    // These controls are never shown, but they must exist: LoadProperty stores the values in them
    // and settingsFromFields reads them back, so OK returns them as they came.
    m_groupBox1 = named(new QGroupBox(QStringLiteral("Χαρακτηριστικά:"), this), "GroupBox1");
    m_rdbUserDefined = named(new QRadioButton(QStringLiteral("Οριζόμενη από χρήστη"), m_groupBox1),
                             "rdbUserDefined");
    m_rdbCalculated = named(new QRadioButton(QStringLiteral("Υπολογιζόμενη"), m_groupBox1),
                            "rdbCalculated");
    m_rdbUserDefined->setChecked(true);
    m_ckbConstant = named(new QCheckBox(QStringLiteral("Σταθερή"), m_groupBox1), "ckbConstant");
    // Label 6 was made as a child of the dialog; under the group box it is hidden together with
    // it.
    Label(6)->setParent(m_groupBox1);
    Label(6)->setText(QStringLiteral("Τιμή:"));
    m_edtConstantVal = named(new QLineEdit(m_groupBox1), "edtConstantVal");
    named(new QLabel(QStringLiteral("Χειριστηρια"), m_groupBox1), "pnlCalculatedControls");
    m_groupBox1->hide();

    m_rgVisibility = named(new QGroupBox(QStringLiteral("Ορατότητα:"), this), "rgVisibility");
    m_visibleYes = new QRadioButton(QStringLiteral("Ναι"), m_rgVisibility);
    m_visibleNo = new QRadioButton(QStringLiteral("Όχι"), m_rgVisibility);
    auto *columns = new QHBoxLayout(m_rgVisibility);
    columns->addWidget(m_visibleYes);
    columns->addWidget(m_visibleNo);
    m_visibleYes->setChecked(true);
    m_rgVisibility->hide();
}

QLabel *TfrmIdiotita::Label(int number) const
{
    // Numbers run from 1 to 10 and the list from 0, so Label(1) is entry 0. A number outside that
    // range is a programming error.
    return m_labels.at(number - 1);
}

void TfrmIdiotita::fillTypeList()
{
    // The position in the box is what the settings carry as typeIndex, so the entries must keep
    // the order of PropertyTypeList and must not be sorted.
    for (const TModDataType *type : PropertyTypeList(m_entity))
        m_cmbEntityType->addItem(type->DisplayName);
}

void TfrmIdiotita::showDescription(const QString &description)
{
    // settingsFromFields relies on this flag to tell a cut text from a whole one, so it is set
    // together with the field. A description of 16385 characters is shown as its first 16384 and
    // an ellipsis, and cannot be edited.
    m_descriptionCut = IsShownCut(description);
    m_memoEntityDescription->setReadOnly(m_descriptionCut);
    m_memoEntityDescription->setPlainText(ShownText(description));
}

void TfrmIdiotita::LoadProperty(TModProperty &property)
{
    // Only the address is kept: the property must stay alive while the dialog is used, because the
    // table edits it and OK writes to it.
    m_property = &property;
    const PropertySettings settings = SettingsOf(m_entity, property);
    m_edtName->setText(settings.name);
    showDescription(settings.description);
    m_edtMinVal->setText(settings.minValue);
    m_edtMaxVal->setText(settings.maxValue);
    m_edtDefaultVal->setText(settings.initValue);
    if (!settings.unit.isEmpty())
        m_edtMonadaMetrisis->setText(settings.unit);
    // Sends currentIndexChanged only when the index differs from the present one.
    m_cmbEntityType->setCurrentIndex(settings.typeIndex);
    (settings.visible ? m_visibleYes : m_visibleNo)->setChecked(true);
    // The hidden controls must be loaded as well, or OK would replace the property's values with
    // the ones they were built with.
    m_ckbConstant->setChecked(settings.constant);
    m_edtConstantVal->setText(settings.constantValue);
    (settings.calculated ? m_rdbCalculated : m_rdbUserDefined)->setChecked(true);
    if (m_logical) {
        m_pnlNormalentity->hide();
        // Called directly because the type may already have been the current one, in which case no
        // signal has chosen the panel.
        showEventualPanelForType();
        fillEventualTable();
    }
    m_edtKatastaseis->setText(settings.stateCount);
}

void TfrmIdiotita::applyLanguage(const LanguageTexts &texts)
{
    // Until a language file is applied, the captions given by the builders stay.
    if (!texts.isApplied())
        return;
    m_button3->setText(texts.text(112));
    m_button2->setText(texts.text(113));
    // Pairs of label number and text number. Labels 6, 7 and 8 are not among them and keep their
    // built-in text.
    const int labelKeys[][2] = {{1, 150}, {2, 151}, {3, 152}, {4, 153}, {5, 154}, {9, 155}, {10, 156}};
    for (const auto &[label, key] : labelKeys)
        Label(label)->setText(texts.text(key));
    setWindowTitle(texts.text(157));
    // New texts have new widths, and the table's accessible name is a copy of one of them, so both
    // steps are repeated.
    alignLabels();
    nameFieldsByLabels();
}

void TfrmIdiotita::alignLabels()
{
    alignLabelWidths({Label(1), Label(2), Label(3), Label(4), Label(5), Label(9), Label(10)});
}

void TfrmIdiotita::cmbEntityTypeChange()
{
    if (m_logical)
        showEventualPanelForType();
}

void TfrmIdiotita::showEventualPanelForType()
{
    // Only the first entry of the type list goes with eventual rows; at index 1 or above, or -1
    // for no type, the panel is hidden.
    m_pnlEventual->setVisible(m_cmbEntityType->currentIndex() == 0);
}

// ---- eventual rows -------------------------------------------------------------

void TfrmIdiotita::fillEventualTable()
{
    // Each item set below raises cellChanged. Without this flag eventualCellChanged would write
    // the cells back into the rows and report a change the user did not make.
    m_filling = true;
    // With no property, or one without eventual rows, the count is 0 and the table is emptied.
    const TModEventualRows *rows = m_property ? m_property->EventualRows.get() : nullptr;
    const int count = rows ? int(rows->size()) : 0;
    m_strgrEventual->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const TModEventualProperty &eventual = *rows->at(size_t(row));
        auto *colour = new QTableWidgetItem;
        // Enabled only: the cell can be pressed, which opens the colour dialog, but neither
        // selected nor edited.
        colour->setFlags(Qt::ItemIsEnabled);
        colour->setData(ColourRole, colorOf(eventual.Color));
        m_strgrEventual->setItem(row, ColourColumn, colour);
        m_strgrEventual->setItem(row, NameColumn, new QTableWidgetItem(eventual.Name));
        m_strgrEventual->setItem(row, ValueColumn, new QTableWidgetItem(eventual.InitValue));
    }
    m_filling = false;
}

void TfrmIdiotita::eventualCellChanged(int row, int column)
{
    // Passes only edits made by the user, and only when there is a list of rows to receive them.
    if (m_filling || !m_property || !m_property->EventualRows)
        return;
    TModEventualRows &rows = *m_property->EventualRows;
    if (row < 0 || row >= int(rows.size()))
        return;
    const QString text = m_strgrEventual->item(row, column)->text();
    // The text goes into the property's row at once, with each keystroke, since the delegate
    // commits while typing. A change in the colour column ends in the last branch and does not
    // count as an edit.
    if (column == NameColumn)
        rows[size_t(row)]->Name = text;
    else if (column == ValueColumn)
        rows[size_t(row)]->InitValue = text;
    else
        return;
    m_eventualRowsChanged = true;
}

// The colour column never holds the current cell; its cells open the colour dialog.
void TfrmIdiotita::eventualCurrentCellChanged(int row, int column)
{
    // Moving the current cell raises the same signal again, this time with the name column, so it
    // ends after one more call. A row of -1 means that no cell is current, for instance in an
    // emptied table.
    if (row >= 0 && column == ColourColumn)
        m_strgrEventual->setCurrentCell(row, NameColumn);
}

void TfrmIdiotita::eventualCellPressed(int row, int column)
{
    if (column != ColourColumn || !m_property || !m_property->EventualRows)
        return;
    // Table rows and eventual rows share their index, because the table is filled again after
    // every addition, deletion and colour change.
    TModEventualProperty &eventual = *m_property->EventualRows->at(size_t(row));
    m_colorDialog1->setCurrentColor(colorOf(eventual.Color));
    // Cancelling the colour dialog leaves the row and the change flag as they were.
    if (m_colorDialog1->exec() != QDialog::Accepted)
        return;
    eventual.Color = colorValue(m_colorDialog1->selectedColor());
    m_eventualRowsChanged = true;
    // The cell paints the colour stored in its item, so the table is filled again to show the new
    // one.
    fillEventualTable();
}

void TfrmIdiotita::btnAddEventualClick()
{
    // The flag is set only when AddEventualRow reports a row added. The table is filled again
    // either way, so it matches the property's rows.
    if (m_property && AddEventualRow(m_entity, *m_property))
        m_eventualRowsChanged = true;
    fillEventualTable();
}

void TfrmIdiotita::Button4Click()
{
    // currentRow is -1 when no cell is current and is passed on as it is; the result of
    // DeleteEventualRow decides whether the flag is set.
    if (m_property && DeleteEventualRow(m_entity, *m_property, m_strgrEventual->currentRow()))
        m_eventualRowsChanged = true;
    fillEventualTable();
}

// ---- OK ------------------------------------------------------------------------

PropertySettings TfrmIdiotita::settingsFromFields() const
{
    // Gathers the fields without checking or converting them; numbers leave here as typed. A cut
    // description comes from the property itself, so m_property must be set, which it is once the
    // flag for it can be true.
    PropertySettings settings;
    settings.name = m_edtName->text();
    settings.typeIndex = m_cmbEntityType->currentIndex();
    // A cut description is read-only: OK keeps the property's whole text.
    settings.description = m_descriptionCut ? m_property->Description
                                            : m_memoEntityDescription->toPlainText();
    settings.minValue = m_edtMinVal->text();
    settings.maxValue = m_edtMaxVal->text();
    settings.initValue = m_edtDefaultVal->text();
    settings.unit = m_edtMonadaMetrisis->text();
    settings.stateCount = m_edtKatastaseis->text();
    settings.visible = m_visibleYes->isChecked();
    settings.constant = m_ckbConstant->isChecked();
    settings.constantValue = m_edtConstantVal->text();
    settings.calculated = m_rdbCalculated->isChecked();
    return settings;
}

void TfrmIdiotita::Button3Click()
{
    // Before LoadProperty there is nothing to write to, and OK leaves the dialog open.
    if (!m_property)
        return;
    // When the settings are not applied the dialog stays open with the fields as typed, so they
    // can be corrected. The decimal separator of the locale goes along with the number texts, and
    // m_forget with the settings that may remove states.
    if (ApplyPropertySettings(m_entity, *m_property, settingsFromFields(), LocaleDecimalSeparator(),
                              m_forget))
        accept();
}
