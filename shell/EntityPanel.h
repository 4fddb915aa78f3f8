#pragma once

#include "shell/PickerFolder.h"

#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QPixmap;
class QWidget;
class Tfrmeditor;

// The entity page's card: the entity's name, picture and description, and one label
// per property. Pointing at a property label selects the property for the property
// commands; releasing the left button over it asks for the property dialog.
class EntityPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 PropertyLabelColor = 0xFFFFFF;
    static constexpr quint32 SelectedLabelColor = 0xE1FFFF; // the platform's info background

    // Created once the window has its entity manager and states views.
    EntityPanel(Tfrmeditor &window);

    // Recreates the property labels, resizes the card and restarts the overview refresh.
    void RebuildPropertyLabels();
    void pnlNewEntityResize();
    // The fields of a new entity: the name prompt (text 102, the name itself empty),
    // the picture prompt, the description prompt (text 103), no picture.
    void showNewEntity();
    // The fields of the entity just read: its name, picture and description.
    void showLoadedEntity();
    // After new prompts were set: the entity's own name and picture where it has them.
    void keepOwnNameAndPicture();
    // The picture-open dialog, opening where the last picture was chosen (else in the
    // user's Pictures folder); a chosen file becomes the entity's picture.
    void Label2Click();

    const QList<QLabel *> &propertyLabels() const { return m_labels; }
    // The window is being destroyed: its controls stop reporting to the panel before
    // they go, as the panel's handlers reach the window.
    void stopWatchingControls();

signals:
    // The property dialog for the selected property.
    void editPropertyRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void edtentitynameChange();
    void MemdescriptionChange();
    void removePromptOnEntry(QWidget *field);
    void lblIdiotitaMouseMove(QLabel *label);
    void lblIdiotitaMouseUp(QLabel *label);
    void showEntityPicture(const QString &file, const QPixmap &picture);
    void showDescription(const QString &description);
    QLabel *labelOf(int property) const;
    static void setLabelColor(QLabel *label, quint32 color);
    static bool isSelected(const QLabel *label);
    QObjectList watchedControls() const;

    Tfrmeditor &m_window;
    PickerFolder m_pictureFolder;
    QList<QLabel *> m_labels;
    // The description's prompt as a new entity was last given it (language text 103).
    QString m_descriptionPrompt;
    bool m_descriptionCut = false; // the field shows the start of a longer description
};
