/*
 * Parses the header of a JPEG held in memory without decoding its pixels. libjpeg supplies the
 * size, sampling, progressive flag and quantisation, while a separate walk over the marker
 * segments of the same bytes finds the start-of-frame code.
 */
#include "JpegFileHeader.h"

#include <cstdio>

#include <jpeglib.h>

namespace {

int startOfFrameMarker(const QByteArray &bytes)
{
    // Starts behind the two-byte start-of-image marker, which has no length field.
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && quint8(bytes[at]) == 0xFF) {
        const int marker = quint8(bytes[at + 1]);
        // C4, C8 and CC lie within the range but do not start a frame.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        // The big-endian length counts its own two bytes but not the marker's: 00 10 moves on by 2
        // + 16 = 18.
        at += 2 + (quint8(bytes[at + 2]) << 8 | quint8(bytes[at + 3]));
    }
    return -1;
}

} // namespace

JpegFileHeader readJpegFileHeader(const QByteArray &bytes)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    JpegFileHeader header{int(info.image_width),           int(info.image_height), {},
                          bool(info.progressive_mode),     info.quant_tbl_ptrs[0]->quantval[0],
                          startOfFrameMarker(bytes)};
    for (int c = 0; c < info.num_components; ++c)
        header.sampling.append({info.comp_info[c].h_samp_factor, info.comp_info[c].v_samp_factor});
    jpeg_destroy_decompress(&info);
    return header;
}
