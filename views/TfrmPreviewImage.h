#pragma once

#include <QLabel>
#include <QWidget>

// The floating preview of the icon panel: a small tool window on top that shows the
// chosen picture centred at its own size, with its size in pixels at the top left.
class TfrmPreviewImage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int StartWidth = 115;
    static constexpr int StartHeight = 134;

    explicit TfrmPreviewImage(QWidget *owner = nullptr);

    // Shows the picture of the file, "<width>x<height>" in Label1 and the caption
    // captionText + " " + file. False, changing nothing, when the file cannot be read
    // as a picture.
    bool showPicture(const QString &file, const QString &captionText);

    QLabel *ImageWorkingIcon() { return &m_image; }
    QLabel *Label1() { return &m_size; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel m_image;
    QLabel m_size;
};
