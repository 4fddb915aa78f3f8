/*
 * Creates the child widgets of the wizard window at fixed pixel places, names them, and leaves the
 * pointers that other code needs in the shared WizardControls struct. buildWizardControls runs one
 * builder per page and then the one for the bottom row. Each page builder gets its frame from
 * page(), which also stores it in fraSteps, and fills it through the small helpers at the top. The
 * five page frames take the same rectangle and lie on top of one another, so which page is seen
 * depends on visibility and stacking, not on position. The builders themselves connect no signals
 * and start no timer.
 */
#include "capture/wizard/WizardControls.h"

#include "capture/engine/DisplayBox.h"
#include "capture/wizard/PlaceControl.h"
#include "capture/wizard/SidePanel.h"
#include "capture/wizard/WizardPicture.h"
#include "capture/wizard/WizardPictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

namespace {

// 6375 × 3855 twips at 2160, 0.
constexpr QRect PagePlace{145, 0, 421, 258};
// The pages end at y 258 and the rule of the bottom row fills 260 and 261, so the buttons start 8
// pixels below it and end at 296, inside the 306 of WizardHeight.
constexpr int ButtonTop = 270;
constexpr QSize ButtonSize{82, 26};
constexpr QSize PlayerButtonSize{24, 24};

// A borderless frame: a page, the preview area or the black strip. Its caption, if a
// language file gives one, is kept but not drawn.
class PlainFrame : public QGroupBox
{
public:
    PlainFrame(const QString &name, const QColor &background, QWidget *parent, bool ruled = false)
        : QGroupBox(parent), m_background(background), m_ruled(ruled)
    {
        setObjectName(name);
    }

protected:
    // The base class is not called, and that is what drops the group box's border and title; the
    // fill therefore has to cover the whole rectangle.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_background);
        if (m_ruled) {
            // The rule under a page's heading.
            QLinearGradient rule(16, 0, width() - 16, 0);
            // The gradient spans the same stretch as the rectangle it fills, so it fades fully
            // into the white page at the right end. On a page 421 pixels wide the rule runs from x
            // 16 to 405.
            rule.setColorAt(0, QColor(70, 130, 90));
            rule.setColorAt(1, QColor(255, 255, 255));
            painter.fillRect(QRect(16, 48, width() - 32, 2), rule);
        }
    }

private:
    QColor m_background;
    bool m_ruled;
};

// The label ends at y 44, just above the rule that PlainFrame paints at 48. Moving one means
// moving the other.
QLabel *heading(QWidget *page, const QString &name)
{
    auto *label = place<QLabel>(page, name, {18, 14, 380, 30});
    QFont font = label->font();
    font.setPixelSize(18);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #1f5130;"));
    return label;
}

// Wrapping and top alignment keep the first line in place however many lines a translated text
// needs; what exceeds the given height is cut off.
QLabel *text(QWidget *page, const QString &name, const QRect &geometry)
{
    auto *label = place<QLabel>(page, name, geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

WizardPicture *picture(QWidget *parent, const QString &name, const QPixmap &pixmap,
                       const QRect &geometry)
{
    auto *image = new WizardPicture(name, pixmap, parent);
    image->setGeometry(geometry);
    return image;
}

QWidget *page(QWidget &wizard, WizardControls &c, int index)
{
    // Page 3 gets no rule because it has no heading: its two group boxes start at y 8 and would
    // lie across the line. The index must be 0 to 4, the range of fraSteps, which is not checked
    // here.
    auto *frame = new PlainFrame(QStringLiteral("fraSteps(%1)").arg(index), Qt::white, &wizard,
                                 index != 3);
    frame->setGeometry(PagePlace);
    c.fraSteps[index] = frame;
    return frame;
}

WizardPicture *pageImage(QWidget *page, const QString &name, int index, const QRect &geometry)
{
    // The picture is drawn at the size of its place, so the scaling in WizardPicture::paintEvent
    // leaves its proportions alone.
    return picture(page, name, WizardPictures::pagePicture(index, geometry.size()), geometry);
}

// A path box with its "Browse..." button beside it, under the page's prompt.
QLineEdit *pathRow(QWidget *page, const QString &boxName, const QString &browseName,
                   QPushButton *&browse)
{
    auto *box = place<QLineEdit>(page, boxName, {18, 86, 290, 24});
    box->setMouseTracking(true);
    // Handed back through the reference, since the return value is the box. The button is 2 pixels
    // taller than the box and starts 1 higher, so both are centred on y 98.
    browse = place<QPushButton>(page, browseName, {318, 85, 86, 26});
    return box;
}

void buildStartPage(QWidget &wizard, WizardControls &c)
{
    QWidget *start = page(wizard, c, 0);
    // Nothing but the frame is recorded in the struct for this page; its labels and picture can be
    // reached by object name only.
    heading(start, QStringLiteral("lblHead"));
    text(start, QStringLiteral("Label1"), {18, 62, 385, 44});
    pageImage(start, QStringLiteral("Image1"), 0, {30, 118, 360, 120});
}

void buildStep1Page(QWidget &wizard, WizardControls &c)
{
    QWidget *step = page(wizard, c, 1);
    heading(step, QStringLiteral("Label4"));
    QLabel *prompt = text(step, QStringLiteral("lblLabels"), {18, 62, 385, 20});
    c.videoBox = pathRow(step, QStringLiteral("txtFields(1)"), QStringLiteral("command3"),
                         c.command3);
    prompt->setBuddy(c.videoBox); // the name screen readers speak for the box
    pageImage(step, QStringLiteral("Image2"), 1, {155, 126, 110, 120});
}

void buildStep2Page(QWidget &wizard, WizardControls &c)
{
    QWidget *step = page(wizard, c, 2);
    heading(step, QStringLiteral("Label10"));
    QLabel *prompt = text(step, QStringLiteral("Label11"), {18, 62, 385, 20});
    c.outputBox = pathRow(step, QStringLiteral("txtFields(6)"), QStringLiteral("command4"),
                          c.command4);
    prompt->setBuddy(c.outputBox); // the name screen readers speak for the box
    // The user can select and copy the path but not type one; text set from code still gets in.
    c.outputBox->setReadOnly(true);
    text(step, QStringLiteral("Label2"), {18, 118, 385, 34});
    pageImage(step, QStringLiteral("Image3"), 2, {150, 156, 120, 90});
}

void buildAutomaticFrame(QWidget *step, WizardControls &c)
{
    auto *frame = place<QGroupBox>(step, QStringLiteral("Frame2"), {6, 8, 230, 246});
    // The options are wide enough for "Intervalle :" and "Secondes :".
    const auto option = [frame](const QString &name, int top) {
        return place<QRadioButton>(frame, name, {10, top, 96, 22});
    };
    // Sibling radio buttons exclude one another by default, so the common parent frame makes these
    // three one group without a QButtonGroup. None is checked here.
    c.Option1 = option(QStringLiteral("Option1"), 24);
    c.Option2 = option(QStringLiteral("Option2"), 52);
    c.Option3 = option(QStringLiteral("Option3"), 80);
    // Each box has the top of its option (24, 52, 80) and starts at x 108, 2 pixels past the
    // options' right edge at 106.
    c.Text1 = place<QLineEdit>(frame, QStringLiteral("Text1"), {108, 24, 112, 22});
    c.Text2 = place<QLineEdit>(frame, QStringLiteral("Text2"), {108, 52, 46, 22});
    // The limit counts characters and no validator is set, so code reading these boxes must expect
    // letters and empty text as well as numbers.
    c.Text2->setMaxLength(3);
    c.Text2->setText(QStringLiteral("1"));
    c.Text3 = place<QLineEdit>(frame, QStringLiteral("Text3"), {108, 80, 66, 22});
    c.Text3->setMaxLength(6);
    // The three hints share a place; the selected mode's hint is the one shown.
    const QRect hintPlace{10, 110, 212, 64};
    // None of the three is hidden here; the code that selects a mode has to hide the other two, or
    // the texts are drawn over each other.
    c.Label5 = text(frame, QStringLiteral("Label5"), hintPlace);
    c.Label3 = text(frame, QStringLiteral("Label3"), hintPlace);
    c.Label15 = text(frame, QStringLiteral("Label15"), hintPlace);
    for (QLabel *hint : {c.Label5, c.Label3, c.Label15})
        hint->setStyleSheet(QStringLiteral("color: #505050;"));
    c.ProgressBar1 = place<QProgressBar>(frame, QStringLiteral("ProgressBar1"), {10, 182, 146, 20});
    c.ProgressBar1->setTextVisible(false);
    // An explicit hide() outlasts the showing of the parent, so the bar and the stop button appear
    // only when code shows them.
    c.ProgressBar1->hide();
    c.cmdStopCapture = place<QPushButton>(frame, QStringLiteral("cmdStopCapture"), {162, 179, 58, 26});
    c.cmdStopCapture->hide();
    c.chameleonButton4 = place<QPushButton>(frame, QStringLiteral("chameleonButton4"),
                                            {10, 212, 210, 26});
}

WizardPicture *playerPicture(QWidget *frame, const QString &name, WizardPictures::PlayerGlyph glyph,
                             bool pressed, QPoint at)
{
    WizardPicture *image = picture(frame, name,
                                   WizardPictures::playerButton(glyph, pressed, PlayerButtonSize),
                                   QRect(at, PlayerButtonSize));
    if (pressed) {
        image->hide();
        // Lets the mouse pass through to the picture behind, so that one keeps the pointing hand
        // cursor and the clicks while its pressed look covers it.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        image->setCursor(Qt::PointingHandCursor);
    }
    return image;
}

void buildPlayer(QWidget *frame, WizardControls &c)
{
    using WizardPictures::PlayerGlyph;
    const QPoint playPlace{10, 156};
    const QPoint stopPlace{38, 156};
    c.play_up = playerPicture(frame, QStringLiteral("play_up"), PlayerGlyph::Play, false, playPlace);
    // The pressed look must have the same parent as its picture: mousePressEvent copies
    // geometry(), which is relative to the parent.
    c.play_up->setPressedLook(playerPicture(frame, QStringLiteral("play_down"), PlayerGlyph::Play,
                                            true, playPlace));
    c.pause = playerPicture(frame, QStringLiteral("pause"), PlayerGlyph::Pause, false, playPlace);
    c.pause->setPressedLook(playerPicture(frame, QStringLiteral("pause_down"), PlayerGlyph::Pause,
                                          true, playPlace));
    c.stop_enabled = playerPicture(frame, QStringLiteral("stop_enabled"), PlayerGlyph::Stop, false,
                                   stopPlace);
    c.stop_enabled->setPressedLook(playerPicture(frame, QStringLiteral("stop_down"),
                                                 PlayerGlyph::Stop, true, stopPlace));
    // Play and Pause share one place, and a widget created later lies above its older siblings.
    // Without this call Pause would cover Play at the start.
    c.play_up->raise();

    auto *strip = new PlainFrame(QStringLiteral("Frame4"), Qt::black, frame);
    strip->setGeometry(68, 156, 100, 24);
    c.Label12 = place<QLabel>(strip, QStringLiteral("Label12"), {2, 3, 24, 18});
    c.Label13 = place<QLabel>(strip, QStringLiteral("Label13"), {26, 3, 70, 18});
    for (QLabel *position : {c.Label12, c.Label13})
        position->setStyleSheet(QStringLiteral("color: #00ff00;"));

    // These buttons are kept for their names and pointers, so place and size do not matter. A
    // hidden button still emits clicked when click() is called on it, provided it is enabled.
    const auto hiddenButton = [frame](const QString &name) {
        auto *button = place<QPushButton>(frame, name, {0, 0, 10, 10});
        button->hide();
        return button;
    };
    c.chameleonButton1 = hiddenButton(QStringLiteral("chameleonButton1"));
    c.chameleonButton5 = hiddenButton(QStringLiteral("chameleonButton5"));
    c.chameleonButton2 = hiddenButton(QStringLiteral("chameleonButton2"));
}

void buildManualFrame(QWidget *step, WizardControls &c)
{
    // The preview area lies where the display box stands during a capture run.
    auto *frame = place<QGroupBox>(step, QStringLiteral("Frame3"), {239, 8, 178, 246});
    c.Frame3 = frame;
    auto *preview = new PlainFrame(QStringLiteral("P"), QColor(16, 0, 16), frame);
    preview->setGeometry(10, 15, 137, 120);
    c.P = preview;
    c.H = place<QSlider>(frame, QStringLiteral("H"), {6, 136, 166, 18});
    c.H->setOrientation(Qt::Horizontal);
    // With the minimum at its default of 0 the slider has a single position, so it cannot be moved
    // until a real length is set.
    c.H->setMaximum(0);
    buildPlayer(frame, c);
    c.Label8 = text(frame, QStringLiteral("Label8"), {6, 181, 168, 38});
    QFont small = c.Label8->font();
    small.setPixelSize(10);
    c.Label8->setFont(small);
    c.chameleonButton3 = place<QPushButton>(frame, QStringLiteral("chameleonButton3"),
                                            {8, 219, 162, 24});
    c.Timer1 = new QTimer(frame);
    c.Timer1->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds, so ten ticks a second once started. The frame is the timer's parent and
    // deletes it.
    c.Timer1->setInterval(100);
}

void buildStep3Page(QWidget &wizard, WizardControls &c)
{
    QWidget *step = page(wizard, c, 3);
    // The two frames stand side by side: the first covers x 6 to 236, the second 239 to 417,
    // within the page's 421 pixels.
    buildAutomaticFrame(step, c);
    buildManualFrame(step, c);
}

void buildFinishPage(QWidget &wizard, WizardControls &c)
{
    QWidget *finish = page(wizard, c, 4);
    heading(finish, QStringLiteral("Label7"));
    c.Label6 = text(finish, QStringLiteral("Label6"), {18, 62, 385, 36});
    c.Label21 = text(finish, QStringLiteral("Label21"), {18, 100, 385, 36});
    c.Label21->setStyleSheet(QStringLiteral("color: #1f5130;"));
    c.Check1 = place<QCheckBox>(finish, QStringLiteral("Check1"), {18, 146, 300, 22});
    pageImage(finish, QStringLiteral("Image4"), 4, {292, 166, 110, 84});
}

void buildBottomRow(QWidget &wizard, WizardControls &c)
{
    auto *rule = place<QFrame>(&wizard, QStringLiteral("Line1"), {145, 260, 421, 2});
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    const auto button = [&wizard](const QString &name, int left) {
        return place<QPushButton>(&wizard, name, QRect(QPoint(left, ButtonTop), ButtonSize));
    };
    c.Command1 = button(QStringLiteral("Command1"), 155);
    c.Cmdcancel = button(QStringLiteral("Cmdcancel"), 290);
    c.cmdback = button(QStringLiteral("cmdback"), 386);
    c.cmdnext = button(QStringLiteral("cmdnext"), 472);
    // Next and Finish share one place, and Finish, created later, lies on top. One of them has to
    // be hidden at any time for the other to be usable.
    c.cmdfinish = button(QStringLiteral("cmdfinish"), 472);
    c.cmdnext->setDefault(true);
}

} // namespace

// Call it once per window: a second call would overwrite the pointers while the first set of
// widgets lived on as children. The order of the calls also matters, as it sets the default
// stacking and tab order.
void buildWizardControls(QWidget &wizard, WizardControls &c)
{
    c.picWiz = new SidePanel(&wizard);
    c.picStrip = new PlainFrame(QStringLiteral("picStrip"), QColor(52, 52, 52), &wizard);
    c.picStrip->setGeometry(0, 265, 145, WizardHeight - 265);
    c.picStrip->setMouseTracking(true);
    buildStartPage(wizard, c);
    buildStep1Page(wizard, c);
    buildStep2Page(wizard, c);
    buildStep3Page(wizard, c);
    buildFinishPage(wizard, c);
    buildBottomRow(wizard, c);
    c.Picture2 = new DisplayBox(&wizard);
    // Being created last, the box would otherwise lie in front of the pages and buttons.
    c.Picture2->lower();
}
