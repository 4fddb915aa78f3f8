// GLib and libgsf are included here only, before anything else, and no Qt header is
// included at all: GLib's "signals" clashes with Qt's keyword.
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include "entityfiles/CompoundFile.h"
#include "entityfiles/SideFile.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

// Gives back one GObject reference, so a GsfPtr must be handed a reference it may own, not a
// borrowed one.
struct GObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};

template<typename T> using GsfPtr = std::unique_ptr<T, GObjectUnref>;

void initialiseGsfOnce()
{
    // gsf_init() runs once in the process, and a second thread waits here until it is done.
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

// Takes over a GError and gives its message, or the fallback when there is none.
std::string takeError(GError *error, const char *fallback)
{
    if (!error)
        return fallback;
    // The text is copied before g_error_free() releases the memory it points to.
    std::string message = error->message ? error->message : fallback;
    g_error_free(error);
    return message;
}

// Compound-file names compare without case where these files are made, so
// "OBJECTS" or "objects" name the stream "Objects" too.
bool sameEntryName(const char *stored, const char *wanted)
{
    if (!stored)
        return false;
    const std::unique_ptr<gchar, decltype(&g_free)> a(g_utf8_casefold(stored, -1), g_free);
    const std::unique_ptr<gchar, decltype(&g_free)> b(g_utf8_casefold(wanted, -1), g_free);
    return std::strcmp(a.get(), b.get()) == 0;
}

// An exact spelling wins over one that differs in case; without it the first match in index order
// is taken. The caller owns the returned reference.
GsfInput *childByNameWithoutCase(GsfInfile *infile, const char *name)
{
    if (GsfInput *exact = gsf_infile_child_by_name(infile, name))
        return exact;
    const int count = gsf_infile_num_children(infile);
    for (int i = 0; i < count; ++i) {
        if (sameEntryName(gsf_infile_name_by_index(infile, i), name))
            return gsf_infile_child_by_index(infile, i);
    }
    return nullptr;
}

std::string outputError(GsfOutput *output, const char *fallback)
{
    // This error still belongs to the output, so unlike the one in takeError() it is not freed.
    const GError *error = gsf_output_error(output);
    return error && error->message ? error->message : fallback;
}

} // namespace

// The first three members serve writing, the last two reading. Members are destroyed from the last
// to the first, so a stream goes before its file, and the SideFile whose FILE the outputs write to
// goes last.
struct CompoundFile::Handles
{
    std::unique_ptr<SideFile> unnamed;
    GsfPtr<GsfOutfile> outfile;
    GsfPtr<GsfOutput> outStream;
    GsfPtr<GsfInfile> infile;
    GsfPtr<GsfInput> inStream;
};

CompoundFile::CompoundFile()
    : m_handles(std::make_unique<Handles>())
{
    initialiseGsfOnce();
}

CompoundFile::~CompoundFile()
{
    // A file still being written is dropped here: discard() does not call putInPlace(), so close()
    // must be called to keep it.
    discard();
}

bool CompoundFile::create(const std::string &path, const std::string &streamName)
{
    discard();
    auto unnamed = std::make_unique<SideFile>();
    if (!unnamed->open(path, m_error))
        return false;
    // TRUE leaves the FILE open when the sink closes, as it belongs to the SideFile, which close()
    // still uses afterwards.
    GsfPtr<GsfOutput> sink(gsf_output_stdio_new_FILE(path.c_str(), unnamed->stream(), TRUE));
    if (!sink) {
        m_error = "cannot create the file";
        return false;
    }
    m_handles->unnamed = std::move(unnamed);
    // The compound file takes its own reference to the sink, so the local pointer may go at the
    // end of this method.
    m_handles->outfile.reset(gsf_outfile_msole_new(sink.get()));
    if (!m_handles->outfile) {
        m_error = "cannot create the compound file";
        return false;
    }
    m_handles->outStream.reset(
        gsf_outfile_new_child(m_handles->outfile.get(), streamName.c_str(), FALSE));
    if (!m_handles->outStream) {
        m_error = "cannot create the stream";
        return false;
    }
    return true;
}

bool CompoundFile::write(const void *data, std::size_t size)
{
    GsfOutput *stream = m_handles->outStream.get();
    if (!stream) {
        m_error = "no stream open for writing";
        return false;
    }
    // Nothing to write counts as success, and data is not looked at.
    if (size == 0)
        return true;
    if (!gsf_output_write(stream, size, static_cast<const guint8 *>(data))) {
        m_error = outputError(stream, "cannot write the stream");
        return false;
    }
    return true;
}

bool CompoundFile::open(const std::string &path)
{
    discard();
    GError *error = nullptr;
    GsfPtr<GsfInput> source(gsf_input_stdio_new(path.c_str(), &error));
    if (!source) {
        m_error = takeError(error, "cannot open the file");
        return false;
    }
    // GLib wants the error pointer null on entry; it still is, since the call above succeeded.
    m_handles->infile.reset(gsf_infile_msole_new(source.get(), &error));
    if (!m_handles->infile) {
        m_error = takeError(error, "not a compound file");
        return false;
    }
    return true;
}

bool CompoundFile::openStream(const std::string &name)
{
    if (!m_handles->infile) {
        m_error = "no compound file open for reading";
        return false;
    }
    // The stream read before is released even when the new name is not found; the compound file
    // stays open for further calls.
    m_handles->inStream.reset(childByNameWithoutCase(m_handles->infile.get(), name.c_str()));
    if (!m_handles->inStream) {
        m_error = "no stream of that name";
        return false;
    }
    // A storage of that name has children (a stream has -1) and no bytes to read.
    GsfInput *entry = m_handles->inStream.get();
    if (GSF_IS_INFILE(entry) && gsf_infile_num_children(GSF_INFILE(entry)) >= 0) {
        m_handles->inStream.reset();
        m_error = "a storage, not a stream, of that name";
        return false;
    }
    return true;
}

bool CompoundFile::read(void *buffer, std::size_t size)
{
    GsfInput *stream = m_handles->inStream.get();
    if (!stream) {
        m_error = "no stream open for reading";
        return false;
    }
    // A read is whole or refused: 8 bytes asked for with 4 left fails before libgsf is called, so
    // the position stays.
    if (size > sizeLeft()) {
        m_error = "the stream ends early";
        return false;
    }
    if (size == 0)
        return true;
    if (!gsf_input_read(stream, size, static_cast<guint8 *>(buffer))) {
        m_error = "cannot read the stream";
        return false;
    }
    return true;
}

std::uint64_t CompoundFile::position() const
{
    GsfInput *stream = m_handles->inStream.get();
    return stream ? std::uint64_t(gsf_input_tell(stream)) : 0;
}

std::uint64_t CompoundFile::sizeLeft() const
{
    GsfInput *stream = m_handles->inStream.get();
    // Gives 0 without a stream as well as at a stream's end; hasStream() tells the two apart.
    return stream ? std::uint64_t(gsf_input_remaining(stream)) : 0;
}

bool CompoundFile::close()
{
    if (!m_handles->outfile) {
        m_handles->inStream.reset();
        m_handles->infile.reset();
        return true;
    }
    // Closing the outputs writes what libgsf still holds, so it comes first; when it fails, &&
    // skips putInPlace() and the incomplete file is not put in place.
    const bool complete = finishWriting() && m_handles->unnamed->putInPlace(m_error);
    m_handles->unnamed.reset();
    return complete;
}

// Drops whatever is open in either mode; create() and open() begin with it, so no handle of an
// earlier file is left. The outputs are closed while their SideFile still exists.
void CompoundFile::discard()
{
    finishWriting();
    m_handles->unnamed.reset();
    m_handles->inStream.reset();
    m_handles->infile.reset();
}

// Closes the stream, then the file that holds it, and tries the second even when the first failed;
// if both fail, m_error keeps the file's message. With nothing open for writing the result is
// true.
bool CompoundFile::finishWriting()
{
    bool complete = true;
    if (GsfOutput *stream = m_handles->outStream.get()) {
        if (!gsf_output_close(stream)) {
            m_error = outputError(stream, "cannot finish the stream");
            complete = false;
        }
    }
    if (GsfOutfile *outfile = m_handles->outfile.get()) {
        if (!gsf_output_close(GSF_OUTPUT(outfile))) {
            m_error = outputError(GSF_OUTPUT(outfile), "cannot finish the file");
            complete = false;
        }
    }
    // The stream refers to its file, so it is released first.
    m_handles->outStream.reset();
    m_handles->outfile.reset();
    return complete;
}

// True from a successful create() until close() or discard().
bool CompoundFile::isWriting() const
{
    return bool(m_handles->outStream);
}

bool CompoundFile::hasStream() const
{
    return m_handles->outStream || m_handles->inStream;
}
