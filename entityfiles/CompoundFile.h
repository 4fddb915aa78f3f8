#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// An OLE compound file (structured storage) whose root storage holds named streams.
// It is either being written (one stream, created with the file) or read (any stream
// opened by name). The interface is plain C++ on purpose: the JNI reader links this
// class into a Java VM, so neither Qt nor GLib types appear here.
class CompoundFile
{
public:
    CompoundFile();
    ~CompoundFile(); // releases a read file, drops an unfinished written one
    CompoundFile(const CompoundFile &) = delete;
    CompoundFile &operator=(const CompoundFile &) = delete;

    // Writing: makes a file with one stream of that name in its root storage. It is
    // written as a SideFile of the target and replaces the target only when close()
    // completes it, so a save that is killed midway leaves the previous file.
    bool create(const std::string &path, const std::string &streamName);
    bool write(const void *data, std::size_t size);

    // Reading: opens an existing compound file, then one stream of its root storage.
    bool open(const std::string &path);
    bool openStream(const std::string &name);
    // Reads exactly size bytes of the open stream; when fewer are left nothing is
    // read and the result is false, so a damaged length can never overrun.
    bool read(void *buffer, std::size_t size);
    std::uint64_t position() const;
    std::uint64_t sizeLeft() const;

    // Finishes a written file and puts it in place of the target (false when it
    // could not be completed), or releases a read one.
    bool close();
    // Drops a file being written, leaving the target as it was.
    void discard();

    bool isWriting() const;
    bool hasStream() const;
    const std::string &errorString() const { return m_error; }

private:
    struct Handles;

    bool finishWriting();

    std::unique_ptr<Handles> m_handles;
    std::string m_error;
};
