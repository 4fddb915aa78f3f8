#include "capture/engine/FrameJpeg.h"

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QSysInfo>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>

namespace {

// libjpeg ends the process on an error unless the handler leaves by longjmp. The
// whole encoder state lives outside the frame that calls setjmp, so nothing that the
// jump skips over can be left in a clobbered local.
struct JpegCompression
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    std::jmp_buf jump;
};

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    std::longjmp(static_cast<JpegCompression *>(info->client_data)->jump, 1);
}

void dropMessage(j_common_ptr) {}

struct FreeDeleter
{
    void operator()(unsigned char *buffer) const { std::free(buffer); }
};
using JpegBuffer = std::unique_ptr<unsigned char, FreeDeleter>;

// The picture in a layout libjpeg reads as it is: Qt's 32-bit RGB rows are blue,
// green, red and a filler byte in memory on little-endian machines, which saves a
// conversion of every frame; anything else becomes RGB888.
struct JpegRows
{
    QImage image;
    J_COLOR_SPACE colourSpace = JCS_RGB;
    int components = 3;
};

JpegRows rowsFor(const QImage &picture)
{
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian
        && (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32))
        return {picture, JCS_EXT_BGRX, 4};
    return {picture.convertToFormat(QImage::Format_RGB888), JCS_RGB, 3};
}

// Encodes the picture into a buffer that libjpeg allocates and the caller frees.
bool encodeJpeg(JpegCompression *jpeg, const JpegRows &rows, int quality, unsigned char **buffer,
                unsigned long *size)
{
    jpeg_compress_struct *info = &jpeg->info;
    info->err = jpeg_std_error(&jpeg->errors);
    info->client_data = jpeg;
    jpeg->errors.error_exit = leaveOnError;
    jpeg->errors.output_message = dropMessage;
    if (setjmp(jpeg->jump)) {
        jpeg_destroy_compress(info);
        return false;
    }
    jpeg_create_compress(info);
    jpeg_mem_dest(info, buffer, size);
    const QImage &rgb = rows.image;
    info->image_width = JDIMENSION(rgb.width());
    info->image_height = JDIMENSION(rgb.height());
    info->input_components = rows.components;
    info->in_color_space = rows.colourSpace;
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    for (int component = 0; component < info->num_components; ++component) {
        info->comp_info[component].h_samp_factor = 1;
        info->comp_info[component].v_samp_factor = 1;
    }
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info->next_scanline)));
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
    jpeg_destroy_compress(info);
    return true;
}

bool writeFileReplacing(const QString &path, const unsigned char *data, unsigned long size)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto length = qint64(size);
    return file.write(reinterpret_cast<const char *>(data), length) == length && file.commit();
}

} // namespace

bool SaveFrameJpeg(const QString &path, const QImage &picture, bool replace, int quality)
{
    if (path.isEmpty() || picture.isNull())
        return false;
    if (!replace && QFileInfo::exists(path))
        return false;
    const JpegRows rows = rowsFor(picture);
    JpegCompression jpeg{};
    unsigned char *encoded = nullptr;
    unsigned long encodedSize = 0;
    const bool encodedOk =
        encodeJpeg(&jpeg, rows, std::clamp(quality, 1, 100), &encoded, &encodedSize);
    const JpegBuffer owner(encoded);
    return encodedOk && writeFileReplacing(path, encoded, encodedSize);
}
