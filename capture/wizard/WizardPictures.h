#pragma once

#include <QPixmap>
#include <QSize>

// The wizard's pictures, drawn rather than shipped as files.
namespace WizardPictures {

enum class PlayerGlyph { Play, Pause, Stop };

// A round button of the preview player; the pressed look is sunk and shifted.
QPixmap playerButton(PlayerGlyph glyph, bool pressed, QSize size);
// The maker's mark at the foot of the side panel.
QPixmap logo(QSize size);
// The picture of a page: 0 Start (a film strip), 1 the video file, 2 the folder,
// 4 the folder with its frames and a tick.
QPixmap pagePicture(int page, QSize size);
// The credits window's background.
QPixmap creditsBackground(QSize size);

} // namespace WizardPictures
