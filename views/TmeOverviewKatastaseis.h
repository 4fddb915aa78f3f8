#pragma once

#include "views/GridView.h"
#include "views/OverviewCombinations.h"

#include <QMenu>

#include <functional>

class QAction;

// The entity-states overview: one row per set of properties (their names in
// column 0), one small cell per combination of their states, filled with the
// colour of the entity state that covers it. A heading row stays on top. Icons
// dragged from the icon list (file URLs) highlight the cells they would land on and
// are handed over by iconDropped; the main window decides what a drop does. Enter
// on the keyboard cursor's cell hands over the chosen picture the same way.
class TmeOverviewKatastaseis : public GridView
{
    Q_OBJECT

public:
    static constexpr int FirstColumnWidth = 100;
    static constexpr int DefaultColWidth = 16;
    static constexpr int DefaultRowHeight = 18;
    static constexpr quint32 GradientTop = 0xEFCCCC;
    static constexpr quint32 GradientMiddle = 0xFFFFFF;
    static constexpr quint32 GradientBottom = 0xB6A08B;
    static constexpr quint32 HeaderColor = 0x965301;

    explicit TmeOverviewKatastaseis(OverviewCombinations &combinations, QWidget *parent = nullptr);

    OverviewCombinations &combinations() const { return m_combinations; }

    // The heading texts of column 0 and of the combination columns.
    void setHeaderTexts(const QString &column0, const QString &column1);
    QString headerText(int column) const { return column == 0 ? m_header0 : m_header1; }

    // The pop-up menu PopupMenuUsedKatastaseis: "Επισκόπιση" and the always
    // disabled "Αλλαγή χρώματος".
    QMenu *PopupMenuUsedKatastaseis() { return &m_menu; }
    QAction *menuEpiskopisi() const { return m_menuEpiskopisi; }
    QAction *N22() const { return m_n22; }

    // Selects a cell as a click does; the keyboard cursor follows.
    void selectCell(OverviewCell cell);
    // Where Enter takes the picture to assign from: the picture chosen for an
    // assignment, or an empty text while none is.
    void setChosenPicture(std::function<QString()> chosenPicture)
    {
        m_chosenPicture = std::move(chosenPicture);
    }

    int accessibleColumnCount() const override { return m_accessibleColumns; }
    QString accessibleCellName(QPoint cell) const override;
    std::optional<QPoint> accessibleSelectedCell() const override;

signals:
    // Every mouse move: the hint of the combination under the mouse (empty and
    // vShowHint off elsewhere), its icon file, and the mouse position.
    void OnOverviewMouseMove(const QString &vHint, const QString &vImageFileName, bool vShowHint,
                             bool vNoTimer, int TargetX, int TargetY);
    // A dropped icon file paired with a highlighted cell holding a combination.
    void iconDropped(OverviewCell cell, const QString &file);

protected:
    void paintGrid(QPainter &painter) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    int lastCursorColumn(int row) const override;
    void activateCell(QPoint cell) override { selectCell({cell.x(), cell.y()}); }
    void confirmCell(QPoint cell) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void structureChanged();
    void highlighted(OverviewCell cell);
    void paintHeader(QPainter &painter);
    void paintRow(QPainter &painter, int row);
    void paintCombination(QPainter &painter, const TCombinedIdiotita &combination, const CellBox &box);
    std::optional<OverviewCell> combinationCellAt(QPoint point) const;

    OverviewCombinations &m_combinations;
    QString m_header0;
    QString m_header1;
    QString m_toolTip; // the row's names while the mouse is over column 0
    QMenu m_menu;
    QAction *m_menuEpiskopisi = nullptr;
    QAction *m_n22 = nullptr;
    std::function<QString()> m_chosenPicture;
    int m_accessibleColumns = 1; // column 0 and the longest row's combinations
};
